// A level's two pictures: which file each reads, and how the run-time caches behave.
#include <gtest/gtest.h>

#include "Pattern.h"
#include "TempDataDir.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "game/core/capture/LevelImages.h"
#include "game/core/capture/TakeImage.h"

using namespace engine;
using namespace bindery;

namespace {

// Checks that a level's two pictures go through two separate caches held in the Level itself,
// bookTexture for the book and texture for the photograph. Each case starts with an empty data
// folder and the id Level_7, which the file names are built from. Book pictures are saved through
// LevelImages and photographs through TakeImage::SaveTexture, while both are read back through
// LevelImages, which fills the matching cache on a hit. The last case sets up its own level,
// because its id has to be one that the file code refuses.
class LevelPictures : public ::testing::Test {
protected:
    LevelPictures() { level.id = "Level_7"; }

    // Its destructor drains the background writer before deleting the folder, so a case may end
    // with writes still pending.
    TempDataDir data;
    Level level;
};

TEST_F(LevelPictures, BookTextureBeforeTheWinIsNothingAndIsFoundOnceWritten) {
    EXPECT_EQ(LevelImages::ImageBook(level), nullptr);
    // A miss must not be remembered: the cache stays null, so the read after the save goes to the
    // file.
    EXPECT_EQ(level.bookTexture, nullptr);

    ASSERT_TRUE(LevelImages::SaveBookTexture(level, PatternTexture(16, 8)));
    // The file is looked for directly on disk next, so the queued write has to be finished first.
    BackgroundWriter::Shared().Flush();
    EXPECT_TRUE(std::filesystem::is_regular_file(data.Data() / "Level_7_book_texture.png"));
    const std::shared_ptr<Texture> book = LevelImages::ImageBook(level);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetPixels32(), PatternTexture(16, 8).GetPixels32());
    EXPECT_EQ(level.bookTexture, book);
}

// Once cached, the texture stands until released, whatever the file says later.
TEST_F(LevelPictures, ALoadedBookTextureStaysCachedWhenTheFileIsRewritten) {
    ASSERT_TRUE(LevelImages::SaveBookTexture(level, PatternTexture(16, 8)));
    // There is no flush before this read: a picture just saved must be found even if its write is
    // still queued.
    const std::shared_ptr<Texture> first = LevelImages::ImageBook(level);
    ASSERT_TRUE(LevelImages::SaveBookTexture(level, PatternTexture(4, 4)));
    // The pointers are compared, so a reload with equal pixels would fail too; a width of 16
    // rather than 4 shows that the old picture survived the second save.
    EXPECT_EQ(LevelImages::ImageBook(level), first);
    EXPECT_EQ(first->Width(), 16);
}

TEST_F(LevelPictures, ImageDoneReadsThePhotographFileIntoItsOwnCache) {
    ASSERT_TRUE(TakeImage::SaveTexture("Level_7_image_done", PatternTexture(8, 8)));
    const std::shared_ptr<Texture> done = LevelImages::ImageDone(level);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(level.texture, done);
    EXPECT_EQ(level.bookTexture, nullptr);  // the photograph is not the book's cover
    EXPECT_EQ(LevelImages::ImageBook(level), nullptr);
}

// Setting the cache is what the members' setters do: a set texture is what reads return.
TEST_F(LevelPictures, ASetCacheIsReturnedWithoutTouchingTheFiles) {
    ASSERT_TRUE(TakeImage::SaveTexture("Level_7_image_done", PatternTexture(8, 8)));
    // The cached texture is 2 pixels wide and the file's is 8, so the width tells which of them
    // was returned.
    level.texture = std::make_shared<Texture>(2, 2);
    EXPECT_EQ(LevelImages::ImageDone(level), level.texture);
    EXPECT_EQ(level.texture->Width(), 2);
}

TEST_F(LevelPictures, ReleasingEmptiesOnlyTheCachesNothingElseShows) {
    ASSERT_TRUE(LevelImages::SaveBookTexture(level, PatternTexture(16, 8)));
    ASSERT_TRUE(TakeImage::SaveTexture("Level_7_image_done", PatternTexture(8, 8)));
    auto other = std::make_shared<Level>();
    other->id = "Level_8";
    const std::shared_ptr<Texture> shelved = LevelImages::ImageBook(level);  // a book on the shelf
    // The result is dropped at once, which leaves level.texture as the photograph's only owner;
    // shelved keeps a second reference to the book texture.
    ASSERT_NE(LevelImages::ImageDone(level), nullptr);
    other->texture = std::make_shared<Texture>(2, 2);

    // The level is a member of the fixture, so this pointer gets a deleter that does nothing; a
    // normal one would delete an object that was never allocated by itself.
    std::shared_ptr<Level> shared(&level, [](Level*) {});
    LevelImages::ReleaseUnused({shared, other, nullptr});
    EXPECT_EQ(level.bookTexture, shelved);
    EXPECT_EQ(level.texture, nullptr) << "the level list that showed it has gone";
    EXPECT_EQ(other->texture, nullptr);
    // The next read loads the file again.
    ASSERT_TRUE(TakeImage::SaveTexture("Level_7_image_done", PatternTexture(4, 4)));
    BackgroundWriter::Shared().Flush();
    const std::shared_ptr<Texture> again = LevelImages::ImageDone(level);
    ASSERT_NE(again, nullptr);
    // A cache that had not been emptied would still give the 8 pixel picture.
    EXPECT_EQ(again->Width(), 4);
}

TEST(LevelPicturesRefused, ALevelIdThatIsNotPlainReadsAsNoPictureAndWritesNothing) {
    logging::SetStderr(false);
    TempDataDir data;
    Level level;
    level.id = "../Level_1";
    LogCapture log;
    EXPECT_FALSE(LevelImages::SaveBookTexture(level, PatternTexture(4, 4)));
    EXPECT_EQ(LevelImages::ImageDone(level), nullptr);
    EXPECT_EQ(LevelImages::ImageBook(level), nullptr);
    // One line for the refused save and one for each of the two refused reads.
    EXPECT_EQ(log.Lines().size(), 3u);
    // AllFiles also walks the parent of the data folder, which is where a name starting with ../
    // would have landed.
    EXPECT_TRUE(data.AllFiles().empty());
    logging::SetStderr(true);
}

}  // namespace
