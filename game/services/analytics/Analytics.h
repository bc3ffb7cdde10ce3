#pragma once
// The game's one way to the publisher's analytics. A desktop has no such service, so
// the stand-in keeps every event in memory (tests, the run report) and appends it as
// one JSON line to "analytics.jsonl" in the data folder:
//   {"event":"LevelComplete","params":{"level":"7-1","name":"Level 3"}}
// Without a data folder (Application::persistentDataPath empty) events stay in memory.
// A file that cannot be written costs one log line; the events are still kept.
// Main thread only.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bindery {

struct AnalyticsEvent {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string name;
    Parameters parameters;  // in the order they were sent

    // The value sent under key; empty when there is none.
    std::string Parameter(std::string_view key) const;
};

namespace Analytics {

inline constexpr std::string_view FileName = "analytics.jsonl";
inline constexpr std::string_view LevelStartEvent = "LevelStart";
inline constexpr std::string_view LevelCompleteEvent = "LevelComplete";

// A level play began: "level" = the level number, "name" = the level asset's name.
void LevelStart(int level, std::string_view name);
// A step or the whole level was finished: "level" as level play spells it ("7-2"),
// "name" = the level asset's name.
void LevelComplete(std::string_view level, std::string_view name);
// A named event with its parameters ("Last Step" {"sew": "Level 7"}, "AdReward" ...).
void Custom(std::string_view eventName, AnalyticsEvent::Parameters parameters);

// Every event sent since the start of the run (or the last Clear), oldest first.
const std::vector<AnalyticsEvent>& Events();
// Forgets the events in memory (tests); the file keeps its lines.
void Clear();

}  // namespace Analytics
}  // namespace bindery
