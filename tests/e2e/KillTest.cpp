// The whole game killed (SIGKILL) at random moments of bot runs on one data folder,
// half of the kills aimed at the seconds just after a win, when a win's records are
// being written; then one run to the end. After every kill the store passes SQLite's
// integrity check, the levels done and the counters never go back and agree with each
// other, and every picture decodes whole; the last run wins every level.
//
// BINDERY_KILLS sets the number of kills (a few in CI; `scripts/kill-test 200` for the
// full run). Each kill prints one line, so a long run shows how it goes.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <sqlite3.h>

#include "RunBindery.h"
#include "engine/storage/Png.h"

using namespace e2e;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::vector<std::string> ShippedLevelIds() {
    const char* source = std::getenv("BINDERY_SOURCE_DIR");
    if (!source) return {};
    const fs::path assets = fs::path(source) / "content" / "assets";
    std::vector<std::string> ids;
    auto table = ReadJson(assets / "Level Table.json");
    if (!table) return ids;
    for (const std::string path : (*table)["levels"])
        if (auto level = ReadJson(assets / (path + ".json"))) ids.push_back((*level)["id"]);
    return ids;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What the store holds, read straight from the file as the next start would find it.
struct Saved {
    std::string integrity = "cannot open";
    std::map<std::string, long long> ints;
};

Saved ReadStore(const fs::path& path) {
    Saved saved;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            saved.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE type = 'int'", -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                saved.ints[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] = sqlite3_column_int64(stmt, 1);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return saved;
}

long long Int(const Saved& saved, const std::string& key) {
    auto it = saved.ints.find(key);
    return it == saved.ints.end() ? 0 : it->second;
}

// Every picture the game wrote decodes whole; temporaries of a write cut short are not
// pictures (the next start removes them).
std::vector<std::string> BrokenPictures(const fs::path& folder) {
    std::vector<std::string> broken;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".png" || name.front() == '.') continue;
        if (!engine::LoadPng(entry.path())) broken.push_back(name);
    }
    return broken;
}

int Kills() {
    const char* text = std::getenv("BINDERY_KILLS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 4;
}

}  // namespace

// Once every level of a folder is done a bot run ends by itself, and no more wins are
// left to aim at: the kills then go on in a fresh folder (the next "campaign"), after the
// finished one is checked to hold every level won.
TEST(KillTest, KillsAtRandomAndAfterWinsLoseNothingAndTheLastRunWinsEveryLevel) {
    const std::vector<std::string> levels = ShippedLevelIds();
    ASSERT_GE(levels.size(), 10u);
    const int kills = Kills();
    std::random_device entropy;
    const std::uint32_t seed = entropy();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    int campaign = 1;
    auto data = FreshDir("kill-1");
    const fs::path output = data.parent_path() / "kill.out";

    std::set<std::string> doneBefore;
    long long indexBefore = 0, playsBefore = 0;
    int aimed = 0, afterWin = 0, disagreements = 0, finished = 0;
    std::string disagreement;
    const auto started = Clock::now();

    // Checks the folder as the next start would find it; false when the loop should stop.
    auto check = [&](int kill, const std::string& how, double waited) {
        const Saved saved = ReadStore(data / "prefs.db");
        EXPECT_EQ(saved.integrity, "ok");
        std::set<std::string> done;
        for (const auto& id : levels)
            if (Int(saved, id) == 1) done.insert(id);
        const long long index = Int(saved, "level_index"), plays = Int(saved, "Total_Play");
        for (const auto& id : doneBefore) EXPECT_TRUE(done.count(id)) << id << " was done and is not any more";
        EXPECT_GE(index, indexBefore) << "level_index went back";
        EXPECT_GE(plays, playsBefore) << "Total_Play went back";
        // Once they disagree they stay apart (the level is replayed and counted again), so
        // the first disagreement is the one reported, and the kills go on to test the rest.
        const long long slots = saved.ints.count("index_book") ? Int(saved, "index_book") : index;
        if (index != static_cast<long long>(done.size()) || slots != index) {
            if (disagreement.empty())
                disagreement = "campaign " + std::to_string(campaign) + ", kill " + std::to_string(kill) +
                               ": level_index " + std::to_string(index) + ", index_book " + std::to_string(slots) +
                               ", " + std::to_string(done.size()) +
                               " levels done: a win was counted and its level not saved as done with it";
            ++disagreements;
        }
        const auto broken = BrokenPictures(data);
        EXPECT_TRUE(broken.empty()) << broken.front() << " is half-written";
        std::printf("campaign %d, kill %d (%s) after %.1f s: %zu levels done, level_index %lld, Total_Play %lld\n",
                    campaign, kill, how.c_str(), waited, done.size(), index, plays);
        std::fflush(stdout);
        doneBefore = done;
        indexBefore = index;
        playsBefore = plays;
        return !::testing::Test::HasFailure();  // the first broken store is the one to look at
    };

    for (int kill = 1; kill <= kills;) {
        SCOPED_TRACE("campaign " + std::to_string(campaign) + ", kill " + std::to_string(kill));
        Background run({"--headless", "--autoplay", "--seed", std::to_string(rng() % 100000), "--data-dir", data.string()},
                       output);
        const bool aim = kill % 2 == 0;
        const auto runStart = Clock::now();
        auto waited = [&] { return std::chrono::duration<double>(Clock::now() - runStart).count(); };
        bool won = false;
        if (aim) {
            // Until the bot's next win, then a moment within the 3 s that follow it.
            while (run.Running() && waited() < 180 && !(won = ReadText(output).find("\nWin\n") != std::string::npos))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (won) std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 3000));
        } else {
            const double at = 0.2 + (rng() % 25000) / 1000.0;
            while (run.Running() && waited() < at) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const double after = waited();
        if (!run.Running()) {
            // Every level of this folder is done: check it, and go on in a fresh one.
            EXPECT_EQ(run.Wait(), 0) << ReadText(output);
            if (!check(kill, "ended by itself, every level done", after)) break;
            EXPECT_EQ(doneBefore.size(), levels.size());
            ++finished;
            data = FreshDir("kill-" + std::to_string(++campaign));
            doneBefore.clear();
            indexBefore = playsBefore = 0;
            continue;
        }
        run.Signal(SIGKILL);
        run.Wait();
        aimed += aim;
        afterWin += won;
        if (!check(kill, aim ? (won ? "after a win" : "aimed, no win came") : "at random", after)) break;
        ++kill;
    }
    EXPECT_TRUE(disagreement.empty()) << disagreement << " (" << disagreements << " checks saw them apart)";

    // The last run, untouched, plays the rest and wins every level.
    Background last({"--headless", "--autoplay", "--seed", "7", "--data-dir", data.string()}, output);
    EXPECT_EQ(last.Wait(3600), 0) << ReadText(output);
    const Saved saved = ReadStore(data / "prefs.db");
    EXPECT_EQ(saved.integrity, "ok");
    for (const auto& id : levels) EXPECT_EQ(Int(saved, id), 1) << id << " is not done after the last run";
    if (disagreement.empty()) {
        EXPECT_EQ(Int(saved, "level_index"), static_cast<long long>(levels.size()));
    }
    EXPECT_TRUE(BrokenPictures(data).empty());
    std::printf("%d kills (%d aimed, %d of them within 3 s of a win) over %d folders (%d finished and checked) in "
                "%.0f s, then the last run: %s\n",
                kills, aimed, afterWin, campaign, finished, std::chrono::duration<double>(Clock::now() - started).count(),
                ::testing::Test::HasFailure() ? "FAILED" : "every level won");
}
