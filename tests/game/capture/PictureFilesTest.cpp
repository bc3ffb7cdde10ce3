// Picture files by name: round trips, names that are refused, files that are broken.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Pattern.h"
#include "TempDataDir.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Png.h"
#include "game/core/capture/TakeImage.h"

using namespace engine;
using bindery::TakeImage;

namespace {

// Saves and loads pictures by bare name through TakeImage, and checks the number of log lines
// along with the result. A fixture gives every case an empty data folder and a log capture, with
// stderr muted meanwhile. Two parameterised fixtures build on it: one passes refused names to both
// save and load, the other puts damaged bytes under a good name and only loads. A missing file is
// an ordinary answer and stays silent, whereas a refused name or an undecodable file costs one
// line per call.
class PictureFiles : public ::testing::Test {
protected:
    PictureFiles() { logging::SetStderr(false); }
    ~PictureFiles() override { logging::SetStderr(true); }

    TempDataDir data;
    LogCapture log;
};

// A stored picture keeps its own size (not the 512² a fresh texture would have) and its
// bottom-left pixel stays at the bottom left.
TEST_F(PictureFiles, TextureRoundTripKeepsSizeAndEveryPixel) {
    // Unequal sides expose a swapped width and height. A width above 256 also brings in the
    // pattern's third byte: x = 299 gives red 43 and blue 1, while x = 43 gives red 43 and blue 0.
    const Texture original = PatternTexture(300, 200);
    ASSERT_TRUE(TakeImage::SaveTexture("Level_3_book_texture", original));
    BackgroundWriter::Shared().Flush();
    EXPECT_TRUE(std::filesystem::is_regular_file(data.Data() / "Level_3_book_texture.png"));
    const std::shared_ptr<Texture> loaded = TakeImage::LoadImage("Level_3_book_texture");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 300);
    EXPECT_EQ(loaded->Height(), 200);
    EXPECT_EQ(loaded->GetPixels32(), original.GetPixels32());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(PictureFiles, MissingFileIsNoPictureWithoutALogLine) {
    EXPECT_EQ(TakeImage::LoadImage("Level_9_image_done"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

class RefusedName : public PictureFiles, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedName, IsNeitherWrittenNorReadAndEachRefusalIsOneLine) {
    const std::string& name = GetParam();
    EXPECT_FALSE(TakeImage::SaveTexture(name, PatternTexture(4, 4)));
    EXPECT_EQ(TakeImage::LoadImage(name), nullptr);
    // One line from the save and one from the load.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("is not a plain name; refused"));
    EXPECT_TRUE(data.AllFiles().empty());
}

// Picks the test name by position, because the values hold characters that a test name may not
// contain. The array must keep the same order and length as the value list below, since the index
// is not checked.
std::string RefusedNameCase(const ::testing::TestParamInfo<std::string>& info) {
    static const char* const kNames[] = {"DotDotSlash", "Slash", "Absolute", "Space",  "Dot",
                                         "Empty",       "DotDot", "Newline", "NulByte"};
    return kNames[info.index];
}

// The last value is built with an explicit length of 9: seven characters, the NUL and the x. From
// a bare literal the string would end at the NUL and become the acceptable name Level_1.
INSTANTIATE_TEST_SUITE_P(NotPlain, RefusedName,
                         ::testing::Values("../Level_1_image_done", "sub/Level_1", "/tmp/Level_1", "Level 1", "Level.1",
                                           "", "..", "Level_1\nimage", std::string("Level_1\0x", 9)),
                         RefusedNameCase);

TEST_F(PictureFiles, WithoutADataFolderNothingIsWrittenAnywhere) {
    // The fixture keeps its root path separately, so its folder is still removed afterwards.
    Application::persistentDataPath.clear();
    EXPECT_FALSE(TakeImage::SaveTexture("Level_1_image_done", PatternTexture(4, 4)));
    EXPECT_EQ(TakeImage::LoadImage("Level_1_image_done"), nullptr);
    EXPECT_EQ(log.Count("No data folder for the picture 'Level_1_image_done'; refused"), 2);
    EXPECT_EQ(log.Lines().size(), 2u);
    // An empty folder joined with a slash and the name would point at the root of the file system.
    EXPECT_FALSE(std::filesystem::exists("/Level_1_image_done.png"));
}

struct BrokenFile {
    const char* what;
    std::string bytes;
};

// Encodes a real picture and keeps the first half of its bytes, so the data begins correctly and
// then breaks off. If encoding fails the result is empty, which repeats the empty case.
std::string TruncatedPng() {
    auto bytes = EncodePng(PatternTexture(64, 64).ToImage());
    return bytes ? bytes->substr(0, bytes->size() / 2) : std::string();
}

class BrokenPicture : public PictureFiles, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenPicture, IsNoPictureAndOneLineFromTheDecoder) {
    // The stream is a temporary and closes at the end of this statement, so the bytes are on disk
    // before the load. Binary mode keeps the line-end bytes in the signature unchanged.
    std::ofstream(data.Data() / "Level_1_image_done.png", std::ios::binary) << GetParam().bytes;
    EXPECT_EQ(TakeImage::LoadImage("Level_1_image_done"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenPicture,
                         ::testing::Values(BrokenFile{"empty", ""}, BrokenFile{"text", "not a picture at all"},
                                           BrokenFile{"signature only", "\x89PNG\r\n\x1a\n"},
                                           BrokenFile{"cut in half", TruncatedPng()}),
                         [](const auto& info) {
                             // Spaces are not allowed in test names, so "cut in half" becomes
                             // cut_in_half.
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
