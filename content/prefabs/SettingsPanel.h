#pragma once
// The hub's settings: a gear button that unfolds a soft rounded card with a title, a
// close button and three switches (sound, music, vibration) tied to the stored
// settings. Tapping the dimmed backdrop closes it too.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace bindery::content {

struct SettingsPanel {
    engine::Ref<engine::Toggle> gear;  // on while the panel is open
    engine::Ref<engine::GameObject> root;  // backdrop and card; active while open or closing
    engine::Ref<engine::RectTransform> card;
    engine::Ref<engine::Toggle> sound, music, vibrate;
    engine::Ref<engine::Button> close;
};

// Builds under canvasParent (a full-screen rect of a canvas at the reference size).
SettingsPanel BuildSettingsPanel(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent);

}  // namespace bindery::content
