#pragma once
// The hub's gallery of rooms. However many books are finished, two room objects do
// the work: as the camera nears an edge of the room it is in, the spare room is moved
// next to it, and once the camera is closer to the spare room, that room is filled
// with the books of the gallery index it now stands for. Coming back into the room
// just left refills nothing: its object still shows the right books.
//
// Book j (in winning order, by slot) stands in room j / 14 at position j % 14. Room i
// stands (i - the index the hub opened on) x 80 units along x from where the opening
// room was authored; the hub camera's bounds are widened to reach rooms 0 ... maxRoom.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "game/core/camera/CameraRemote.h"
#include "game/hub/BookCovers.h"
#include "game/hub/Room.h"
#include "game/levels/LevelTable.h"

namespace bindery {

class RoomGenerator : public engine::Behaviour<RoomGenerator> {
public:
    static constexpr int RoomSpacing = 80;  // world units between rooms along x

    engine::Ref<Room> room1, room2;
    engine::Ref<engine::Camera> cam;     // its x decides which room is current
    int indexRoom = 0;                   // gallery index of the current room
    engine::Ref<Room> currentRoom;       // authored: the room object where the camera starts
    float min = -20.0f;                  // camera x at currentRoom x + min: spare room to the left
    float max = 20.0f;                   // camera x at currentRoom x + max: spare room to the right
    bool isUpdate = true;
    engine::Ref<Room> oldRoom;           // the room object the camera was in before
    std::shared_ptr<const LevelTable> levelTable;
    int maxWaypoint = Room::Capacity;    // books per room, for the last room's index
    int maxRoom = 0;                     // gallery index of the last room
    engine::Ref<CameraRemote> cameraRemote;
    int indexOldRoom = 0;                // gallery index of the room before the last switch
    bool isMax = false, isMin = false;   // the spare room moves once per edge crossing

    // Done levels with a slot, by slot (equal slots keep table order).
    std::vector<std::shared_ptr<Level>> GetLevelDone() const;
    // Up to 14 of them from position 14 x index.
    std::vector<std::shared_ptr<Level>> GetTotalLevelInRoom(int index) const;
    Room* GetNewRoom() const;  // the spare room object
    float CheckDistanceMax() const;
    float CheckDistanceMin() const;
    // The spare room to currentRoom.right (left), and the covers of the books it will
    // show read ahead.
    void TriggerMax();
    void TriggerMin();

    void Refs(engine::RefVisitor& visit) override { visit(room1, room2, cam, currentRoom, oldRoom, cameraRemote); }

protected:
    // Opens on the room of the stored index, or on the last room after a win, as the
    // hub scene wakes: before the scene is reported loaded and before anything starts.
    void Awake() override;
    void Update() override;

private:
    float CameraX() const;
    void SwitchRoomIfCrossed();
    void WatchEdges();

    BookCovers covers;
};

}  // namespace bindery
