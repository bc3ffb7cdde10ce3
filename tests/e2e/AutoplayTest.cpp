// The autoplay bot plays from a first launch: the introductory level, then the hub's
// next levels in order, each through its paint, sticker and stencil steps, the end
// popup and the sparkle offer to the win, with the analytics and log lines a real play
// leaves; a headless run with no limit ends once every level of the table is done.
// With the same seed it makes the same moves. It only ever sends input, so this is the
// whole game's flow as a person would drive it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "RunBindery.h"

using namespace e2e;
using nlohmann::json;

namespace {

struct ShippedLevel {
    std::string id;
    size_t steps = 0;
    std::string stencil;  // the design of its stencil step; "" without one
};

// How many sheets each shipped stencil design lays on the cover.
int SheetsOf(const std::string& design) {
    if (design == "Stencil/Hearts" || design == "Stencil/Stripes") return 2;
    if (design == "Stencil/Stars") return 3;
    if (design == "Stencil/Flowers") return 4;
    if (design == "Stencil/Clouds") return 1;
    return 0;
}

// The shipped levels in the level table's order: the order the hub lists them.
std::vector<ShippedLevel> ShippedLevels() {
    const char* source = std::getenv("BINDERY_SOURCE_DIR");
    if (!source) return {};
    const std::filesystem::path assets = std::filesystem::path(source) / "content" / "assets";
    std::vector<ShippedLevel> levels;
    auto table = ReadJson(assets / "Level Table.json");
    if (!table) return levels;
    for (const std::string path : (*table)["levels"]) {
        auto level = ReadJson(assets / (path + ".json"));
        if (!level) continue;
        std::string stencil;
        for (const json& step : (*level)["states"])
            if (step["type"] == "Stencil") stencil = step["stencilPath"];
        levels.push_back({(*level)["id"], (*level)["states"].size(), stencil});
    }
    return levels;
}

// A first launch on an empty data folder; with no seconds, as long as the run takes.
json RunAutoplay(const std::string& name, std::optional<int> seconds, int seed) {
    auto data = FreshDir(name);
    auto report = data.parent_path() / (name + ".json");
    std::vector<std::string> args{"--headless", "--autoplay", "--report", report.string(),
                                  "--seed",     std::to_string(seed), "--data-dir", data.string()};
    if (seconds) args.insert(args.end(), {"--seconds", std::to_string(*seconds)});
    auto run = RunBindery(args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto parsed = ReadJson(report);
    EXPECT_TRUE(parsed) << run.output;
    json result = parsed.value_or(json::object());
    result["dataDir"] = data.string();
    return result;
}

// What the log says the run paid in and spent: "Coins +N (...)" and "Coins -N (...)".
int CoinLedger(const json& log) {
    int total = 0;
    for (const std::string line : log) {
        if (line.rfind("Coins +", 0) == 0) total += std::stoi(line.substr(7));
        if (line.rfind("Coins -", 0) == 0) total -= std::stoi(line.substr(7));
    }
    return total;
}

int Count(const json& log, const std::string& prefix) {
    int n = 0;
    for (const std::string line : log) n += line.rfind(prefix, 0) == 0;
    return n;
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

TEST(Autoplay, WinsEveryLevelOfTheTableInOneRunThenStops) {
    const json report = RunAutoplay("autoplay", std::nullopt, 7);
    ASSERT_TRUE(report.contains("levelsPlayed")) << report.dump(1);
    const std::vector<ShippedLevel> shipped = ShippedLevels();
    ASSERT_GE(shipped.size(), 10u);

    // The intro from start-up, then each hub visit picks the first level not done; the
    // run stops in the hub once the last one is won.
    std::vector<std::string> ids;
    for (const ShippedLevel& level : shipped) ids.push_back(level.id);
    EXPECT_EQ(report["levelsPlayed"], ids);
    EXPECT_EQ(report["levelsWon"], ids);
    EXPECT_EQ(report["levelIndex"], ids.size());
    const std::vector<std::string> log = report["log"];
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Autoplay: every level is done");

    // Scenes: start-up, then a level and the hub in turn.
    const std::vector<std::string> scenes = report["scenes"];
    ASSERT_EQ(scenes.size(), 2 * ids.size() + 1);
    EXPECT_EQ(scenes[0], "Startup");
    for (size_t i = 1; i < scenes.size(); ++i) EXPECT_EQ(scenes[i], i % 2 == 1 ? "Gameplay Test" : "Room") << i;

    // Level n starts as level n and reports each of its steps, "n-1" to "n-k", then its
    // end; the bot chose spring and sew in turn.
    const json& analytics = report["analytics"];
    for (size_t i = 0; i < shipped.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_TRUE(HasEvent(analytics, "LevelStart", n)) << n;
        for (size_t step = 1; step <= shipped[i].steps; ++step)
            EXPECT_TRUE(HasEvent(analytics, "LevelComplete", n + "-" + std::to_string(step))) << n << " step " << step;
        EXPECT_EQ(report["prefs"][shipped[i].id + "_done_type"], i % 2 == 0 ? "Punch" : "Sew") << n;
        EXPECT_EQ(report["prefs"][shipped[i].id], 1) << n;
    }

    // The wallet holds what the log says was paid in, less what was spent; the bot took
    // continue, the preset bonus and the multiplier in turn, and each bonus was an ad
    // reported once. Every book won has its gallery slot, in order, and both pictures.
    EXPECT_EQ(report["coins"], CoinLedger(report["log"]));
    EXPECT_EQ(report["prefs"]["storage_coin"], report["coins"]);
    const int claims = static_cast<int>(ids.size()) - static_cast<int>(ids.size() + 2) / 3;
    EXPECT_EQ(Count(report["log"], "Coins +20 (continue)"), static_cast<int>(ids.size() + 2) / 3);
    EXPECT_EQ(Count(report["log"], "Coins +"), static_cast<int>(ids.size()));
    int bonusReports = 0;
    for (const json& e : analytics) bonusReports += e["event"] == "AdReward" && e["params"]["Placement"] == "BonusCoin";
    EXPECT_EQ(bonusReports, claims);
    EXPECT_EQ(report["prefs"]["index_book"], ids.size());
    const std::filesystem::path data = report["dataDir"].get<std::string>();
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(report["prefs"][ids[i] + "_slot"], i) << ids[i];
        EXPECT_TRUE(std::filesystem::is_regular_file(data / (ids[i] + "_image_done.png"))) << ids[i];
        EXPECT_TRUE(std::filesystem::is_regular_file(data / (ids[i] + "_book_texture.png"))) << ids[i];
    }

    // Each paint step left was measured, the bot really covered the cover, and a full
    // cover measures about 1 (the share of its top face), never more.
    const std::vector<float> counts = ColorCounts(report["log"]);
    EXPECT_EQ(counts.size(), ids.size());
    for (float coverage : counts) {
        EXPECT_GE(coverage, 0.8f);
        EXPECT_LE(coverage, 1.05f);
    }

    // No stencil step ends before its sheets are done: each sheet pulled off gives one
    // soft pulse, and level i's pulses come before its "Win".
    std::vector<int> pulls(1, 0);
    for (const std::string line : report["log"]) {
        if (line == "Haptic SoftImpact") ++pulls.back();
        if (line == "Win") pulls.push_back(0);
    }
    for (size_t i = 0; i < shipped.size() && i < pulls.size(); ++i)
        EXPECT_EQ(pulls[i], SheetsOf(shipped[i].stencil)) << shipped[i].id << " " << shipped[i].stencil;

    // The same seed makes the same moves: a shorter run is the start of this one.
    // The intro's binding takes the punch machine and the winding: won within 30 s.
    const json again = RunAutoplay("autoplay-again", 30, 7);
    EXPECT_EQ(again["frames"], 30 * 60);
    ASSERT_FALSE(again["levelsWon"].empty()) << "the intro is won within 30 s";
    for (const char* field : {"log", "analytics", "levelsPlayed", "levelsWon", "scenes"}) {
        const json& whole = report[field];
        const json& start = again[field];
        ASSERT_LE(start.size(), whole.size()) << field;
        for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(start[i], whole[i]) << field << " " << i;
    }
}
