#pragma once
// The hub's rate prompt, a block of its own in the hub scene:
//   Rate Panel         RatePanel on a soft dim; built hidden, shown on its turn
//     Card             "Enjoying Bindery?" and five stars, each a button (ChangeStar)
//     Rate Button      RatePanel::Rate, then the panel closes
//     Not Now Button   RatePanel::UnRate, then the panel closes
//   Room Initialized   counts each hub start and shows the prompt on its turn
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace bindery::content {

inline constexpr const char* kRatePanelName = "Rate Panel";
inline constexpr const char* kRateButtonName = "Rate Button";
inline constexpr const char* kRateDismissName = "Not Now Button";

// Build it after everything it should cover and before the fader.
void BuildRatePrompt(engine::Scene& scene, engine::RectTransform& canvas);

}  // namespace bindery::content
