/*
 * Checks how names are turned into loaded JSON, pictures and raw bytes, how results are cached,
 * and what is logged when a load fails. Every test gets its own temporary folder: SetUp fills it
 * and points the static Resources root at it, and TearDown clears that root again. Tests add files
 * through Write, load them by name and, where a load must fail, read the messages through a
 * LogCapture.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Png.h"
#include "engine/storage/Resources.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        logging::SetStderr(false);
        fs::create_directories(root / "Levels");
        fs::create_directories(root / "Stencil");
        Write("Levels/Level 1.json", R"({"id": "level_1", "states": [{"type": "Paint"}]})");
        Resources::SetRoot(root.Path());
    }
    void TearDown() override {
        Resources::SetRoot({});
        logging::SetStderr(true);
    }
    // ASSERT_TRUE returns only from Write itself, so a failed write is reported but the calling
    // test still runs on.
    void Write(const std::string& name, std::string_view bytes) { ASSERT_TRUE(WriteFileAtomic(root / name, bytes)); }

    test::TempDir root;
};

TEST_F(ResourcesTest, JsonIsFoundByItsPathWithoutExtension) {
    auto level = Resources::LoadJson("Levels/Level 1");
    ASSERT_TRUE(level);
    EXPECT_EQ((*level)["id"], "level_1");
}

TEST_F(ResourcesTest, LoadsAreCachedUntilUnloaded) {
    ASSERT_TRUE(Resources::LoadJson("Levels/Level 1"));
    Write("Levels/Level 1.json", R"({"id": "changed"})");
    // The file already says "changed" here, so getting "level_1" proves the answer came from the
    // cache.
    EXPECT_EQ((*Resources::LoadJson("Levels/Level 1"))["id"], "level_1");
    Resources::Unload("Levels/Level 1");
    EXPECT_EQ((*Resources::LoadJson("Levels/Level 1"))["id"], "changed");
}

TEST_F(ResourcesTest, PicturesAndRawBytesLoadToo) {
    Bitmap star(2, 1);
    star.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(SavePng(root / "Stencil/Star.png", star));
    Write("Sounds.wav", "RIFF");
    auto image = Resources::LoadImage("Stencil/Star");
    ASSERT_TRUE(image);
    EXPECT_TRUE(*image == star);
    // LoadBytes is given the extension, unlike LoadJson and LoadImage.
    EXPECT_EQ(Resources::LoadBytes("Sounds.wav"), "RIFF");
}

TEST_F(ResourcesTest, AnUnknownPathIsEmptyWithOneLineNamingIt) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("Levels/Level 99"));
    EXPECT_FALSE(Resources::LoadImage("Stencil/Moon"));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("'Levels/Level 99'"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[1].find("'Stencil/Moon'"), std::string::npos) << log.Lines()[1];
    Write("Levels/Level 99.json", "{}");
    EXPECT_TRUE(Resources::LoadJson("Levels/Level 99")) << "a miss is not cached";
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheContentFolderAreRefused) {
    Write("secret.json", "{}");
    // "Levels/./Level 1" and "Levels//Level 1" would resolve to the file SetUp wrote, so refusing
    // them shows that the form of the path is judged, not whether a file exists.
    for (const char* path : {"", "/etc/passwd", "../secret", "Levels/../../secret", "Levels/./Level 1", "Levels//Level 1",
                             "Levels/", ".."}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(Resources::LoadJson(path));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("refused the path"), std::string::npos) << log.Lines()[0];
    }
}

TEST_F(ResourcesTest, MalformedJsonNamesTheFileAndWhereItBroke) {
    // The comma before the closing bracket is the error, and it sits on the third line of the
    // text.
    Write("Levels/Level 2.json", "{\n  \"id\": \"level_2\",\n  \"states\": [1, 2,]\n}");
    Write("Stencil/Bad.png", "not a picture");
    LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("Levels/Level 2"));
    EXPECT_FALSE(Resources::LoadImage("Stencil/Bad"));
    ASSERT_EQ(log.Lines().size(), 2u);
    // rfind from position 0 can match only at the very start, so the message must begin this way;
    // the column is left open.
    EXPECT_EQ(log.Lines()[0].rfind("Resources: Levels/Level 2.json: parse error at line 3, column ", 0), 0u)
        << log.Lines()[0];
    EXPECT_NE(log.Lines()[1].find("Stencil/Bad.png"), std::string::npos) << log.Lines()[1];
}

}  // namespace
