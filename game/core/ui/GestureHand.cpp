/*
 * Animates a demonstrating hand with a small state machine stepped once per frame. Update first
 * asks the spot callback where to be and checks for a touch, which together drive the fade; if the
 * hand is wanted, it advances the phase clock and works out position, scale and sprite. Enter is
 * the way into every phase and restarts the clock, so phase timings count from zero. Point ignores
 * the phases and bobs on the global time.
 */
#include "game/core/ui/GestureHand.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

namespace bindery {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kPressScale = 0.92f;  // the hand leans into the press
constexpr float kHover = 8.0f;        // pixels above the spot while a tap waits
constexpr float kPointBelow = 26.0f;  // a pointing fingertip sits just under what it shows
constexpr float kBob = 10.0f;

}  // namespace

void GestureHand::Play(Gesture g, Spot where, std::function<bool()> when) {
    gesture = g;
    spot = std::move(where);
    moment = std::move(when);
    shown = 0.0f;
    Enter(Phase::Resting);
}

void GestureHand::OnEnable() {
    shown = 0.0f;
    Enter(Phase::Resting);
    if (engine::Image* hand = image.Get()) hand->color.a = 0.0f;
}

void GestureHand::Enter(Phase next) {
    phase = next;
    clock = 0.0f;
}

float GestureHand::Fraction(float seconds) const { return engine::Mathf::Clamp01(clock / seconds); }

void GestureHand::Update() {
    engine::Image* hand = image.Get();
    if (!hand) return;
    using engine::Input;
    using engine::Vector2;
    const float dt = engine::Time::deltaTime;
    const std::optional<Vector2> at = spot ? spot() : std::nullopt;
    // The player's own finger is on the screen: out of its way, and from the start after.
    const bool touched = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
    // Repeated on every touched frame, so the clock stays at zero and the full rest is served
    // after the release.
    if (touched) Enter(Phase::Resting);
    const bool wanted = at && !touched;
    // The step is the share of the fade that dt covers: at dt 0.02 the hand gains about 0.07 per
    // frame and loses 0.25.
    shown = engine::Mathf::MoveTowards(shown, wanted ? 1.0f : 0.0f, dt / (wanted ? FadeInSeconds : StepAsideSeconds));
    hand->color.a = engine::Mathf::SmoothStep(0.0f, 1.0f, shown);
    // Returning before the clock advances leaves a fading hand where it was. A lost spot without a
    // touch pauses the phase, which resumes when the spot returns.
    if (!at || touched) return;

    clock += dt;
    Vector2 position = *at;
    bool pressing = false;
    float scale = 1.0f;
    if (gesture == Gesture::Point) {
        // The offset swings between 36 and 16 pixels below the spot, one bob every 1.2 seconds.
        position = *at + Vector2(0.0f, -kPointBelow + kBob * std::sin(kTwoPi * engine::Time::time / 1.2f));
    } else {
        const Vector2 away = *at + Away;
        switch (phase) {
            case Phase::Resting:
                position = away;
                // A change of phase takes effect on the next frame; this frame still draws the old
                // one, and time past the limit is dropped.
                if (clock >= RestSeconds) Enter(Phase::Coming);
                break;
            case Phase::Coming:
                position = Vector2::Lerp(away, *at, engine::Evaluate(engine::Ease::OutQuad, Fraction(ComeSeconds)));
                // Waiting is entered only with a moment set, since calling an empty std::function
                // there would throw.
                if (clock >= ComeSeconds) Enter(gesture == Gesture::Tap && moment ? Phase::Waiting : Phase::Pressing);
                break;
            case Phase::Waiting:
                // Hovers between 4 and 12 pixels above the spot.
                position = *at + Vector2(0.0f, kHover + 0.5f * kHover * std::sin(kTwoPi * clock / 0.8f));
                if (moment()) Enter(Phase::Pressing);
                break;
            case Phase::Pressing: {
                // The position keeps its starting value, the spot itself. A hold's scale swings
                // between 0.89 and 0.95.
                pressing = true;
                // A hold breathes a little, so it reads as "keep pressing".
                scale = gesture == Gesture::Hold ? kPressScale + 0.03f * std::sin(kTwoPi * clock / 0.7f) : kPressScale;
                if (clock >= (gesture == Gesture::Hold ? HoldSeconds : TapSeconds)) Enter(Phase::Lifting);
                break;
            }
            case Phase::Lifting:
                // Ends at the point where Resting holds the hand, so the loop closes without a
                // jump.
                position = Vector2::Lerp(*at, away, engine::Evaluate(engine::Ease::InOutQuad, Fraction(LiftSeconds)));
                if (clock >= LiftSeconds) Enter(Phase::Resting);
                break;
        }
    }
    hand->sprite = pressing ? click : nonClick;
    engine::Transform& t = hand->transform();
    t.SetPosition({position.x, position.y, t.Position().z});
    t.SetLocalScale({scale, scale, 1.0f});
}

}  // namespace bindery
