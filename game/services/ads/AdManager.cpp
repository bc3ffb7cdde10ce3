/*
 * Runs the rewarded ad cycle on top of AdMediation, and starts the social and attribution SDKs.
 * Awake loads the settings and builds the mediation object, which Update polls; its first ready
 * answer sets off CreateRewarded. From then on the cycle feeds itself: a failed load sets a timer
 * that calls CreateRewarded again, and a showing that ends or fails calls it directly. Rewards and
 * failures come back through callbacks queued in AdMediation, so they too run from Update.
 */
#include "game/services/ads/AdManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Cooldown.h"
#include "game/levels/Initialize.h"
#include "game/services/ads/AdMediation.h"
#include "game/services/ads/AttributionSdk.h"
#include "game/services/ads/SocialSdk.h"
#include "game/services/analytics/Analytics.h"

namespace bindery {
namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

}  // namespace

// Defined here, like the destructor, because the header only declares AdMediation and unique_ptr
// needs the complete type to delete it.
AdManager::AdManager() = default;
// Passes on only the base; the unique_ptr member rules out a default copy, and the new manager has
// no mediation until its own Awake.
AdManager::AdManager(const AdManager& other) : Singleton(other) {}
AdManager::~AdManager() = default;

void AdManager::SetMode(AdMode mode) { runMode = mode; }

bool AdManager::SetMode(std::string_view name) {
    auto mode = ParseAdMode(name);
    if (!mode) {
        engine::LogError("AdManager: unknown ad mode '" + std::string(name) + "' (" + std::string(AdModeNames()) + ")");
        return false;
    }
    runMode = *mode;
    return true;
}

void AdManager::ResetStatics() {
    Singleton::ResetStatics();
    runMode.reset();
}

// Once the manager has woken, its mediation object holds the mode, so a later SetMode does not
// change the answer.
AdMode AdManager::Mode() const { return mediation ? mediation->Mode() : runMode.value_or(settings.mode); }

void AdManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    settings = AdSettings::Load();
    mediation = std::make_unique<AdMediation>(runMode.value_or(settings.mode));
    StartSocialSdk();
    StartAttributionSdk();
}

void AdManager::StartSocialSdk() {
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        return;
    }
    SocialSdk::Init(settings.socialAppId, [] {
        if (SocialSdk::IsInitialized())
            SocialSdk::ActivateApp();
        else
            engine::LogError("Social SDK: initialization failed");
    });
}

void AdManager::StartAttributionSdk() {
    AttributionConfig config;
    config.appToken = settings.attributionToken;
    config.environment = kDevelopmentBuild ? AttributionEnvironment::Sandbox : AttributionEnvironment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = AttributionLogLevel::Info;
    config.sendInBackground = true;
    engine::GameObject& sdkObject = engine::CreateGameObject(AttributionSdk::ObjectName);
    sdkObject.AddComponent<AttributionSdk>().StartSdk(config);
}

// The waiting routine: polled once a frame until mediation reports that it is ready.
void AdManager::Update() {
    // Polled before the test, so the poll that makes mediation ready also leads to the first load
    // in the same frame. The mediationReady flag keeps that to one time.
    mediation->Poll();
    if (!mediationReady && mediation->IsInitialized()) {
        mediationReady = true;
        InitMediation();
    }
}

void AdManager::InitMediation() { CreateRewarded(); }

void AdManager::CreateRewarded() {
    if (!mediation) return;  // never woken: nothing was started
    engine::Ref<AdManager> self(this);
    AdMediation::LoadRequest request;
    request.onLoadFailed = [self](const std::string& adUnit, int errorCode) {
        if (self) self->OnLoadFailedRewarded(adUnit, errorCode);
    };
    mediation->LoadRewarded(RewardedAdUnit, std::move(request));
}

void AdManager::OnLoadFailedRewarded(const std::string& adUnit, int errorCode) {
    engine::Log(adUnit + ":" + std::to_string(errorCode));
    // One retry pending at a time, however many loads failed meanwhile.
    Cooldown::Kill(RetryTimerId);
    engine::Ref<AdManager> self(this);
    Cooldown::Create(RetrySeconds, [self] {
        if (self) self->CreateRewarded();
    }, RetryTimerId);
}

bool AdManager::IsReadyRewarded() const { return mediation && mediation->IsRewardedReady(); }

void AdManager::ShowAdRewarded(std::function<void()> onComplete) {
    // Before Awake the request is dropped: no ad is shown and onComplete never runs.
    if (!mediation) return;
    // The requester is handed over on the first reward: a repeated reward finds it gone.
    auto requester = std::make_shared<std::function<void()>>(std::move(onComplete));
    engine::Ref<AdManager> self(this);
    // Shared by both endings. An extra request does no harm, as AdMediation ignores a load while
    // an ad is loaded or on its way.
    auto next = [self] {
        if (self) self->CreateRewarded();
    };
    AdMediation::ShowRequest request;
    request.onRewardReceived = [requester] {
        if (auto granted = std::exchange(*requester, nullptr)) granted();
    };
    request.onHidden = next;
    request.onFailedToDisplay = next;
    mediation->ShowRewarded(RewardedAdUnit, std::move(request));
}

void AdManager::ReportEventAds(AdsType type, std::string_view placement) {
    Analytics::Custom(AdsTypeName(type), {{"Placement", std::string(placement)}, {"Version", Initialize::GetVersion()}});
}

}  // namespace bindery
