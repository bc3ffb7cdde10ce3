// The room gallery: how many rooms a number of books makes, opening on the newest
// book after a win, scrolling between rooms without needless refills, the model each
// binding shows, and never more than two rooms of books however many are finished.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/Texture.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/levels/Assets.h"
#include "engine/storage/Png.h"
#include "tests/game/capture/TempDataDir.h"
#include "tests/game/hub/GalleryFixture.h"
#include "tests/game/levels/ShippedAssets.h"

namespace bindery::test {
namespace {

// Drives the room gallery through the fixture's Open and CameraTo, then checks the shelves, camera
// bounds, covers and stored room that result. Tests finish their levels before opening the
// gallery, because the finished levels and the win flag take effect as it opens. Finished gives
// win i slot i, so its book belongs in room i / 14 at shelf point i % 14, where BookAt finds it.
// The two room objects are reused for whichever rooms are near the camera, so roomA and roomB are
// not fixed room numbers: after a fifteenth win room A stands for room 1.
class GalleryTest : public GalleryFixture {
protected:
    // n finished books, won in table order.
    std::shared_ptr<LevelTable> Finished(int n, int tableSize) {
        auto levels = Table(tableSize);
        // Needs n <= tableSize, or the index runs past the table. Finish binds as Sew by default,
        // which is why the read-ahead test looks for its covers on rendererSew.
        for (int i = 0; i < n; ++i) Finish(*levels->levels[size_t(i)], i);
        return levels;
    }
    // The level whose book stands at the room's shelf point k, by its cover texture.
    static const engine::Transform* BookAt(const Room& room, int k) {
        // Gives the first child of the shelf point, or null when there is no such point or nothing
        // stands on it, so a test can check for an empty place.
        const engine::Transform* point = room.GetPoint(k);
        return point && point->ChildCount() > 0 ? point->GetChild(0).Get() : nullptr;
    }
};

struct RoomsCase {
    int books;
    // The index of the last room, not a count: 15 books give 1, meaning rooms 0 and 1.
    int maxRoom;
    int booksInLastRoom;
};

class GalleryRoomsTest : public GalleryTest, public ::testing::WithParamInterface<RoomsCase> {};

TEST_P(GalleryRoomsTest, BooksFillRoomsOfFourteenAndTheCameraReachesTheLastOne) {
    const RoomsCase c = GetParam();
    // The table of 40 is larger than any case's number of books, so unfinished levels are present
    // and must not add rooms.
    RoomGenerator& gallery = Open(Finished(c.books, 40));
    EXPECT_EQ(gallery.maxRoom, c.maxRoom);
    EXPECT_EQ(Books(*roomA), std::min(c.books, 14));  // it opens on room 0
    EXPECT_EQ(remote->min, -kReach);
    // Room 0 stays at x = 0, so only the right bound grows, by 80 a room: 29 books give maxRoom 2
    // and 28 + 160 = 188.
    EXPECT_EQ(remote->max, kReach + 80 * c.maxRoom);
    ASSERT_EQ(static_cast<int>(gallery.GetTotalLevelInRoom(c.maxRoom).size()), c.booksInLastRoom);
    EXPECT_TRUE(gallery.GetTotalLevelInRoom(c.maxRoom + 1).empty());
}

// The counts sit on both sides of a full room: 14 still fits in room 0 and 15 opens room 1, as 28
// and 29 do for room 2. No books still leaves one empty room.
INSTANTIATE_TEST_SUITE_P(Counts, GalleryRoomsTest,
                         ::testing::Values(RoomsCase{0, 0, 0}, RoomsCase{14, 0, 14}, RoomsCase{15, 1, 1},
                                           RoomsCase{28, 1, 14}, RoomsCase{29, 2, 1}));

TEST_F(GalleryTest, LevelsWithoutASlotStayOffAndTheRestStandBySlot) {
    auto levels = Table(5);
    // Slots run against table order here: lvl_1 has 0, lvl_3 has 1 and lvl_0 has 2, so a list left
    // in table order would fail.
    Finish(*levels->levels[0], 2);
    Finish(*levels->levels[1], 0);
    levels->levels[2]->SetIsDone(true);  // done but never given a slot
    Finish(*levels->levels[3], 1);
    levels->levels[4]->SetSlot(3);  // a slot, but not done
    RoomGenerator& gallery = Open(levels);
    const auto done = gallery.GetLevelDone();
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[0]->id, "lvl_1");
    EXPECT_EQ(done[1]->id, "lvl_3");
    EXPECT_EQ(done[2]->id, "lvl_0");
}

TEST_F(GalleryTest, AfterTheFifteenthWinTheHubOpensOnRoomOneAndTheBookPopsIn) {
    // Set before Open, since the gallery acts on the flag while opening and clears it.
    LevelManager::Instance()->isTriggerShowBook = true;
    RoomGenerator& gallery = Open(Finished(15, 20));
    EXPECT_EQ(gallery.indexRoom, 1);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::RoomIndex, -1), 1);  // where the next visit opens
    EXPECT_FALSE(LevelManager::Instance()->isTriggerShowBook);
    // Room A now stands for room 1 at x = 0, so room 0 lies 80 to the left and the left bound
    // moves instead: -28 - 80 = -108. Room 1 is the last, so the right bound stays at 28.
    EXPECT_EQ(remote->min, -kReach - 80);
    EXPECT_EQ(remote->max, kReach);
    ASSERT_EQ(Books(*roomA), 1);
    // The fifteenth win has slot 14, and 14 - 14 = 0 is its shelf point in room 1.
    const engine::Transform* book = BookAt(*roomA, 0);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->LocalScale(), engine::Vector3::zero);
    EXPECT_TRUE(remote->isFocus);
    EXPECT_TRUE(log.Contains("Here"));
    EXPECT_TRUE(log.Contains("14"));  // the newest book's slot

    EXPECT_FALSE(roomA->particleSystem->IsPlaying());
    Seconds(1.0f);  // the camera glides to the book, and the burst plays there
    EXPECT_NEAR(remote->transform().Position().x, book->Position().x, 1e-3f);
    EXPECT_TRUE(roomA->particleSystem->IsPlaying());
    ExpectNear(roomA->particleSystem->transform().Position(), book->Position());
    // The book grows only after the camera has arrived, so it needs this extra time before it is
    // at full size.
    Seconds(0.25f);
    ExpectNear(book->LocalScale(), engine::Vector3::one);
}

TEST_F(GalleryTest, ScrollingIntoRoomOneAndStraightBackDoesNotRefillRoomZero) {
    RoomGenerator& gallery = Open(Finished(20, 20));
    std::vector<engine::ObjectId> roomZero;
    // Ids are kept rather than a count, because a refill with new objects would again give 14
    // books but with other ids.
    for (const auto& book : roomA->pool) roomZero.push_back(book.Id());
    ASSERT_EQ(roomZero.size(), 14u);

    // At x = 60 room A is 60 away and room B only 20. Room B then holds the 20 - 14 = 6 books left
    // over from room 0.
    CameraTo(60);  // past the middle: room B is nearer and becomes room 1
    EXPECT_EQ(gallery.currentRoom.Get(), roomB);
    EXPECT_EQ(gallery.indexRoom, 1);
    EXPECT_EQ(Books(*roomB), 6);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::RoomIndex, -1), 1);

    CameraTo(0);
    EXPECT_EQ(gallery.currentRoom.Get(), roomA);
    EXPECT_EQ(gallery.indexRoom, 0);
    ASSERT_EQ(roomA->pool.size(), roomZero.size());
    for (size_t i = 0; i < roomZero.size(); ++i) EXPECT_EQ(roomA->pool[i].Id(), roomZero[i]) << i;
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::RoomIndex, -1), 0);
}

TEST_F(GalleryTest, EachBookShowsTheModelOfItsBindingWithItsOwnCover) {
    ShippedAssets assets;
    auto levels = Table(3);
    Finish(*levels->levels[0], 0, DoneType::Punch);
    Finish(*levels->levels[1], 1, DoneType::Sew);
    // A finished level with no binding recorded is expected to show the sewn model, so only book 0
    // counts as punched below.
    Finish(*levels->levels[2], 2, DoneType::None);
    for (const auto& level : levels->levels) {
        level->material = "Materials/Thread Pink";
        // A separate texture object for each level lets the pointer comparison below tell one
        // cover from another.
        level->bookTexture = std::make_shared<engine::Texture>(4, 4);  // the cover, as if loaded
    }
    Open(levels);
    auto thread = Assets::LoadThreadMaterial("Materials/Thread Pink");
    ASSERT_NE(thread, nullptr);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const DemoBook* book = BookAt(*roomA, k)->gameObject().GetComponent<DemoBook>();
        const bool punched = k == 0;
        EXPECT_EQ(book->punchBook->activeSelf(), punched);
        EXPECT_EQ(book->sewBook->activeSelf(), !punched);
        engine::Renderer& cover = punched ? *book->rendererPunch : *book->rendererSew;
        EXPECT_EQ(cover.sharedMaterial()->mainTexture, levels->levels[size_t(k)]->bookTexture);
        // A punched book keeps the template's thread material, while a sewn one takes its level's
        // thread. The colour is compared, not the pointer, so the book may hold its own copy of
        // the material.
        if (punched)
            EXPECT_EQ(book->renderers[0]->sharedMaterial(), threadOfTemplate);
        else
            EXPECT_EQ(book->renderers[0]->sharedMaterial()->color, thread->color);
    }
    // Each book wears its own cover: the template's material is untouched.
    const DemoBook* first = BookAt(*roomA, 0)->gameObject().GetComponent<DemoBook>();
    // Book 0 shows its punched model, so its hidden sewn cover still stands for the template's. If
    // book 1 used the same material object, its cover would show up there too.
    EXPECT_NE(first->rendererSew->sharedMaterial(), BookAt(*roomA, 1)->gameObject().GetComponent<DemoBook>()->rendererSew->sharedMaterial());
}

TEST_F(GalleryTest, TheNextRoomsCoversAreReadAheadOnceTheSpareRoomMovesAlongside) {
    // Set up before the covers are saved and the gallery opens, so that both use this directory.
    TempDataDir data;
    auto levels = Finished(20, 20);
    engine::Bitmap picture(4, 4);
    // The bytes wrap at 256, and as 13 is odd they do not repeat within 256 of them, so a shifted
    // or flipped picture gives different pixels.
    for (size_t p = 0; p < picture.pixels.size(); ++p) picture.pixels[p] = static_cast<std::uint8_t>(p * 13);
    for (const auto& level : levels->levels)
        ASSERT_TRUE(engine::SavePng(data.Data() / (level->id + "_book_texture.png"), picture));
    Open(levels);
    EXPECT_NE(levels->levels[0]->bookTexture, nullptr);  // room 0's own, read as it opened
    EXPECT_EQ(levels->levels[14]->bookTexture, nullptr);

    CameraTo(24);  // past the edge: room B moves alongside, still the nearer room is A
    EXPECT_EQ(generator->currentRoom.Get(), roomA);
    // Covers arrive over several frames, so this polls for the last one, level 19. The limit of
    // 2000 turns a read that never ends into a failed assert below instead of a hang.
    for (int i = 0; i < 2000 && !levels->levels[19]->bookTexture; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames();
    }
    for (int i = 14; i < 20; ++i) {
        ASSERT_NE(levels->levels[size_t(i)]->bookTexture, nullptr) << i;
        // The texture counts rows from the opposite end to the bitmap, so its row 2 of 4 is bitmap
        // row 4 - 1 - 2 = 1.
        EXPECT_EQ(levels->levels[size_t(i)]->bookTexture->GetPixel32(1, 2), picture.At(1, 4 - 1 - 2)) << i;
    }
    CameraTo(60);
    ASSERT_EQ(Books(*roomB), 6);
    for (int k = 0; k < 6; ++k) {
        const DemoBook* book = BookAt(*roomB, k)->gameObject().GetComponent<DemoBook>();
        EXPECT_EQ(book->rendererSew->sharedMaterial()->mainTexture, levels->levels[size_t(14 + k)]->bookTexture) << k;
    }
}

TEST_F(GalleryTest, AHundredBooksNeverMakeMoreThanTwoRoomsOfBooks) {
    RoomGenerator& gallery = Open(Finished(100, 100));
    EXPECT_EQ(gallery.maxRoom, 7);
    int most = BookObjectsInWorld();
    // Goes to the last room at x = 560, back to room 0, then to room 3 at x = 240, so both
    // directions and a stop in the middle are covered.
    for (float x : {80.0f * 7, 0.0f, 80.0f * 3}) {
        // Moves as CameraTo does, but written out here so that the books and rooms are counted
        // after each step, catching a surplus that lasts only while rooms change over.
        for (float at = remote->transform().Position().x; std::abs(at - x) > 1e-3f;) {
            at += std::clamp(x - at, -3.0f, 3.0f);
            remote->transform().SetPosition({at, 3, kEye});
            Frames();
            most = std::max(most, BookObjectsInWorld());
            ASSERT_EQ(engine::World::Current().FindObjectsOfType<Room>().size(), 2u);
        }
    }
    EXPECT_EQ(gallery.indexRoom, 3);
    // Two full rooms of 14. Room 3 holds slots 42 to 55, so the current room is full at the end.
    EXPECT_LE(most, 28);
    EXPECT_EQ(Books(*gallery.currentRoom), 14);
}

}  // namespace
}  // namespace bindery::test
