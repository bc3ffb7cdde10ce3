/*
 * Creates the bot and ticks it in the input phase on unscaled time; the hook's shared pointer is
 * what keeps it alive.
 */
#include "game/autoplay/Autoplay.h"

#include <memory>

#include "engine/core/Time.h"
#include "game/autoplay/AutoplayBot.h"

namespace bindery::autoplay {

engine::ListenerId Install(engine::World& world, std::uint32_t seed, Landmarks landmarks) {
    auto bot = std::make_shared<AutoplayBot>(seed, std::move(landmarks));
    return world.AddHook(engine::FramePhase::Input, [bot] { bot->Tick(engine::Time::unscaledDeltaTime); });
}

}  // namespace bindery::autoplay
