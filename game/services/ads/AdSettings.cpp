/*
 * Reads the ad settings from a JSON file in the data folder, falling back to defaults piece by
 * piece. Load starts from a default AdSettings and returns it untouched when the file is absent,
 * unreadable or not a JSON object, logging all but the first case. Otherwise Apply overwrites it
 * one entry at a time, so a bad value is logged and costs only itself.
 */
#include "game/services/ads/AdSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace bindery {
namespace {

using nlohmann::json;

void Complain(std::string_view what) { engine::LogError(std::string(AdSettings::FileName) + ": " + std::string(what)); }

// The string under key, or nothing (logged when present but not a string).
const std::string* StringEntry(const json& root, const char* key) {
    auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!it->is_string()) {
        Complain(std::string("\"") + key + "\" must be a string; keeping the default");
        return nullptr;
    }
    // Points into root, so it is good only while root is alive and unchanged; Apply copies what it
    // keeps.
    return it->get_ptr<const std::string*>();
}

void Apply(const json& root, AdSettings& settings) {
    // Unknown keys, such as a misspelt one, are reported and the known ones are still applied.
    for (const auto& [key, value] : root.items())
        if (key != "mode" && key != "attribution_token" && key != "social_app_id")
            Complain("unknown setting \"" + key + "\" (mode, attribution_token, social_app_id)");

    if (const std::string* mode = StringEntry(root, "mode")) {
        if (auto parsed = ParseAdMode(*mode))
            settings.mode = *parsed;
        else
            Complain("\"mode\" must be one of " + std::string(AdModeNames()) + ", not '" + *mode +
                     "'; keeping " + std::string(AdModeName(settings.mode)));
    }
    if (const std::string* token = StringEntry(root, "attribution_token")) {
        // The value itself stays out of the log: it is a credential of sorts.
        if (IsAttributionToken(*token))
            settings.attributionToken = *token;
        else
            Complain("\"attribution_token\" must be 12 lowercase letters or digits; keeping the built-in token");
    }
    // Any string is accepted here, unlike the two entries above.
    if (const std::string* appId = StringEntry(root, "social_app_id")) settings.socialAppId = *appId;
}

}  // namespace

bool IsAttributionToken(std::string_view token) {
    if (token.size() != 12) return false;
    for (char c : token)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

AdSettings AdSettings::Load() {
    AdSettings settings;
    const std::string& folder = engine::Application::persistentDataPath;
    if (folder.empty()) return settings;
    std::filesystem::path path = std::filesystem::path(folder) / FileName;
    std::error_code error;
    // With an error code passed in, a failed lookup does not throw but returns false, so it ends
    // in the silent defaults too.
    if (!std::filesystem::exists(path, error)) return settings;

    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // A file that could not be opened is caught here, as opening leaves the stream failed. An
    // empty file passes and is then reported as invalid JSON.
    if (!file) {
        Complain("cannot be read; using the defaults");
        return settings;
    }
    json root;
    try {
        root = json::parse(text.str());
    } catch (const json::parse_error& error) {
        // nlohmann's text after "[json.exception.parse_error.101] " says where and what.
        std::string_view what = error.what();
        if (auto end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
        Complain("is not valid JSON (" + std::string(what) + "); using the defaults");
        return settings;
    }
    if (!root.is_object()) {
        Complain("is not a JSON object; using the defaults");
        return settings;
    }
    Apply(root, settings);
    return settings;
}

}  // namespace bindery
