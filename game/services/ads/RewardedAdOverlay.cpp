/*
 * Plays one ad at a time, with Update as the clock. Play arms the timers and shows the panel,
 * Close only leaves a request, and Update picks the outcome. End, reached from Update or
 * OnDisable, hides the panel and hands the outcome to the stored callback.
 */
#include "game/services/ads/RewardedAdOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace bindery {
namespace {

constexpr float kPopFrom = 0.85f;
constexpr float kPopSeconds = 0.25f;

}  // namespace

bool RewardedAdOverlay::Play(bool closesItself, std::function<void(Outcome)> whenEnded) {
    if (playing) return false;
    playing = true;
    closesByItself = closesItself;
    closeAsked = false;
    remaining = seconds;
    elapsed = 0.0f;
    onEnd = std::move(whenEnded);
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(true);
    if (engine::Transform* pop = card.Get()) {
        // A pop left over from an earlier ad would keep writing the same scale, so it is ended
        // before the start scale is set.
        engine::Tweens::Kill(pop->InstanceId().Key());
        pop->SetLocalScale(engine::Vector3::one * kPopFrom);
        engine::DOScale(*pop, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
    }
    ShowCountdown();
    return true;
}

void RewardedAdOverlay::Close() {
    if (playing) closeAsked = true;
}

void RewardedAdOverlay::Update() {
    if (!playing) return;
    // Real time: a paused or slowed game does not stretch the ad.
    remaining -= engine::Time::unscaledDeltaTime;
    elapsed += engine::Time::unscaledDeltaTime;
    if (remaining <= 0.0f)
        End(Outcome::Rewarded);
    else if (closeAsked || (closesByItself && elapsed >= selfCloseSeconds))
        End(Outcome::Closed);
    else
        ShowCountdown();
}

void RewardedAdOverlay::OnDisable() {
    if (playing) End(Outcome::Closed);
}

void RewardedAdOverlay::End(Outcome outcome) {
    // Cleared before anything else, so that an OnDisable or a new Play arising from the calls
    // below finds the ad already over.
    playing = false;
    closeAsked = false;
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(false);
    // onEnd is emptied before the call, so a callback that starts another ad can store a new one
    // without losing it.
    if (auto ended = std::exchange(onEnd, nullptr)) ended(outcome);
}

void RewardedAdOverlay::ShowCountdown() {
    if (engine::Text* label = countdown.Get())
        label->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining)));
}

}  // namespace bindery
