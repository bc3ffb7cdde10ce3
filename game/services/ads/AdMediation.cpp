#include "game/services/ads/AdMediation.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/ads/RewardedAdOverlay.h"

namespace bindery {

AdMediation::AdMediation(AdMode adMode) : mode(adMode) {}

void AdMediation::Post(std::function<void()> callback) { inbox->push_back(std::move(callback)); }

void AdMediation::Poll() {
    if (!initialized && mode != AdMode::NeverReady) {
        initialized = true;
        if (waiting) {
            WaitingLoad load = std::move(*waiting);
            waiting.reset();
            StartLoad(load.adUnit, std::move(load.request));
        }
    }
    Inbox due = std::exchange(*inbox, {});
    for (auto& callback : due)
        if (callback) callback();
}

void AdMediation::LoadRewarded(const std::string& adUnit, LoadRequest request) {
    if (!initialized) {
        waiting = WaitingLoad{adUnit, std::move(request)};
        return;
    }
    StartLoad(adUnit, std::move(request));
}

void AdMediation::StartLoad(const std::string& adUnit, LoadRequest request) {
    if (slot != Slot::Empty) return;  // one ad loaded or on its way is all the game uses
    slot = Slot::Loading;
    Post([this, adUnit, request = std::move(request)] {
        if (mode != AdMode::FailLoad) {
            slot = Slot::Loaded;
            return;
        }
        slot = Slot::Empty;
        if (request.onLoadFailed) request.onLoadFailed(adUnit, NoFillError);
    });
}

void AdMediation::ShowRewarded(const std::string& adUnit, ShowRequest request) {
    if (slot != Slot::Loaded) {
        FailToDisplay(std::move(request), "no ad is loaded");
        return;
    }
    if (mode == AdMode::Grant) {
        slot = Slot::Empty;  // an ad is shown once; the game asks for the next
        Post(std::move(request.onRewardReceived));
        Post(std::move(request.onHidden));
    } else if (mode == AdMode::FailShow) {
        slot = Slot::Empty;
        FailToDisplay(std::move(request), "the network failed to display it");
    } else {
        PlayOnOverlay(adUnit, std::move(request));
    }
}

void AdMediation::FailToDisplay(ShowRequest request, const std::string& why) {
    engine::Log("Mediation: rewarded ad not shown, " + why);
    Post(std::move(request.onFailedToDisplay));
}

void AdMediation::PlayOnOverlay(const std::string& adUnit, ShowRequest request) {
    // Only an overlay that is on: an inactive one would never tick its ad to an end.
    RewardedAdOverlay* overlay =
        engine::World::Exists() ? engine::World::Current().FindObjectOfType<RewardedAdOverlay>() : nullptr;
    if (!overlay) {
        FailToDisplay(std::move(request), "there is no ad overlay to show " + adUnit + " on");
        return;
    }
    if (overlay->IsPlaying()) {
        FailToDisplay(std::move(request), "another ad is playing");
        return;
    }
    slot = Slot::Empty;
    // The outcome comes back through the inbox, so it reaches the game at the next poll
    // like every other callback of the SDK.
    std::weak_ptr<Inbox> to = inbox;
    overlay->Play(mode == AdMode::Close, [to, request = std::move(request)](RewardedAdOverlay::Outcome outcome) {
        auto box = to.lock();
        if (!box) return;
        if (outcome == RewardedAdOverlay::Outcome::Rewarded) box->push_back(request.onRewardReceived);
        box->push_back(request.onHidden);
    });
}

}  // namespace bindery
