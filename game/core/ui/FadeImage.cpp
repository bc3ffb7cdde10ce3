/*
 * Drives one image's alpha through tweens to cover or reveal a scene. Start either fades in at
 * once or holds the cover and leaves it to Update to begin when the warm-up ends; FadeIn and
 * FadeOut set the tap blocking and then share Fade.
 */
#include "game/core/ui/FadeImage.h"

#include "engine/render/Warmup.h"
#include "engine/tween/Tweens.h"
#include "game/core/ui/UiTweens.h"

namespace bindery {

void FadeImage::Start() {
    if (!autoFadeIn) return;
    if (!engine::Warmup::Pending()) {
        FadeIn(AutoFadeInSeconds);
        return;
    }
    waitingForWarmup = true;
    if (image) image->color = engine::Color::white;
}

void FadeImage::Update() {
    if (!waitingForWarmup || engine::Warmup::Pending()) return;
    // Cleared first, so the fade starts once and later frames return early.
    waitingForWarmup = false;
    FadeIn(AutoFadeInSeconds);
}

void FadeImage::FadeIn(float duration, std::function<void()> onComplete) {
    if (image) {
        image->raycastTarget = false;
        image->color = engine::Color::white;
    }
    Fade(0.0f, duration, std::move(onComplete));
}

void FadeImage::FadeOut(float duration, std::function<void()> onComplete) {
    if (image) image->raycastTarget = true;
    // The alpha is not reset here: a fade-out begun at 0.4 climbs from 0.4, without a jump.
    Fade(1.0f, duration, std::move(onComplete));
}

void FadeImage::Fade(float alpha, float duration, std::function<void()> onComplete) {
    if (!image) {
        // Deferred rather than called directly, so the callback does not run inside the caller's
        // own FadeIn or FadeOut.
        if (onComplete) engine::Tweens::DelayedCall(0.0f, std::move(onComplete));
        return;
    }
    // Two fades at once would fight over the alpha; the newer one is what was asked for.
    DOKill(*image);
    auto tween = DOFade(*image, alpha, duration);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace bindery
