/*
 * Turns the finished levels into pages of books and keeps the two room objects in step with the
 * camera. Awake restores the gallery index, widens the camera's bounds and fills the opening room.
 * Update then keeps one order: put on covers that have landed, settle which room the camera is in,
 * then watch that room's edges. indexRoom goes with currentRoom, while oldRoom and indexOldRoom
 * remember the last switch.
 */
#include "game/hub/RoomGenerator.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/levels/LevelManager.h"

namespace bindery {

std::vector<std::shared_ptr<Level>> RoomGenerator::GetLevelDone() const {
    std::vector<std::shared_ptr<Level>> done;
    if (!levelTable) return done;
    std::vector<std::pair<int, std::shared_ptr<Level>>> slotted;
    for (const auto& level : levelTable->levels) {
        if (!level || !level->IsDone()) continue;
        const int slot = level->Slot();
        if (slot != -1) slotted.emplace_back(slot, level);
    }
    std::stable_sort(slotted.begin(), slotted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    done.reserve(slotted.size());
    for (auto& entry : slotted) done.push_back(std::move(entry.second));
    return done;
}

std::vector<std::shared_ptr<Level>> RoomGenerator::GetTotalLevelInRoom(int index) const {
    const auto done = GetLevelDone();
    // With 30 finished levels, index 2 gives first 28 and count 2, while index 3 gives 30 - 42,
    // clamped to 0, and so an empty room. The index must not be negative, as first would then lie
    // before the first book.
    const long first = static_cast<long>(Room::Capacity) * index;
    const long count = std::clamp(static_cast<long>(done.size()) - first, 0L, static_cast<long>(Room::Capacity));
    if (count == 0) return {};
    return {done.begin() + first, done.begin() + first + count};
}

Room* RoomGenerator::GetNewRoom() const { return currentRoom == room1 ? room2.Get() : room1.Get(); }

float RoomGenerator::CameraX() const { return cam ? cam->transform().Position().x : 0.0f; }

// Distance left before the camera reaches the edge, zero or less once it is there: a room at x 80
// with max 20 and the camera at 95 gives 5. Without a current room it is 0, which WatchEdges would
// take for a crossing, so Update checks currentRoom first.
float RoomGenerator::CheckDistanceMax() const {
    return currentRoom ? currentRoom->transform().Position().x + max - CameraX() : 0.0f;
}

float RoomGenerator::CheckDistanceMin() const {
    return currentRoom ? CameraX() - (currentRoom->transform().Position().x + min) : 0.0f;
}

void RoomGenerator::TriggerMax() {
    Room* spare = GetNewRoom();
    if (spare && currentRoom && currentRoom->right) spare->transform().SetPosition(currentRoom->right->Position());
    covers.Prefetch(GetTotalLevelInRoom(indexRoom + 1));
}

void RoomGenerator::TriggerMin() {
    Room* spare = GetNewRoom();
    if (spare && currentRoom && currentRoom->left) spare->transform().SetPosition(currentRoom->left->Position());
    // Room 0 has nothing before it. TriggerMax needs no such check, because an index past the end
    // gives an empty list.
    if (indexRoom > 0) covers.Prefetch(GetTotalLevelInRoom(indexRoom - 1));
}

void RoomGenerator::Awake() {
    indexRoom = engine::Prefs::GetInt(PrefKeys::RoomIndex, 0);
    const int books = static_cast<int>(GetLevelDone().size());
    // One is taken off so that a full room does not open another: 14 books give 13 / 14 = 0, and
    // 15 give 14 / 14 = 1.
    maxRoom = books >= 1 && maxWaypoint > 0 ? (books - 1) / maxWaypoint : 0;
    LevelManager* manager = LevelManager::Instance();
    const bool fromWin = manager && manager->isTriggerShowBook;
    if (fromWin && indexRoom != maxRoom) {
        indexRoom = maxRoom;
        // The player is now looking at this room: the next visit reopens on it.
        engine::Prefs::SetInt(PrefKeys::RoomIndex, indexRoom);
    }
    indexOldRoom = indexRoom;
    oldRoom = currentRoom;
    if (cameraRemote) {
        // Opening on room 1 with maxRoom 3 adds 160 to max and takes 80 from min.
        cameraRemote->max += (maxRoom - indexRoom) * RoomSpacing;
        cameraRemote->min -= indexRoom * RoomSpacing;
    }
    if (currentRoom) currentRoom->Init(GetTotalLevelInRoom(indexRoom), fromWin);
    if (manager) manager->isTriggerShowBook = false;
}

void RoomGenerator::Update() {
    if (!isUpdate) return;
    if (covers.Collect(false))
        for (Room* room : {room1.Get(), room2.Get()})
            if (room) room->ShowCovers();
    SwitchRoomIfCrossed();
    if (currentRoom) WatchEdges();
}

void RoomGenerator::SwitchRoomIfCrossed() {
    if (!oldRoom) oldRoom = currentRoom;
    if (!cam || !room1 || !room2) return;
    const engine::Vector3 eye = cam->transform().Position();
    const float to1 = engine::Vector3::Distance(eye, room1->transform().Position());
    const float to2 = engine::Vector3::Distance(eye, room2->transform().Position());
    currentRoom = to1 < to2 ? room1 : room2;
    if (currentRoom == oldRoom || !oldRoom) return;
    // Going from room 2 to 3 fills room 3 and leaves indexOldRoom at 2. Turning back makes
    // indexRoom 2 again, equal to indexOldRoom, so the fill is skipped; going on to 4 differs and
    // fills.
    const int previous = indexRoom;
    indexRoom += oldRoom->transform().Position().x > currentRoom->transform().Position().x ? -1 : 1;
    // The covers were read ahead when the spare room was moved here; any still on
    // their way go on as they land, while these shelves are still far off screen.
    if (indexRoom != indexOldRoom) currentRoom->Init(GetTotalLevelInRoom(indexRoom), false, covers);
    engine::Prefs::SetInt(PrefKeys::RoomIndex, indexRoom);
    indexOldRoom = previous;
    oldRoom = currentRoom;
}

void RoomGenerator::WatchEdges() {
    if (CheckDistanceMax() <= 0.0f) {
        if (!isMax) TriggerMax();
        isMax = true;
    } else {
        isMax = false;
    }
    if (CheckDistanceMin() <= 0.0f) {
        if (!isMin) TriggerMin();
        isMin = true;
    } else {
        isMin = false;
    }
}

}  // namespace bindery
