// The game as a player or a script meets it when things go wrong around it: stopped by
// Ctrl-C or SIGTERM, started twice on one folder, given saves it cannot write, a damaged
// level file, or the litter of a run that was killed. Each says what happened, keeps
// what it can and exits with a status a script can trust.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include <sqlite3.h>

#include "RunBindery.h"
#include "engine/storage/Png.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string IntegrityCheck(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

struct StopCase {
    const char* name;
    int signal;
};

class StopSignal : public ::testing::TestWithParam<StopCase> {};

// A headless bot run has no end of its own for up to an hour: the signal must end it,
// with the report written and the store closed.
TEST_P(StopSignal, EndsAHeadlessBotRunCleanlyWithTheReportAndTheStoreClosed) {
    auto data = FreshDir(GetParam().name);
    auto report = data.parent_path() / (std::string(GetParam().name) + ".json");
    auto output = data.parent_path() / (std::string(GetParam().name) + ".out");
    Background run({"--headless", "--autoplay", "--seed", "3", "--data-dir", data.string(), "--report", report.string()},
                   output);
    ASSERT_TRUE(WaitForText(output, "Attribution SDK", 30)) << ReadText(output);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    run.Signal(GetParam().signal);
    EXPECT_EQ(run.Wait(), 128 + GetParam().signal) << ReadText(output);
    const std::string name = GetParam().signal == SIGINT ? "SIGINT" : "SIGTERM";
    EXPECT_NE(ReadText(data / "bindery.log").find("Stopped by " + name), std::string::npos);
    auto parsed = ReadJson(report);
    ASSERT_TRUE(parsed) << ReadText(output);
    EXPECT_GT((*parsed)["frames"].get<int>(), 0);
    EXPECT_FALSE(fs::exists(data / "prefs.db-wal")) << "the store was closed, its log folded in";
    EXPECT_EQ(IntegrityCheck(data / "prefs.db"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(StopCase{"CtrlC", SIGINT}, StopCase{"Terminate", SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SecondCopy, IsRefusedWithOneLineAndTouchesNothingOfTheFirst) {
    auto data = FreshDir("second-copy");
    auto output = data.parent_path() / "second-copy.out";
    Background first({"--headless", "--frames", "100000", "--data-dir", data.string()}, output);
    ASSERT_TRUE(WaitForText(output, "Attribution SDK", 30)) << ReadText(output);
    const std::string logBefore = ReadText(data / "bindery.log");
    const std::string analyticsBefore = ReadText(data / "analytics.jsonl");

    auto second = RunBindery({"--headless", "--frames", "5", "--data-dir", data.string()});
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("another copy of the game (process " + std::to_string(first.Pid()) +
                                 ") is using the data folder " + data.string()),
              std::string::npos)
        << second.output;
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(ReadText(data / "bindery.log").substr(0, logBefore.size()), logBefore);
    EXPECT_EQ(ReadText(data / "bindery.log").find("another copy"), std::string::npos);
    EXPECT_EQ(ReadText(data / "analytics.jsonl"), analyticsBefore);
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 128 + SIGTERM);
}

// A store the game cannot use: the run plays, says so on screen and in the log, and its
// exit status says the progress was not kept.
struct UnusableCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string said;  // after "<data folder>/"
};

class UnusableStore : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableStore, PlaysOnSaysWhatIsWrongAndExitsOne) {
    auto data = FreshDir(std::string("unusable-") + GetParam().name);
    GetParam().make(data);
    // The player without root must reach the folder and the report beside it.
    fs::permissions(data, fs::perms::all);
    fs::permissions(data.parent_path(), fs::perms::all);
    auto report = data.parent_path() / (std::string(GetParam().name) + ".json");
    const std::vector<std::string> args{"--headless", "--frames", "30", "--data-dir", data.string(),
                                        "--report", report.string()};
    // Read-only cases run as a player without root, for whom permissions hold.
    std::vector<std::string> unprivileged{"--reuid=65534", "--regid=65534", "--clear-groups", BinderyExe()};
    unprivileged.insert(unprivileged.end(), args.begin(), args.end());
    const e2e::Run run = geteuid() == 0 ? RunProgram("setpriv", unprivileged) : RunBindery(args);
    const std::string said = data.string() + "/" + GetParam().said;
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("this run's progress was not saved: " + said), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("disk I/O error"), std::string::npos) << run.output;
    auto parsed = ReadJson(report);
    ASSERT_TRUE(parsed) << run.output;
    EXPECT_EQ((*parsed)["frames"], 30);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, UnusableStore,
    ::testing::Values(
        UnusableCase{"FolderInItsPlace", [](const fs::path& d) { fs::create_directory(d / "prefs.db"); },
                     "prefs.db is a folder, not a save file"},
        UnusableCase{"ReadOnlyStore",
                     [](const fs::path& d) {
                         ASSERT_EQ(RunBindery({"--headless", "--frames", "5", "--data-dir", d.string()}).exitCode, 0);
                         for (const auto& entry : fs::directory_iterator(d)) fs::permissions(entry.path(), fs::perms::all);
                         chmod((d / "prefs.db").c_str(), 0444);
                     },
                     "prefs.db is read-only"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged level file whose bytes are not UTF-8 reaches the log; the report is still
// written, with the bytes replaced, and the run ends normally.
TEST(DamagedContent, BytesThatAreNotUtf8StillGiveAReport) {
    const char* source = std::getenv("BINDERY_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    auto assets = FreshDir("damaged-assets");
    fs::copy(fs::path(source) / "content" / "assets", assets, fs::copy_options::recursive);
    const fs::path level = assets / "Levels" / "Level 1.json";
    std::string text = ReadText(level);
    text.replace(text.find("\"level_01\""), 10, "\"level_\xff\xfe\"");
    std::ofstream(level, std::ios::binary | std::ios::trunc) << text;

    auto data = FreshDir("damaged-data");
    auto report = data.parent_path() / "damaged.json";
    auto run = RunProgram(BinderyExe(), {"--headless", "--frames", "30", "--data-dir", data.string(), "--report",
                                        report.string()},
                          {"BINDERY_ASSETS=" + assets.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto parsed = ReadJson(report);
    ASSERT_TRUE(parsed) << run.output;
    bool repaired = false;
    for (const std::string line : (*parsed)["log"]) repaired = repaired || line.find("\xEF\xBF\xBD") != std::string::npos;
    EXPECT_TRUE(repaired) << (*parsed)["log"].dump(1);
    EXPECT_EQ(ReadText(data / "bindery.log").find('\xff'), std::string::npos);
}

TEST(StaleTemporaries, AKilledPictureWriteLeavesNothingAfterTheNextStart) {
    auto data = FreshDir("temporaries");
    std::ofstream(data / ".level_01_book_texture.png.tmp-4242-1") << "half a picture";
    auto run = RunBindery({"--headless", "--frames", "5", "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(data / ".level_01_book_texture.png.tmp-4242-1"));
    EXPECT_NE(ReadText(data / "bindery.log").find("Removed 1 half-written file(s)"), std::string::npos);
}

// In a window, the last frame is written when the run is stopped from outside, not
// only when it reaches --frames or --seconds. The display never resets: a reset makes
// Xvfb signal xvfb-run, whose shell then sees its clean-up step fail.
TEST(WindowScreenshot, IsWrittenWhenTheRunIsStoppedBySigterm) {
    if (RunProgram("xvfb-run", {"--help"}).exitCode < 0) GTEST_SKIP() << "xvfb-run is not installed";
    auto data = FreshDir("window-stop");
    auto shot = data.parent_path() / "window-stop.png";
    auto output = data.parent_path() / "window-stop.out";
    auto pidFile = data.parent_path() / "window-stop.pid";
    const std::string command = "'" + BinderyExe() + "' --screenshot '" + shot.string() + "' --data-dir '" +
                                data.string() + "' & echo $! > '" + pidFile.string() + "'; wait $!";
    Background xvfb({"-a", "-s", "-screen 0 1280x1400x24 -noreset", "sh", "-c", command}, output, "xvfb-run");
    ASSERT_TRUE(WaitForText(output, "Attribution SDK", 60)) << ReadText(output);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int pid = std::atoi(ReadText(pidFile).c_str());
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    EXPECT_EQ(xvfb.Wait(), 128 + SIGTERM) << ReadText(output);
    auto picture = engine::LoadPng(shot);
    ASSERT_TRUE(picture) << ReadText(output);
    EXPECT_GT(picture->width, 0);
}

}  // namespace
