#pragma once
// The badge showing what the player is asked to make (the finished notebook, or a
// sample page in the inner-page step), with a tick for "done" and the two emoji
// bursts that react while the player sprays.
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace bindery {

enum class Emoji { Angry = 0, Happy = 1 };

class Require : public engine::Behaviour<Require> {
public:
    engine::Ref<engine::Image> sticker;     // the picture of what to make
    engine::Ref<engine::GameObject> check;  // the tick
    Emoji currentEmoji = Emoji::Angry;
    engine::Ref<engine::ParticleSystem> particleAngry;
    engine::Ref<engine::ParticleSystem> particleHappy;
    int emitCount = 1;  // particles per burst
    int rate = 1;       // a burst only on frames whose number is a multiple of rate

    // Shows the badge with sprite and without its tick.
    void Init(std::shared_ptr<engine::Sprite> sprite);
    void Show();
    void Hide();
    void SetDone();
    void SetNonDone();
    // One burst of emitCount particles of that emoji, on frames that are a multiple of
    // rate; nothing on other frames, for a rate below 1 or for another value.
    void Emit(Emoji emoji);

    void Refs(engine::RefVisitor& visit) override { visit(sticker, check, particleAngry, particleHappy); }
};

}  // namespace bindery
