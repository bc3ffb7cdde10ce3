#include "game/services/analytics/Analytics.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace bindery {

std::string AnalyticsEvent::Parameter(std::string_view key) const {
    for (const auto& [name, value] : parameters)
        if (name == key) return value;
    return {};
}

namespace Analytics {
namespace {

constexpr std::uintmax_t kRotateBytes = 4u << 20;

std::vector<AnalyticsEvent>& Store() {
    static std::vector<AnalyticsEvent> events;
    return events;
}

std::string JsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : event.parameters) params[name] = value;
    nlohmann::ordered_json line = {{"event", event.name}, {"params", params}};
    // Authored names are not checked for UTF-8: replace bad bytes rather than throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Append(const AnalyticsEvent& event) {
    const std::string& folder = engine::Application::persistentDataPath;
    if (folder.empty()) return;
    std::filesystem::path path = std::filesystem::path(folder) / FileName;
    // Once a run, so that the file keeps the last few megabytes of events, not all of them.
    static std::set<std::filesystem::path> rotated;
    if (rotated.insert(path).second) engine::RotateIfLarger(path, kRotateBytes);
    std::ofstream file(path, std::ios::app);
    if (file << JsonLine(event) << '\n' && file.flush()) return;
    // One line per file, not per event: a full disk would otherwise flood the log.
    static std::set<std::filesystem::path> reported;
    if (reported.insert(path).second) engine::LogError("Analytics: cannot write " + path.string());
}

void Send(AnalyticsEvent event) {
    Append(event);
    Store().push_back(std::move(event));
}

}  // namespace

void LevelStart(int level, std::string_view name) {
    Send({std::string(LevelStartEvent), {{"level", std::to_string(level)}, {"name", std::string(name)}}});
}

void LevelComplete(std::string_view level, std::string_view name) {
    Send({std::string(LevelCompleteEvent), {{"level", std::string(level)}, {"name", std::string(name)}}});
}

void Custom(std::string_view eventName, AnalyticsEvent::Parameters parameters) {
    Send({std::string(eventName), std::move(parameters)});
}

const std::vector<AnalyticsEvent>& Events() { return Store(); }

void Clear() { Store().clear(); }

}  // namespace Analytics
}  // namespace bindery
