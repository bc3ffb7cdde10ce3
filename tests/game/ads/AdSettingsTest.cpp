// The ads settings file: its entries over the defaults, and one clear line for each
// bad entry, never showing the attribution token.
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "game/services/ads/AdSettings.h"

namespace bindery::test {
namespace {

using AdSettingsTest = AdsFixture;

// The loop covers two cases: a data folder without an ads.json, then no data folder at all.
// Neither counts as a mistake by the user, so after both loads the log must still be empty.
TEST_F(AdSettingsTest, WithoutAFileOrAFolderEverySettingIsItsDefault) {
    for (bool folder : {true, false}) {
        // Clearing the path is not undone for the next pass, so the pass with a folder has to come
        // first.
        if (!folder) engine::Application::persistentDataPath.clear();
        AdSettings settings = AdSettings::Load();
        EXPECT_EQ(settings.mode, AdMode::Interactive);
        EXPECT_EQ(settings.attributionToken, AdSettings::DefaultAttributionToken);
        EXPECT_EQ(settings.socialAppId, AdSettings::DefaultSocialAppId);
    }
    EXPECT_TRUE(log.Lines().empty());
    // The built-in token has to pass the same check as one read from the file.
    EXPECT_TRUE(IsAttributionToken(AdSettings::DefaultAttributionToken));
}

TEST_F(AdSettingsTest, TheFileOverridesTheDefaults) {
    WriteSettings(R"({"mode": "never-ready", "attribution_token": "0a1b2c3d4e5f", "social_app_id": "99"})");
    AdSettings settings = AdSettings::Load();
    EXPECT_EQ(settings.mode, AdMode::NeverReady);
    EXPECT_EQ(settings.attributionToken, "0a1b2c3d4e5f");
    EXPECT_EQ(settings.socialAppId, "99");
    EXPECT_TRUE(log.Lines().empty());
}

struct BadCase {
    const char* name;
    const char* file;
    const char* complaint;  // part of the one line logged
};

// Each case gets its own data folder, because the fixture builds the folder name from the suite
// and test names and turns their slashes into underscores.
class AdSettingsBadTest : public AdsFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(AdSettingsBadTest, OneLineNamesTheProblemAndTheDefaultStays) {
    WriteSettings(GetParam().file);
    AdSettings settings = AdSettings::Load();
    // This has to be an ASSERT: with no line logged, front() below would read from an empty list.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string line = log.Lines().front();
    // With a start position of 0, rfind can only match at the very beginning, so 0 means the line
    // starts with the prefix.
    EXPECT_EQ(line.rfind("ads.json: ", 0), 0u) << line;
    EXPECT_NE(line.find(GetParam().complaint), std::string::npos) << line;
    // These two checks run for every case, not just the two that put such a token in the file. A
    // new case whose expected message contains "abc" would therefore fail here.
    EXPECT_EQ(line.find("SECRETtoken1"), std::string::npos) << line;
    EXPECT_EQ(line.find("abc"), std::string::npos) << line;
    EXPECT_EQ(settings.mode, AdMode::Interactive);
    EXPECT_EQ(settings.attributionToken, AdSettings::DefaultAttributionToken);
}

// The columns count from 1. In "{mode: grant" the m at column 2 stands where a quoted key should
// start. In MissingComma the unexpected string "social_app_id" fills columns 18 to 32, and the
// error points at its closing quote. An empty file is a complaint, unlike an absent one.
INSTANTIATE_TEST_SUITE_P(
    Files, AdSettingsBadTest,
    ::testing::Values(BadCase{"NotJson", "{mode: grant", "is not valid JSON (parse error at line 1, column 2: syntax error while parsing object key"},
                      BadCase{"MissingComma", "{\"mode\": \"grant\" \"social_app_id\": \"x\"}",
                              "column 32: syntax error while parsing object - unexpected string"},
                      BadCase{"Empty", "", "is not valid JSON"},
                      BadCase{"NotAnObject", R"(["grant"])", "not a JSON object"},
                      BadCase{"UnknownMode", R"({"mode": "sometimes"})", "\"mode\" must be one of"},
                      BadCase{"ModeNotAString", R"({"mode": 3})", "\"mode\" must be a string"},
                      BadCase{"TokenWithCapitals", R"({"attribution_token": "SECRETtoken1"})",
                              "\"attribution_token\" must be 12 lowercase letters or digits"},
                      BadCase{"TokenTooShort", R"({"attribution_token": "abc"})",
                              "\"attribution_token\" must be 12 lowercase letters or digits"},
                      BadCase{"UnknownSetting", R"({"attribution-token": "x"})", "unknown setting"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdModeNames, EveryModeReadsBackFromItsName) {
    for (AdMode mode : {AdMode::Interactive, AdMode::Grant, AdMode::Close, AdMode::FailLoad, AdMode::FailShow,
                        AdMode::NeverReady})
        EXPECT_EQ(ParseAdMode(AdModeName(mode)), mode);
    // The round trip above would still pass if a name changed in both directions at once, so the
    // spellings that settings files use are pinned here as literals. Both lists are written by
    // hand, and a new mode must be added to each.
    for (const char* option : {"interactive", "grant", "close", "fail-load", "fail-show", "never-ready"})
        EXPECT_TRUE(ParseAdMode(option).has_value()) << option;
    EXPECT_FALSE(ParseAdMode("Grant").has_value());
    EXPECT_FALSE(ParseAdMode("").has_value());
}

}  // namespace
}  // namespace bindery::test
