// Pictures written in the background: every queued one complete on disk once the writer
// shuts down or the store closes, the last one queued for a path kept, failures logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Png.h"
#include "engine/storage/Prefs.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Big enough that a queue of them is still being written when the test shuts it down.
constexpr int kPictures = 12;

Bitmap Picture(std::uint32_t seed) {
    Bitmap image(384, 256);
    for (auto& p : image.pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = static_cast<std::uint8_t>(seed >> 26);  // a few values, so it compresses a little
    }
    return image;
}

fs::path PicturePath(const test::TempDir& dir, int i) { return dir / ("picture_" + std::to_string(i) + ".png"); }

// Each picture is there under its own name, with no temporary file beside it, and
// decodes to exactly what was queued. Listed before any read, as a read waits for the
// shared writer.
void ExpectAllOnDisk(const test::TempDir& dir) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        ++files;
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
    }
    EXPECT_EQ(files, kPictures);
    for (int i = 0; i < kPictures; ++i) {
        const std::optional<Bitmap> read = LoadPng(PicturePath(dir, i));
        ASSERT_TRUE(read) << i;
        EXPECT_TRUE(*read == Picture(std::uint32_t(i))) << i;
    }
}

TEST(BackgroundWriterTest, EveryQueuedPictureIsCompleteOnDiskOnceTheWriterShutsDown) {
    test::TempDir dir;
    {
        BackgroundWriter writer;
        for (int i = 0; i < kPictures; ++i) writer.SavePng(PicturePath(dir, i), Picture(std::uint32_t(i)));
    }  // as the shared writer is at the end of the process
    ExpectAllOnDisk(dir);
}

TEST(BackgroundWriterTest, ClosingTheStoreWaitsForTheGamesPictures) {
    test::TempDir dir;
    ASSERT_TRUE(Prefs::Open(dir / "prefs.db"));
    for (int i = 0; i < kPictures; ++i)
        BackgroundWriter::Shared().SavePng(PicturePath(dir, i), Picture(std::uint32_t(i)));
    Prefs::Close();
    fs::remove(dir / "prefs.db");
    ExpectAllOnDisk(dir);
}

TEST(BackgroundWriterTest, TheLastPictureQueuedForAPathStaysAndAReadSeesIt) {
    test::TempDir dir;
    const fs::path path = dir / "book.png";
    for (std::uint32_t seed = 1; seed <= 3; ++seed) BackgroundWriter::Shared().SavePng(path, Picture(seed));
    const std::optional<Bitmap> read = LoadPng(path);  // no Flush: the read waits for the writes
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == Picture(3));
}

TEST(BackgroundWriterTest, AFailedWriteIsOneLogLineAndTheOthersAreStillWritten) {
    logging::SetStderr(false);
    test::TempDir dir;
    LogCapture log;
    {
        BackgroundWriter writer;
        writer.SavePng(dir / "missing" / "book.png", Picture(1));
        writer.SavePng(dir / "book.png", Picture(2));
        writer.Flush();
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"Cannot write the picture " +
                                                        (dir / "missing" / "book.png").string()});
        EXPECT_TRUE(fs::is_regular_file(dir / "book.png"));
    }
    logging::SetStderr(true);
}

}  // namespace
