/*
 * Keeps the app id and the initialised flag in one function-local static, built on first use and
 * shared by the calls here.
 */
#include "game/services/ads/SocialSdk.h"

#include "engine/core/Log.h"

namespace bindery::SocialSdk {
namespace {

struct State {
    bool initialized = false;
    std::string appId;
};

State& Sdk() {
    static State state;
    return state;
}

}  // namespace

bool IsInitialized() { return Sdk().initialized; }

void Init(std::string_view appId, const std::function<void()>& onInitialized) {
    Sdk().initialized = !appId.empty();
    Sdk().appId = appId;
    // Runs after the state is set, for an empty app id too.
    if (onInitialized) onInitialized();
}

void ActivateApp() {
    if (!Sdk().initialized) return;
    engine::Log("Social SDK: activate app " + Sdk().appId);
}

void Reset() { Sdk() = {}; }

}  // namespace bindery::SocialSdk
