#pragma once
// AdManager: the game's one way to rewarded ads and their analytics reports. When it
// first wakes it starts the social and attribution SDKs, then waits (polled once a
// frame) for the mediation SDK to be ready and keeps one rewarded ad loaded: a failed
// load is retried after RetrySeconds, and every showing, watched or not, asks for the
// next ad at once.
//
//   if (AdManager* ads = AdManager::Instance())
//       ads->ShowAdRewarded([self] { if (self) self->Unlock(); });
//
// The callback runs only when the reward is granted, at most once per ad shown, on the
// main thread from the manager's Update — never inside ShowAdRewarded. A failure or a
// close without reward never reaches it. Kept across scene loads.
//
// The outside services are local stand-ins (see AdMediation, SocialSdk, AttributionSdk)
// set up by AdSettings ("ads.json" in the data folder); the stand-in ad behaviour can
// also be picked for the run with SetMode before the manager starts.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Singleton.h"
#include "game/services/ads/AdMode.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/AdsType.h"

namespace bindery {

class AdMediation;

class AdManager : public Singleton<AdManager> {
public:
    static constexpr const char* TypeName = "AdManager";
    static constexpr const char* RewardedAdUnit = "bindery_rewarded";
    static constexpr float RetrySeconds = 3.0f;
    static constexpr const char* RetryTimerId = "AdManager.CreateRewarded";

    AdManager();
    // A copy starts afresh: the SDKs are started by the manager that wakes.
    AdManager(const AdManager& other);
    ~AdManager() override;

    // The stand-in ad behaviour for this run (the command line's --ads), over the
    // settings file's. Read when the manager wakes. An unknown name is logged and
    // changes nothing.
    static void SetMode(AdMode mode);
    static bool SetMode(std::string_view name);
    // Singleton's reset plus the mode (tests).
    static void ResetStatics();

    AdMode Mode() const;  // the behaviour in use

    // Prepares the ad formats the game uses: the rewarded ad.
    void InitMediation();
    // Asks the network for a rewarded ad.
    void CreateRewarded();
    // Logs "adUnit:errorCode" and asks again RetrySeconds later.
    void OnLoadFailedRewarded(const std::string& adUnit, int errorCode);
    bool IsReadyRewarded() const;
    // Shows the rewarded ad; onComplete (may be empty) runs when the reward is granted.
    void ShowAdRewarded(std::function<void()> onComplete);
    // One analytics event named after type, with "Placement" and "Version" (the
    // version recorded at the first launch).
    void ReportEventAds(AdsType type, std::string_view placement);

protected:
    void Awake() override;
    void Update() override;

private:
    void StartSocialSdk();
    void StartAttributionSdk();

    static inline std::optional<AdMode> runMode;

    AdSettings settings;
    std::unique_ptr<AdMediation> mediation;
    bool mediationReady = false;
};

}  // namespace bindery
