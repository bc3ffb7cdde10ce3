// The autoplay bot plays from a first launch: the introductory level, then the hub's
// next levels in order, each through its paint step and the sparkle offer to the win,
// with the analytics and log lines a real play leaves; with the same seed it makes the
// same moves. It only ever sends input, so this is the whole game's flow as a person
// would drive it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "RunBindery.h"

using namespace e2e;
using nlohmann::json;

namespace {

// The shipped level ids in the level table's order: the order the hub lists them.
std::vector<std::string> ShippedLevelIds() {
    const char* source = std::getenv("BINDERY_SOURCE_DIR");
    if (!source) return {};
    const std::filesystem::path assets = std::filesystem::path(source) / "content" / "assets";
    std::vector<std::string> ids;
    auto table = ReadJson(assets / "Level Table.json");
    if (!table) return ids;
    for (const std::string path : (*table)["levels"]) {
        auto level = ReadJson(assets / (path + ".json"));
        if (level) ids.push_back((*level)["id"]);
    }
    return ids;
}

json RunAutoplay(const std::string& name, int seconds, int seed) {
    auto data = FreshDir(name);
    auto report = data.parent_path() / (name + ".json");
    auto run = RunBindery({"--headless", "--autoplay", "--seconds", std::to_string(seconds), "--report",
                           report.string(), "--ads", "grant", "--seed", std::to_string(seed), "--data-dir",
                           data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto parsed = ReadJson(report);
    EXPECT_TRUE(parsed) << run.output;
    return parsed.value_or(json::object());
}

bool HasEvent(const json& analytics, const std::string& event, const std::string& level) {
    for (const json& e : analytics)
        if (e["event"] == event && e["params"]["level"] == level) return true;
    return false;
}

std::vector<float> ColorCounts(const json& log) {
    std::vector<float> counts;
    const std::string prefix = "Color Count: ";
    for (const std::string line : log)
        if (line.rfind(prefix, 0) == 0) counts.push_back(std::stof(line.substr(prefix.size())));
    return counts;
}

}  // namespace

TEST(Autoplay, PlaysTheIntroThenTheNextLevelsThroughTheirPaintSteps) {
    const json report = RunAutoplay("autoplay", 120, 7);
    ASSERT_TRUE(report.contains("levelsPlayed")) << report.dump(1);
    EXPECT_EQ(report["frames"], 120 * 60);

    // The intro from start-up, then each hub visit picks the first level not done.
    const std::vector<std::string> shipped = ShippedLevelIds();
    const std::vector<std::string> played = report["levelsPlayed"];
    const std::vector<std::string> won = report["levelsWon"];
    ASSERT_GE(played.size(), 3u) << report.dump(1);
    ASSERT_LE(played.size(), shipped.size());
    EXPECT_EQ(played, std::vector<std::string>(shipped.begin(), shipped.begin() + long(played.size())));
    ASSERT_GE(won.size(), played.size() - 1) << "every level but the one still going was won";
    EXPECT_EQ(won, std::vector<std::string>(played.begin(), played.begin() + long(won.size())));

    // Scenes: start-up, the intro, then the hub and a level in turn.
    const std::vector<std::string> scenes = report["scenes"];
    ASSERT_GE(scenes.size(), 2 * played.size());
    ASSERT_LE(scenes.size(), 2 * played.size() + 1);  // the run may end in the hub
    EXPECT_EQ(scenes[0], "Startup");
    for (size_t i = 1; i < scenes.size(); ++i) EXPECT_EQ(scenes[i], i % 2 == 1 ? "Gameplay Test" : "Room") << i;

    // Level n starts as level n and reports its paint step as "n-1" and its end as "n-2".
    const json& analytics = report["analytics"];
    for (size_t i = 0; i < played.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_TRUE(HasEvent(analytics, "LevelStart", n)) << n;
        if (i < won.size()) {
            EXPECT_TRUE(HasEvent(analytics, "LevelComplete", n + "-1")) << n;
            EXPECT_TRUE(HasEvent(analytics, "LevelComplete", n + "-2")) << n;
        }
    }
    EXPECT_EQ(report["levelIndex"], won.size());

    // Each paint step left was measured, and the bot really covered the cover.
    const std::vector<float> counts = ColorCounts(report["log"]);
    EXPECT_GE(counts.size(), won.size());
    for (float coverage : counts) EXPECT_GT(coverage, 0.5f);

    // The same seed makes the same moves: a shorter run is the start of this one.
    const json again = RunAutoplay("autoplay-again", 20, 7);
    ASSERT_FALSE(again["levelsWon"].empty()) << "the intro is won within 20 s";
    for (const char* field : {"log", "analytics", "levelsPlayed", "levelsWon", "scenes"}) {
        const json& whole = report[field];
        const json& start = again[field];
        ASSERT_LE(start.size(), whole.size()) << field;
        for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(start[i], whole[i]) << field << " " << i;
    }
}
