#pragma once
// A cartoon hand that shows a player what to do, by itself, over a spot on the screen:
//   Tap    comes in, presses, lets go and lifts away, again and again; a tap can wait
//          for its moment (the blade glowing, the force bar's handle on green)
//   Hold   comes in, presses and keeps pressing a while, lets go and lifts away
//   Point  hovers by the spot, bobbing gently
// Every move is eased. It steps aside while the screen is touched (the player's own
// finger is there) and starts over once the touch ends. It never catches the pointer.
//
//   Resting (away from the spot) -> Coming -> [Waiting for the moment] -> Pressing
//       -> Lifting -> Resting ...
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace bindery {

class GestureHand : public engine::Behaviour<GestureHand> {
public:
    enum class Gesture { Point, Tap, Hold };
    enum class Phase { Resting, Coming, Waiting, Pressing, Lifting };

    static constexpr float ComeSeconds = 0.4f;
    static constexpr float TapSeconds = 0.2f;    // a tap's press
    static constexpr float HoldSeconds = 1.5f;   // a hold's press
    static constexpr float LiftSeconds = 0.35f;
    static constexpr float RestSeconds = 0.5f;
    static constexpr float StepAsideSeconds = 0.08f;  // fading out under a touch
    static constexpr float FadeInSeconds = 0.3f;
    inline static const engine::Vector2 Away{60.0f, -90.0f};  // where it lifts to, from the spot

    using Spot = std::function<std::optional<engine::Vector2>()>;

    engine::Ref<engine::Image> image;          // the hand; its pivot is the fingertip
    std::shared_ptr<engine::Sprite> nonClick;  // hand at rest
    std::shared_ptr<engine::Sprite> click;     // hand pressing

    // Starts the gesture afresh at the spot (screen pixels; none hides the hand).
    // moment: a tap presses only while it is true; empty, at any time.
    void Play(Gesture gesture, Spot spot, std::function<bool()> moment = {});
    Phase CurrentPhase() const { return phase; }

    void Refs(engine::RefVisitor& visit) override { visit(image); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Enter(Phase next);
    float Fraction(float seconds) const;

    Gesture gesture = Gesture::Point;
    Spot spot;
    std::function<bool()> moment;
    Phase phase = Phase::Resting;
    float clock = 0.0f;  // seconds in this phase
    float shown = 0.0f;  // how much of the hand shows, 0..1
};

}  // namespace bindery
