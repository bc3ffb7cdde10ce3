#pragma once
// A gallery as the hub authors one, without the art: two room objects of 14 shelf
// points, 80 units apart, sharing a book template of two models; the hub camera with
// its swipe bounds of one room; the generator over a table of levels.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/camera/CameraRemote.h"
#include "game/hub/DemoBook.h"
#include "game/hub/RoomGenerator.h"
#include "tests/game/hub/HubFixture.h"

namespace bindery::test {

class GalleryFixture : public HubFixture {
protected:
    static constexpr int kReach = 28;  // the camera's authored bounds: [-28, 28]
    static constexpr float kEye = -27.0f;

    engine::GameObject& BookTemplate() {
        engine::GameObject& holder = engine::CreateGameObject("Templates");
        engine::GameObject& book = engine::CreateGameObject("Book", holder.transform());
        DemoBook& look = book.AddComponent<DemoBook>();
        auto model = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& m = engine::CreateGameObject(name, book.transform());
            engine::GameObject& cover = engine::CreateGameObject("Cover", m.transform());
            cover.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
            return m;
        };
        engine::GameObject& punch = model("Spring Book");
        engine::GameObject& sew = model("Sewn Book");
        engine::GameObject& thread = engine::CreateGameObject("Thread", sew.transform());
        thread.AddComponent<engine::MeshRenderer>().SetSharedMaterial(threadOfTemplate);
        look.punchBook = punch;
        look.sewBook = sew;
        look.rendererPunch = punch.transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>();
        look.rendererSew = sew.transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>();
        look.renderers = {engine::Ref<engine::Renderer>(thread.GetComponent<engine::Renderer>())};
        holder.SetActive(false);
        return book;
    }

    Room& MakeRoom(const char* name, float x, engine::GameObject& book) {
        engine::GameObject& root = engine::CreateGameObject(name);
        root.transform().SetPosition({x, 0, 0});
        Room& room = root.AddComponent<Room>();
        for (int k = 0; k < Room::Capacity; ++k) {
            engine::GameObject& point = engine::CreateGameObject("Point", root.transform());
            point.transform().SetLocalPosition({-13.0f + 2.0f * k, 2, 6});
            room.wps.emplace_back(point.transform());
        }
        engine::GameObject& right = engine::CreateGameObject("Right", root.transform());
        right.transform().SetLocalPosition({80, 0, 0});
        engine::GameObject& left = engine::CreateGameObject("Left", root.transform());
        left.transform().SetLocalPosition({-80, 0, 0});
        room.right = right.transform();
        room.left = left.transform();
        room.book = book;
        room.particleSystem = &engine::CreateGameObject("Burst", root.transform()).AddComponent<engine::ParticleSystem>();
        room.particleSystem->Stop(true, true);  // the room plays it for the newest book
        return room;
    }

    // The hub as it opens: the camera at x = 0 in front of room A, room B to its right.
    RoomGenerator& Open(std::shared_ptr<LevelTable> levels) {
        table = levels;
        engine::GameObject& eye = engine::CreateGameObject("Hub Camera");
        eye.transform().SetPosition({0, 3, kEye});
        camera = &eye.AddComponent<engine::Camera>();
        remote = &eye.AddComponent<CameraRemote>();
        remote->min = -kReach;
        remote->max = kReach;
        engine::GameObject& book = BookTemplate();
        roomA = &MakeRoom("Room A", 0, book);
        roomB = &MakeRoom("Room B", 80, book);
        // Wired asleep and woken, as a scene build wakes it.
        engine::GameObject& holder = engine::CreateGameObject("Gallery");
        holder.SetActive(false);
        RoomGenerator& gallery = holder.AddComponent<RoomGenerator>();
        gallery.room1 = roomA;
        gallery.room2 = roomB;
        gallery.currentRoom = roomA;
        gallery.cam = camera;
        gallery.cameraRemote = remote;
        gallery.levelTable = table;
        generator = &gallery;
        holder.SetActive(true);  // it opens
        Frames();
        return gallery;
    }

    // Glides the camera to x a few units a frame, as a swipe would.
    void CameraTo(float x) {
        for (;;) {
            const float now = remote->transform().Position().x;
            if (std::abs(now - x) < 1e-3f) break;
            const float step = std::clamp(x - now, -3.0f, 3.0f);
            remote->transform().SetPosition({now + step, 3, kEye});
            Frames();
        }
    }

    static int Books(const Room& room) {
        int count = 0;
        for (const auto& book : room.pool) count += book ? 1 : 0;
        return count;
    }
    static int BookObjectsInWorld() {
        return static_cast<int>(engine::World::Current().FindObjectsOfType<DemoBook>().size());
    }

    std::shared_ptr<engine::Material> threadOfTemplate = std::make_shared<engine::Material>();
    std::shared_ptr<LevelTable> table;
    engine::Camera* camera = nullptr;
    CameraRemote* remote = nullptr;
    Room* roomA = nullptr;
    Room* roomB = nullptr;
    RoomGenerator* generator = nullptr;
};

}  // namespace bindery::test
