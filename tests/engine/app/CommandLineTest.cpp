/*
 * Checks how an argument list becomes either filled Options or a CommandLineError, and how
 * FrameStats answers percentile queries. ParseCommandLine returns a variant, so the tests first
 * assert which side it holds and only then read it with std::get, which throws on the wrong one.
 * Lists start at the first option, without a program name. Error texts are compared whole, so
 * rewording a message means changing it here too.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/app/FrameStats.h"

using namespace engine;

TEST(CommandLineTest, ParsesEveryOption) {
    auto r = ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--frames", "12", "--seconds", "2.5",
                               "--script", "s.txt", "--report", "r.json", "--seed", "42", "--screenshot",
                               "shot.png", "--autoplay", "--ads", "close", "--screen", "720x1560"});
    ASSERT_TRUE(std::holds_alternative<Options>(r));
    const Options& o = std::get<Options>(r);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(*o.dataDir, "/tmp/d");
    EXPECT_EQ(*o.frames, 12);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.script, "s.txt");
    EXPECT_EQ(*o.report, "r.json");
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(*o.screenshot, "shot.png");
    EXPECT_EQ(*o.ads, "close");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(*o.screen, (std::pair{720, 1560}));
}

// "--name=value" is "--name value"; every ad mode ads.json takes, --ads takes too.
TEST(CommandLineTest, ValuesMayFollowAnEqualsSign) {
    // Only the first equals sign splits, so the path keeps its own. The last option uses the
    // two-word form to show that both can be mixed.
    auto r = ParseCommandLine({"--frames=10", "--data-dir=/tmp/a=b", "--ads=interactive", "--seconds", "1"});
    // The message is read only if the assertion fails, which is when r holds the error.
    ASSERT_TRUE(std::holds_alternative<Options>(r)) << std::get<CommandLineError>(r).message;
    const Options& o = std::get<Options>(r);
    EXPECT_EQ(*o.frames, 10);
    EXPECT_EQ(*o.dataDir, "/tmp/a=b");
    EXPECT_EQ(*o.ads, "interactive");
    EXPECT_DOUBLE_EQ(*o.seconds, 1.0);
}

TEST(CommandLineTest, BadOptionsGiveOneLineNamingThem) {
    // A missing value is reported as an empty one. A flag takes no value, so "--headless=yes"
    // leaves "yes" to be read as the next option.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--fly"}, "unknown option '--fly' (see --help)"},
        {{"--frames", "ten"}, "option --frames needs a whole number >= 0, got 'ten'"},
        {{"--frames", "-1"}, "option --frames needs a whole number >= 0, got '-1'"},
        {{"--frames"}, "option --frames needs a whole number >= 0, got ''"},
        {{"--seconds", "nan"}, "option --seconds needs a number of seconds >= 0, got 'nan'"},
        {{"--seed", "99999999999"}, "option --seed needs a whole number from 0 to 4294967295, got '99999999999'"},
        {{"--data-dir"}, "option --data-dir needs a path"},
        {{"--screen", "720"}, "option --screen needs WIDTHxHEIGHT, each from 64 to 4096 pixels, got '720'"},
        {{"--screen", "10x99999"}, "option --screen needs WIDTHxHEIGHT, each from 64 to 4096 pixels, got '10x99999'"},
        {{"--ads", "maybe"},
         "option --ads: unknown mode 'maybe' (interactive, grant, close, fail-load, fail-show, never-ready)"},
        {{"--frames=ten"}, "option --frames needs a whole number >= 0, got 'ten'"},
        {{"--headless=yes"}, "unknown option 'yes' (see --help)"},
    };
    for (const auto& c : cases) {
        auto r = ParseCommandLine(c.args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(r)) << c.args[0];
        EXPECT_EQ(std::get<CommandLineError>(r).message, c.message);
    }
}

TEST(FrameStatsTest, NearestRankPercentiles) {
    FrameStats s;
    // With no samples the answer is 0. Otherwise it is a real sample, never a blend: the 50th
    // percentile of 1 to 100 is the 50th in order, 50 and not 50.5.
    EXPECT_EQ(s.Percentile(50), 0);
    for (int i = 1; i <= 100; ++i) s.Add(i);
    EXPECT_EQ(s.Percentile(50), 50);
    EXPECT_EQ(s.Percentile(99), 99);
    EXPECT_EQ(s.Max(), 100);
}
