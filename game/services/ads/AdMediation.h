#pragma once
// The ad-mediation SDK, reached through the publisher's SDK, as the game uses it: a
// readiness signal, rewarded ads loaded with a load-failed callback, and shown with
// reward-received, hidden and failed-to-display callbacks.
//
// A desktop has no ad network, so this stand-in plays one by the AdMode: it becomes
// ready on its first poll (never, in NeverReady), loads in one frame (or fails to, in
// FailLoad), and shows the ad by granting at once (Grant), by failing (FailShow), or on
// the RewardedAdOverlay of the loaded scenes (Interactive; Close, where the overlay
// closes itself early). It holds at most one rewarded ad, loaded or on its way.
//
// Like a real SDK's, its callbacks never run inside the call that asked: they are
// queued and delivered by Poll, which the game calls once a frame on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ads/AdMode.h"

namespace bindery {

class AdMediation {
public:
    struct LoadRequest {
        std::function<void(const std::string& adUnit, int errorCode)> onLoadFailed;
    };
    struct ShowRequest {
        std::function<void()> onRewardReceived;
        std::function<void()> onHidden;
        std::function<void()> onFailedToDisplay;
    };
    static constexpr int NoFillError = 204;  // what a network answers when it has no ad

    explicit AdMediation(AdMode mode);
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    AdMode Mode() const { return mode; }
    bool IsInitialized() const { return initialized; }
    bool IsRewardedReady() const { return slot == Slot::Loaded; }

    // Starts loading unless an ad is already loaded or on its way. Asked before the
    // SDK is ready, the load waits for it.
    void LoadRewarded(const std::string& adUnit, LoadRequest request);
    // Shows the loaded ad; without one the request fails to display.
    void ShowRewarded(const std::string& adUnit, ShowRequest request);

    // One frame: becomes ready (first poll), then delivers what happened since the
    // last poll, in order. Callbacks queued while delivering wait for the next poll.
    void Poll();

private:
    enum class Slot { Empty, Loading, Loaded };
    using Inbox = std::vector<std::function<void()>>;

    void Post(std::function<void()> callback);
    void StartLoad(const std::string& adUnit, LoadRequest request);
    void FailToDisplay(ShowRequest request, const std::string& why);
    void PlayOnOverlay(const std::string& adUnit, ShowRequest request);

    AdMode mode;
    bool initialized = false;
    Slot slot = Slot::Empty;
    struct WaitingLoad {
        std::string adUnit;
        LoadRequest request;
    };
    std::optional<WaitingLoad> waiting;  // asked for before the SDK was ready
    // Shared with the overlay's end callback, which may outlive this SDK.
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

}  // namespace bindery
