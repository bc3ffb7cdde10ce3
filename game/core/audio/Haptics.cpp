/*
 * Logs a pulse by its type's name, then raises an event held in a function-local static built on
 * first use.
 */
#include "game/core/audio/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace bindery::Haptics {

void Play(HapticType type) {
    engine::Log("Haptic " + std::string(HapticTypeName(type)));
    OnPulse().Invoke(type);
}

engine::Event<HapticType>& OnPulse() {
    static engine::Event<HapticType> event;
    return event;
}

}  // namespace bindery::Haptics
