// The first launch goes to the introductory level, a later one (once it is done) to
// the hub; the saves are plain SQLite any tool can read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "RunBindery.h"

using namespace e2e;

namespace {

// Reads one stored value as text straight from the file, without the game's code.
std::string StoredValue(const std::filesystem::path& db, const std::string& key) {
    sqlite3* handle = nullptr;
    std::string value = "<missing>";
    // Opening read-only means a missing store is not created by the check; it gives "<missing>",
    // as does a key without a row.
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    // SQLite can hand back a handle even when opening fails, so it is closed on both paths;
    // closing null does nothing.
    sqlite3_close(handle);
    return value;
}

// Stores 1 under the level's id, replacing any earlier row. The prefs table is not created here,
// so a run of the game must have made it first. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void MarkDone(const std::filesystem::path& db, const std::string& levelId) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, 'int', 1)", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, levelId.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
}

}  // namespace

TEST(StartupFlow, FirstLaunchPlaysTheIntroThenTheHubOnceItIsDone) {
    auto data = FreshDir("flow");
    auto report = data.parent_path() / "first.json";
    auto run = RunBindery({"--headless", "--seconds", "2", "--report", report.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto first = ReadJson(report);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["scenes"], nlohmann::json({"Startup", "Gameplay Test"}));
    EXPECT_EQ((*first)["prefsWritten"]["FirstOpen"], 1);
    EXPECT_EQ((*first)["prefsWritten"]["PlayTime"], 0);
    EXPECT_TRUE((*first)["prefsWritten"]["Version"].is_string());
    // Two seconds must come out as exactly 120 frames, 60 to the second, however fast the machine
    // runs them.
    EXPECT_EQ((*first)["frames"], 120);
    // The id comes from the report, so the test follows whichever level the game opens first. An
    // empty one would mark a meaningless key as done.
    const std::string intro = (*first)["currentLevel"];
    ASSERT_FALSE(intro.empty());
    // The report shows what the game believes it wrote; these reads check that it reached the
    // file.
    EXPECT_EQ(StoredValue(data / "prefs.db", "FirstOpen"), "1");
    EXPECT_EQ(StoredValue(data / "prefs.db", "PlayTime"), "0");
    const std::string version = StoredValue(data / "prefs.db", "Version");

    // The first run has exited by now, so nothing else holds the store. The second run must get
    // the same data folder, or it would count as a first launch again.
    MarkDone(data / "prefs.db", intro);
    report = data.parent_path() / "second.json";
    run = RunBindery({"--headless", "--seconds", "2", "--report", report.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto second = ReadJson(report);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["scenes"], nlohmann::json({"Startup", "Scenes/Room"}));
    // PlayTime goes from 0 on the first launch to 1 on the second: it counts launches here, not
    // seconds.
    EXPECT_EQ((*second)["prefs"]["PlayTime"], 1);
    EXPECT_EQ(StoredValue(data / "prefs.db", "PlayTime"), "1");
    EXPECT_EQ(StoredValue(data / "prefs.db", "Version"), version);
    EXPECT_TRUE(std::filesystem::exists(data / "bindery.log"));
}

TEST(StartupFlow, BadCommandLinesGiveOneLineAndExitTwo) {
    // One case each for an unknown option, a value that is not a number and a script path that
    // does not exist. Exactly one newline means a single message with no usage text after it.
    for (auto args : std::vector<std::vector<std::string>>{{"--fly"}, {"--frames", "x"}, {"--script", "/nonexistent"}}) {
        auto run = RunBindery(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST(StartupFlow, ValidateReportsCleanShippedContent) {
    auto run = RunBindery({"--validate"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}
