#include "content/prefabs/PressScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

namespace bindery::content {

void PressScale::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        listener = button->onPressChanged.AddListener([self = engine::Ref<PressScale>(this)](bool down) {
            if (PressScale* press = self.Get()) press->Pressed(down);
        });
}

void PressScale::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>(); button && listener) button->onPressChanged.RemoveListener(listener);
}

void PressScale::Pressed(bool down) {
    // The size it springs back to is the one it had when pressed (buttons that pop in
    // from nothing have their own size by then); a press during a dip keeps the first.
    if (down && !motion.IsActive()) rest = transform().LocalScale();
    if (rest.x <= 0.0f || rest.y <= 0.0f) return;  // still popping in from nothing
    // Only this dip's own motion gives way: other tweens of the button (a popup closing) go on.
    motion.Kill();
    motion = down ? engine::DOScale(transform(), rest * Dip, DownSeconds)
                  : engine::DOScale(transform(), rest, UpSeconds).SetEase(engine::Ease::OutBack);
}

void AddPressFeedback(engine::Scene& scene) {
    for (engine::GameObject* root : scene.RootObjects())
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true))
            if (!button->GetComponent<PressScale>()) button->gameObject().AddComponent<PressScale>();
}

}  // namespace bindery::content
