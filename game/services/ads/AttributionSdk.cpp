/*
 * Spells out a start configuration as one log line and keeps the component's object alive across
 * scene loads. Small helpers turn the enums and flags into words, and the token goes through
 * MaskToken before it joins the text, so the log does not get it whole.
 */
#include "game/services/ads/AttributionSdk.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace bindery {
namespace {

constexpr size_t kShown = 4;

const char* EnvironmentName(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

const char* LogLevelName(AttributionLogLevel level) {
    switch (level) {
        case AttributionLogLevel::Verbose: return "verbose";
        case AttributionLogLevel::Info: return "info";
        case AttributionLogLevel::Warn: return "warn";
        case AttributionLogLevel::Error: return "error";
    }
    return "info";
}

const char* OnOff(bool value) { return value ? "on" : "off"; }

}  // namespace

std::string MaskToken(std::string_view token) {
    // Too short to show any of it without giving most of it away.
    if (token.size() < 2 * kShown) return std::string(token.size(), '*');
    // Keeps the length and shows the tail: a 12-character token gives 8 stars and its last 4
    // characters. At 8 characters, the shortest that shows anything, half stays hidden.
    return std::string(token.size() - kShown, '*') + std::string(token.substr(token.size() - kShown));
}

void AttributionSdk::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void AttributionSdk::StartSdk(const AttributionConfig& config) {
    engine::Log(std::string("Attribution SDK: start token=") + MaskToken(config.appToken) +
                " environment=" + EnvironmentName(config.environment) + " logLevel=" + LogLevelName(config.logLevel) +
                " suppressLogLevel=" + (config.allowSuppressLogLevel ? "allowed" : "no") +
                " sendInBackground=" + OnOff(config.sendInBackground));
}

}  // namespace bindery
