#pragma once
// The rewarded-ad stand-in a person watches: a soft dimmed screen, and on it a pastel
// card "Rewarded ad" counting down to the reward, with a round close button that ends
// the ad early without one. The dim catches every touch while an ad plays.
//
// Build it once, when the game starts: it sits on its own canvas above every other and
// keeps itself across scene loads, as the ad manager that plays on it does.
#include "engine/core/Scene.h"
#include "game/services/ads/RewardedAdOverlay.h"

namespace bindery::content {

// Drawn above every scene canvas.
inline constexpr int kAdOverlaySortOrder = 1000;

RewardedAdOverlay& BuildAdOverlay(engine::Scene& scene);

}  // namespace bindery::content
