// Log lines may quote a damaged file's bytes; what leaves the log is always UTF-8, so
// the log file, the terminal and the run report can hold it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    std::string in;
    std::string out;
};

// The UTF-8 bytes of U+FFFD, the replacement character.
const std::string kReplacement = "\xEF\xBF\xBD";

class Utf8Repair : public ::testing::TestWithParam<Case> {};

// Checks three things for each text: the repaired form, that only texts needing no repair count as
// valid, and that the result of a repair is itself valid.
TEST_P(Utf8Repair, KeepsWellFormedTextAndReplacesEachBadByte) {
    const Case& c = GetParam();
    EXPECT_EQ(ToValidUtf8(c.in), c.out);
    EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out);
    EXPECT_TRUE(IsValidUtf8(ToValidUtf8(c.in)));
}

// Every bad byte gets a replacement of its own, even within one broken sequence: the cut sequence
// E2 9C gives two. Overlong C0 AF would be a slash in two bytes, ED A0 80 is the surrogate U+D800,
// and F4 90 80 80 is U+110000, just past the last code point. The lambda names the tests after the
// cases, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Repair,
    ::testing::Values(Case{"Ascii", "Color Count: 0.71", "Color Count: 0.71"},
                      Case{"Accents", "caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x93\x93", "caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x93\x93"},
                      Case{"StrayByte", "id '\xFF'", "id '" + kReplacement + "'"},
                      Case{"Latin1", "caf\xE9!", "caf" + kReplacement + "!"},
                      Case{"CutSequence", "ab\xE2\x9C", "ab" + kReplacement + kReplacement},
                      Case{"Overlong", "\xC0\xAF", kReplacement + kReplacement},
                      Case{"Surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
                      Case{"AboveUnicode", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
                      Case{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogUtf8, BadBytesReachSinksAndTheFileRepaired) {
    // The process id keeps test runs going on at the same time from sharing a file.
    std::string file = ::testing::TempDir() + "log-utf8-" + std::to_string(getpid()) + ".log";
    ASSERT_TRUE(logging::OpenFile(file));
    logging::SetStderr(false);
    LogCapture capture;
    LogError("Levels/Level 1.json: unknown field '\xFF\xFE'");
    logging::SetStderr(true);
    // Closed before it is read back, so that no line is still waiting in a buffer.
    logging::CloseFile();
    const std::string expected = "Levels/Level 1.json: unknown field '" + kReplacement + kReplacement + "'";
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0], expected);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), expected + "\n");
    std::remove(file.c_str());
}

}  // namespace
