// The analytics stand-in: what is kept in memory and what lands in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/services/analytics/Analytics.h"

using namespace bindery;

namespace {

// Points the data folder at a fresh directory named after the running test, so tests do not see
// each other's files. The old path and an empty event list are put back afterwards.
class AnalyticsStandIn : public ::testing::Test {
protected:
    AnalyticsStandIn() {
        Analytics::Clear();
        dir = std::filesystem::path(::testing::TempDir()) / "bindery-analytics" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run that broke off may have left, since events are appended to an
        // existing file.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        saved = engine::Application::persistentDataPath;
        engine::Application::persistentDataPath = dir.string();
    }
    ~AnalyticsStandIn() override {
        engine::Application::persistentDataPath = saved;
        std::filesystem::remove_all(dir);
        Analytics::Clear();
        // One test silences stderr. Restoring it here works even when that test ends early on a
        // failed check.
        engine::logging::SetStderr(true);
    }

    // Parses the file line by line. A line that is not whole JSON makes parse throw, which fails
    // the test. The ordered type keeps keys as they stand in the file, so dump can be compared as
    // text.
    std::vector<nlohmann::ordered_json> FileLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(dir / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    std::filesystem::path dir;
    std::string saved;
};

}  // namespace

TEST_F(AnalyticsStandIn, EveryEventIsKeptAndAppendedAsOneLine) {
    Analytics::LevelStart(7, "Level 3");
    Analytics::LevelComplete("7-1", "Level 3");
    Analytics::Custom("Last Step", {{"sew", "Level 7"}});
    Analytics::Custom("AdReward", {{"Placement", "Claim Brush"}, {"Version", "1.0.0"}});

    ASSERT_EQ(Analytics::Events().size(), 4u);
    // The level number is kept as text, as all parameter values are here.
    EXPECT_EQ(Analytics::Events()[0].Parameter("level"), "7");
    // A name that was not sent gives an empty string, not an error.
    EXPECT_EQ(Analytics::Events()[2].Parameter("missing"), "");

    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"LevelStart","params":{"level":"7","name":"Level 3"}})");
    EXPECT_EQ(lines[1].dump(), R"({"event":"LevelComplete","params":{"level":"7-1","name":"Level 3"}})");
    EXPECT_EQ(lines[2].dump(), R"({"event":"Last Step","params":{"sew":"Level 7"}})");
    // Parameters keep the order they were sent in.
    EXPECT_EQ(lines[3].dump(), R"({"event":"AdReward","params":{"Placement":"Claim Brush","Version":"1.0.0"}})");
}

TEST_F(AnalyticsStandIn, WithoutADataFolderEventsStayInMemory) {
    // An empty path means that there is no data folder, so nothing is written, not even to the
    // folder used before.
    engine::Application::persistentDataPath.clear();
    Analytics::LevelStart(1, "Level 1");
    EXPECT_EQ(Analytics::Events().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
}

TEST_F(AnalyticsStandIn, AnUnwritableFileIsReportedOnceAndEventsAreStillKept) {
    engine::logging::SetStderr(false);
    // Neither of these folders exists, and opening a file for writing does not create them.
    engine::Application::persistentDataPath = (dir / "missing" / "folder").string();
    engine::LogCapture log;
    Analytics::LevelStart(1, "Level 1");
    Analytics::LevelStart(2, "Level 2");
    // Two events failed to be written, but the second failure adds no further line to the log.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Analytics: cannot write"));
    EXPECT_EQ(Analytics::Events().size(), 2u);
}

TEST_F(AnalyticsStandIn, BadBytesInANameDoNotBreakTheLine) {
    // The byte 0xff never occurs in valid UTF-8, and the JSON library by default throws when asked
    // to write such a string.
    Analytics::LevelStart(1, "Level \xff");
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "LevelStart");
}
