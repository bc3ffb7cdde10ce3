/*
 * Shows a hand image under the pointer by polling the mouse button each frame. Press, hold and
 * release are handled in that order, so a press and release within one frame ends in the fade-out.
 */
#include "game/core/ui/FakeHand.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/ui/UiTweens.h"

namespace bindery {

void FakeHand::OnEnable() {
    engine::Image* hand = image.Get();
    if (!hand) return;
    DOKill(*hand);
    hand->sprite = nonClick;
    hand->color.a = 0.0f;
}

void FakeHand::Update() {
    engine::Image* hand = image.Get();
    if (!hand) return;
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        DOKill(*hand);
        // The pressing sprite waits for the fade to complete. The callback captures the reference
        // and sprite by value, not this component, and checks that the image still exists.
        DOFade(*hand, 1.0f, ShowSeconds).OnComplete([ref = image, sprite = click] {
            if (engine::Image* i = ref.Get()) i->sprite = sprite;
        });
    }
    if (Input::GetMouseButton(0)) {
        const engine::Vector2 pointer = Input::mousePosition();
        engine::Transform& t = hand->transform();
        // z is kept, as the pointer gives only x and y.
        t.SetPosition({pointer.x, pointer.y, t.Position().z});
    }
    if (Input::GetMouseButtonUp(0)) {
        // A tap shorter than the fade-in must not leave the pressing hand on the way out.
        DOKill(*hand);
        hand->sprite = nonClick;
        DOFade(*hand, 0.0f, HideSeconds);
    }
}

}  // namespace bindery
