/*
 * Hides the hint on press and shows it on release; release is tested second, so it wins when both
 * fall in one frame.
 */
#include "game/core/ui/Tutorials.h"

#include "engine/input/Input.h"

namespace bindery {

void Tutorials::Update() {
    engine::GameObject* hint = go.Get();
    if (!hint) return;
    if (engine::Input::GetMouseButtonDown(0)) hint->SetActive(false);
    if (engine::Input::GetMouseButtonUp(0)) hint->SetActive(true);
}

}  // namespace bindery
