/*
 * On waking, zeroes three of the caption's edge offsets and switches the ad badge off, skipping
 * whichever of the two is not set.
 */
#include "game/results/SparkleMeButton.h"

#include "game/core/capture/RectTransformExtensions.h"

namespace bindery {

void SparkleMeButton::Awake() {
    if (engine::RectTransform* caption = text.Get()) {
        RectTransformExtensions::SetLeft(*caption, 0.0f);
        RectTransformExtensions::SetRight(*caption, 0.0f);
        RectTransformExtensions::SetTop(*caption, 0.0f);
    }
    if (engine::GameObject* badge = labelAds.Get()) badge->SetActive(false);
}

}  // namespace bindery
