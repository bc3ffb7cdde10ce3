// The notebook's moves: its entry, its success pose and the move to the binding.
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/camera/CameraState.h"
#include "game/levels/LevelManager.h"
#include "game/play/notebook/NoteBookController.h"

namespace bindery {

namespace {

constexpr float CutSlide = 5.0f;       // the cut path jumps in from this far to the left
constexpr float CutJumpPower = 3.0f;
constexpr float CutJumpSeconds = 1.0f;
// Used twice with opposite signs, up in EntryFlip and down in Settle, so the two moves cancel out.
constexpr float Lift = 2.0f;           // the normal path rises this high to flip
constexpr float PhaseSeconds = 0.5f;   // each of its three phases
const engine::Vector3 Flipped{-90.0f, 0.0f, 0.0f};
const engine::Vector3 SuccessPosition{0.0f, 2.77f, 0.0f};
const engine::Vector3 SuccessTilt{-70.0f, 0.0f, 0.0f};
constexpr float SuccessSeconds = 0.5f;

}  // namespace

void NoteBookController::InitState(Callback onComplete) {
    gameObject().SetActive(true);
    if (LevelManager::CanShowCut())
        EntryAfterCut(std::move(onComplete));
    else
        EntryFlip(std::move(onComplete));
}

// Reads the resting position before moving the notebook away, so the jump ends exactly where the
// notebook was placed. The offset follows the notebook's own right axis, so a turned notebook
// comes in along its own left.
void NoteBookController::EntryAfterCut(Callback onComplete) {
    engine::Transform& t = transform();
    const engine::Vector3 p = t.Position();
    t.SetPosition(p - t.Right() * CutSlide);
    engine::DOJump(t, p, CutJumpPower, 1, CutJumpSeconds).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

// Runs three phases of 0.5 s, 1.5 s in all. The lift and the first turn play side by side, but
// only the turns carry the chain: the flip's end starts the spin, and the spin's end starts
// Settle.
void NoteBookController::EntryFlip(Callback onComplete) {
    using engine::Ease;
    using engine::RotateMode;
    engine::Transform& t = transform();
    // Transform tweens die with the notebook, so their callbacks may use `this`.
    engine::DOMove(t, engine::Vector3(0, Lift, 0), PhaseSeconds).SetRelative().SetEase(Ease::InOutQuad);
    engine::DORotate(t, Flipped, PhaseSeconds, RotateMode::FastBeyond360)
        .SetEase(Ease::InOutQuad)
        .OnComplete([this, onComplete] {
            // Relative, so it adds a full turn to the flipped pose and ends in the orientation it
            // began with. FastBeyond360 is needed because the shortest way to the same orientation
            // would be no turn at all.
            engine::DORotate(transform(), engine::Vector3(0, 360, 0), PhaseSeconds, RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(Ease::InOutQuad)
                .OnComplete([this, onComplete] { Settle(onComplete); });
        });
}

// Lowers and levels the notebook together over the same 0.5 s; the completion callback hangs on
// the move.
void NoteBookController::Settle(Callback onComplete) {
    engine::Transform& t = transform();
    engine::DOMove(t, engine::Vector3(0, -Lift, 0), PhaseSeconds)
        .SetRelative()
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
    // An absolute target: the entry ends at zero rotation, whatever rotation the notebook had
    // before it.
    engine::DORotate(t, engine::Vector3::zero, PhaseSeconds).SetEase(engine::Ease::InOutQuad);
    // Asked for as the descent starts, so the camera state changes half a second before onComplete
    // runs. The entry after the cut does not ask for it.
    if (CameraState* camera = CameraState::Instance()) camera->ActiveState("Phase 1");
}

// Both targets are absolute, so the final pose does not depend on where the entry left the
// notebook.
void NoteBookController::ShowSuccess(Callback action) {
    using engine::Ease;
    engine::Transform& t = transform();
    engine::DOMove(t, SuccessPosition, SuccessSeconds).SetEase(Ease::InOutQuad);
    engine::DORotate(t, SuccessTilt, SuccessSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(Ease::InOutQuad)
        .OnComplete([action] {
            if (action) action();
        });
}

// Starts from the current position and reports no completion, so a caller that must wait has to
// allow for durationToBind itself.
void NoteBookController::MoveToBinding() { engine::DOMove(transform(), bindPos, durationToBind); }

}  // namespace bindery
