/*
 * Checks atomic file writes, whole-file reads, the plain-name filter and the choice of the data
 * folder, using real files in a temporary folder. Listing the folder after a write makes a
 * left-over temporary file fail the test just as wrong content would. The data folder tests change
 * environment variables for the whole process, so their fixture saves HOME and XDG_DATA_HOME first
 * and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sorted because a directory iterator gives its entries in no set order. Names that start with a
// dot are listed too, so a hidden temporary file would show.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilesTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    test::TempDir dir;
    // The explicit length keeps the null byte and what follows it; without it the string would end
    // after "PNG".
    const std::string binary("\x89PNG\0\r\n\xff", 8);
    ASSERT_TRUE(WriteFileAtomic(dir / "a.png", "first picture"));
    ASSERT_TRUE(WriteFileAtomic(dir / "a.png", binary));
    EXPECT_EQ(ReadFile(dir / "a.png"), binary);
    EXPECT_EQ(FolderNames(dir.Path()), (std::vector<std::string>{"a.png"}));
}

TEST(FilesTest, FailedWritesAndReadsGiveNothing) {
    test::TempDir dir;
    EXPECT_FALSE(WriteFileAtomic(dir / "missing" / "a.png", "x"));
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(WriteFileAtomic(dir / "folder", "x")) << "a folder is not replaced by a file";
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_FALSE(ReadFile(dir / "missing.png"));
    EXPECT_FALSE(ReadFile(dir / "folder"));
    EXPECT_EQ(FolderNames(dir.Path()), (std::vector<std::string>{"folder"}));
    // Missing first, then written with no bytes: the first read gives no value, the second a value
    // that is an empty string.
    EXPECT_FALSE(ReadFile(dir / "empty"));
    ASSERT_TRUE(WriteFileAtomic(dir / "empty", ""));
    EXPECT_EQ(ReadFile(dir / "empty"), "") << "an empty file is not a missing one";
}

TEST(FilesTest, PlainNamesAreLettersDigitsUnderscoresAndDashes) {
    for (const char* name : {"Level_1", "level-12", "a", "ABC_def-09"}) EXPECT_TRUE(IsPlainName(name)) << name;
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "Level 1", ".hidden", "a.png", "é", "a\n"})
        EXPECT_FALSE(IsPlainName(name)) << name;
    // The length of 3 keeps the null inside the name. A check that stopped at the null would see
    // just "a" and accept it.
    EXPECT_FALSE(IsPlainName(std::string("a\0b", 3)));
}

class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        Save("HOME", home);
        Save("XDG_DATA_HOME", xdg);
        // This folder is not created here, so the cases that fall back to HOME also show that
        // missing parent folders are made.
        setenv("HOME", (dir / "home").c_str(), 1);
        logging::SetStderr(false);
    }
    void TearDown() override {
        Restore("HOME", home);
        Restore("XDG_DATA_HOME", xdg);
        logging::SetStderr(true);
    }
    static void Save(const char* name, std::optional<std::string>& into) {
        // An unset variable leaves `into` without a value, which Restore later turns into unsetenv
        // rather than an empty variable.
        if (const char* value = std::getenv(name)) into = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }

    test::TempDir dir;
    std::optional<std::string> home, xdg;
};

TEST_F(DataDirTest, ChoosesTheArgumentThenXdgThenHomeAndCreatesIt) {
    struct Case {
        std::optional<std::string> arg;
        std::optional<std::string> xdg;
        fs::path expected;
    };
    // The argument is used as it stands, while the other two sources get "bindery" added. An empty
    // or relative XDG_DATA_HOME counts as unset and falls through to HOME.
    const std::vector<Case> cases = {
        {(dir / "given" / "deep").string(), (dir / "xdg").string(), dir / "given" / "deep"},
        {std::nullopt, (dir / "xdg").string(), dir / "xdg" / "bindery"},
        {std::nullopt, std::nullopt, dir / "home" / ".local/share/bindery"},
        {std::nullopt, "", dir / "home" / ".local/share/bindery"},
        {std::nullopt, "relative/xdg", dir / "home" / ".local/share/bindery"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        // Restore serves as the setter here: no value unsets the variable, and "" sets it to an
        // empty one.
        Restore("XDG_DATA_HOME", c.xdg);
        auto resolved = ResolveDataDir(c.arg);
        ASSERT_TRUE(resolved);
        EXPECT_EQ(*resolved, c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(DataDirTest, AFolderThatCannotBeMadeIsOneLineAndNothing) {
    ASSERT_TRUE(WriteFileAtomic(dir / "file", "x"));
    // The first path is itself a file and the second lies below one, so neither can become a
    // folder.
    for (const fs::path& bad : {dir / "file", dir / "file" / "below"}) {
        SCOPED_TRACE(bad.string());
        LogCapture log;
        EXPECT_FALSE(ResolveDataDir(bad.string()));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(bad.string()), std::string::npos) << log.Lines()[0];
    }
}

}  // namespace
