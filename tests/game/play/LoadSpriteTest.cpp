// Authored pictures as sprites: each path decoded once and shared (also when decoded
// ahead on a worker) while anything holds it, a missing or broken picture logged once,
// and another content folder read afresh.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/Png.h"
#include "game/play/LoadSprite.h"
#include "tests/game/levels/TempAssets.h"

namespace bindery::test {
namespace {

// Checks how pictures become shared sprites: how they are decoded, cached, decoded ahead, released
// and shrunk. Each test writes small PNG files below assets.root, loads them by a path without
// extension, and compares sizes and pointers to tell a cached sprite from a newly decoded one.
// Warnings are counted through LogCapture, because a failed picture must be remembered as well as
// a good one. The tests of release depend on who still holds a sprite, so they keep shared or weak
// pointers deliberately.
class LoadSpriteTest : public ::testing::Test {
protected:
    LoadSpriteTest() { engine::logging::SetStderr(false); }
    ~LoadSpriteTest() override { engine::logging::SetStderr(true); }

    // A width x height picture as "<folder>/<path>.png".
    static void WritePicture(const std::filesystem::path& folder, const std::string& path, int width, int height) {
        const auto file = folder / (path + ".png");
        // A path such as "Stickers/dot" names a subfolder, which must exist before the file can be
        // saved.
        std::filesystem::create_directories(file.parent_path());
        // A failed assertion returns from this helper only; the test is marked as failed but runs
        // on.
        ASSERT_TRUE(engine::SavePng(file, engine::Bitmap(width, height)));
    }

    TempAssets assets;
};

TEST_F(LoadSpriteTest, APathIsDecodedOnceAndItsSpriteSharedByEveryCaller) {
    WritePicture(assets.root, "Stickers/dot", 4, 3);
    const auto first = LoadSprite("Stickers/dot");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Size(), engine::Vector2(4, 3));
    // The name is the last part of the path, without folder or extension.
    EXPECT_EQ(first->name, "dot");
    // The badge and the sticker list show the same picture: one sprite, one texture.
    EXPECT_EQ(LoadSprite("Stickers/dot"), first);
    // An empty path means no picture and gives a null sprite.
    EXPECT_FALSE(LoadSprite(""));
}

// One picture that can't be loaded: a null bytes pointer leaves the file out, while text makes a
// file that is not a PNG.
struct BadPicture {
    const char* name;
    const char* bytes;  // nullptr: no file at all
};

class LoadSpriteBadTest : public LoadSpriteTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(LoadSpriteBadTest, IsLoggedOnceAndStaysWithoutASprite) {
    if (GetParam().bytes) std::ofstream(assets.root / "picture.png") << GetParam().bytes;
    engine::LogCapture log(engine::LogLevel::Warning);
    // Three calls stand for three users of the same picture. The failure itself is remembered, so
    // the later calls add no line.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(LoadSprite("picture")) << "call " << i;
    ASSERT_EQ(log.Lines().size(), 1u) << "one line for the picture, not one per level that shows it";
    EXPECT_TRUE(log.Contains("picture")) << log.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(Pictures, LoadSpriteBadTest,
                         ::testing::Values(BadPicture{"Missing", nullptr}, BadPicture{"Broken", "not a png at all"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadSpriteTest, PreloadedPicturesAreTheSpritesLoadSpriteGivesAndAMissingOneIsLoggedOnce) {
    WritePicture(assets.root, "Inners/lines", 5, 7);
    WritePicture(assets.root, "Inners/grid", 2, 3);
    const auto early = LoadSprite("Inners/grid");  // loaded before: not decoded again
    engine::LogCapture log(engine::LogLevel::Warning);
    // The list mixes a new picture, one already loaded, a missing one and an empty path. Only the
    // missing one may be logged.
    PreloadSprites({"Inners/lines", "Inners/grid", "Inners/missing", ""});
    PreloadSprites({"Inners/lines"});  // on its way already
    const auto lines = LoadSprite("Inners/lines");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->Size(), engine::Vector2(5, 7));
    EXPECT_EQ(LoadSprite("Inners/lines"), lines);
    // Equal pointers show that preloading kept the sprite loaded earlier instead of replacing it.
    EXPECT_EQ(LoadSprite("Inners/grid"), early);
    EXPECT_FALSE(LoadSprite("Inners/missing"));
    EXPECT_FALSE(LoadSprite("Inners/missing"));
    // One line covers the preload and both later loads of the missing picture.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Inners/missing")) << log.Lines().front();
}

TEST_F(LoadSpriteTest, ReleasingForgetsOnlyTheSpritesNothingElseHolds) {
    for (const char* path : {"shown", "texture kept", "dropped"}) WritePicture(assets.root, path, 2, 2);
    const auto shown = LoadSprite("shown");
    // The sprite is a temporary and goes at the end of the statement, so the test holds its
    // texture and nothing more.
    const auto kept = LoadSprite("texture kept")->texture;  // a painter took just the texture
    // A weak pointer watches the sprite without keeping it alive, so only the cache holds it.
    const std::weak_ptr<engine::Sprite> dropped = LoadSprite("dropped");
    // The capture spans the release, so the count at the end covers the missing picture both
    // before and after it.
    engine::LogCapture log(engine::LogLevel::Warning);
    EXPECT_FALSE(LoadSprite("missing"));
    ASSERT_FALSE(dropped.expired()) << "kept until released";

    ReleaseUnusedSprites();
    EXPECT_TRUE(dropped.expired()) << "the level that showed it has gone";
    EXPECT_EQ(LoadSprite("shown"), shown);
    // The texture's owner counts as a holder, so the cache must keep the entry even though nobody
    // else has the sprite.
    EXPECT_EQ(LoadSprite("texture kept")->texture, kept) << "decoded again, its texture would be held twice";
    const auto again = LoadSprite("dropped");
    ASSERT_TRUE(again) << "a later level decodes it again";
    EXPECT_EQ(again->Size(), engine::Vector2(2, 2));
    // Releasing sprites does not forget failures: asking again gives null and adds no second line.
    EXPECT_FALSE(LoadSprite("missing"));
    EXPECT_EQ(log.Lines().size(), 1u) << "a missing picture stays logged once";
}

TEST_F(LoadSpriteTest, APreloadedPictureIsFreedOnceReleased) {
    WritePicture(assets.root, "Inners/lines", 64, 64);
    PreloadSprites({"Inners/lines"});
    // The shared pointer returned here ends with the statement, so from now on the test itself
    // keeps nothing alive.
    std::weak_ptr<engine::Sprite> lines = LoadSprite("Inners/lines");  // waits for the worker
    ASSERT_FALSE(lines.expired());
    // The worker may hold its reference a moment longer, so the loop below polls for about two
    // seconds at least before giving up, and stops as soon as the sprite is gone.
    ReleaseUnusedSprites();
    // The worker lets go of it right after handing it over, if not already.
    for (int i = 0; i < 2000 && !lines.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(lines.expired()) << "nothing but the cache held it, not even the worker";
}

TEST_F(LoadSpriteTest, PicturesStillBeingDecodedForASceneThatWentAreDecodedAgainWhenAsked) {
    WritePicture(assets.root, "Inners/big", 512, 512);
    PreloadSprites({"Inners/big"});
    // The release may fall before, during or after the decoding. In each case the next load must
    // give the whole picture, not null or a leftover.
    ReleaseUnusedSprites();  // whether or not the worker has reached it yet
    const auto big = LoadSprite("Inners/big");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->Size(), engine::Vector2(512, 512));
}

TEST_F(LoadSpriteTest, AThumbnailIsTheMeanOfTheBlocksItStandsForAndASpriteOfItsOwn) {
    engine::Bitmap stripes(8, 4);  // columns alternating black and white, opaque
    // Each pixel takes four bytes, the fourth being alpha. Alpha is 255 throughout; the colour
    // bytes are 0 in even columns and 255 in odd ones, so the pixel at x = 1, y = 0 fills bytes 4
    // to 7 with 255.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            for (int k = 0; k < 4; ++k) stripes.pixels[size_t(y * 8 + x) * 4 + size_t(k)] = k == 3 || x % 2 ? 255 : 0;
    std::filesystem::create_directories(assets.root / "Inners");
    ASSERT_TRUE(engine::SavePng(assets.root / "Inners/stripes.png", stripes));
    PreloadThumbnails({"Inners/stripes"}, 2);
    // The longer side sets the scale: 8 / 2 = 4, so each block is 4 x 4 and the 8 x 4 picture
    // becomes 2 x 1.
    const auto small = LoadThumbnail("Inners/stripes", 2);  // 8 x 4 into 2 x 2: blocks of 4
    ASSERT_TRUE(small);
    ASSERT_EQ(small->Size(), engine::Vector2(2, 1));
    EXPECT_FALSE(small->texture->IsReadable()) << "only drawn: no pixels kept on the CPU";
    // The full picture must still come at its own size, so a thumbnail may not take its place in
    // the cache.
    const auto whole = LoadSprite("Inners/stripes");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Size(), engine::Vector2(8, 4));
    // With a limit of 4 the blocks are 2 x 2, again one black and one white column each. This size
    // was not preloaded, so its pixels can be read and checked.
    const auto asked = LoadThumbnail("Inners/stripes", 4);  // not decoded ahead: readable
    ASSERT_TRUE(asked && asked->texture->IsReadable());
    const engine::Color32 grey = asked->texture->GetPixel32(0, 0);
    // The mean of 0 and 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(grey.r, 128) << "half black, half white";
    EXPECT_EQ(grey.a, 255);
    // The longer side is already 8, so the picture keeps its size.
    EXPECT_EQ(LoadThumbnail("Inners/stripes", 8)->Size(), engine::Vector2(8, 4)) << "fits already";
}

TEST_F(LoadSpriteTest, AnotherContentFolderIsReadAfresh) {
    WritePicture(assets.root, "picture", 4, 3);
    ASSERT_TRUE(LoadSprite("picture"));
    // This failure is provoked on purpose, so that there is a remembered miss to forget when the
    // folder changes.
    EXPECT_FALSE(LoadSprite("only elsewhere"));

    const auto other = assets.root / "other";
    WritePicture(other, "picture", 2, 2);
    WritePicture(other, "only elsewhere", 1, 1);
    // From here the same paths refer to other files; the size of 2 x 2 instead of 4 x 3 shows
    // which one was read.
    engine::Resources::SetRoot(other);
    const auto there = LoadSprite("picture");
    ASSERT_TRUE(there);
    EXPECT_EQ(there->Size(), engine::Vector2(2, 2));
    EXPECT_TRUE(LoadSprite("only elsewhere")) << "missing in one folder is not missing in the next";
}

}  // namespace
}  // namespace bindery::test
