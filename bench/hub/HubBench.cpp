// The hub with a hundred finished books, as the hub scene builds its gallery (the two
// room objects and the book template of the content, the hub camera, the character and
// the decorations), each book's cover a 256 x 256 picture in the data folder:
//   BM_HubScrollEightRooms  the camera swiped from room 0 to room 7 and back, a few
//                           units a frame, frames paced at 60 a second as the game
//                           runs them; the CPU time of every frame (p50, p99, max) and
//                           of the frames that refilled a room
//   BM_RoomRefill           one room filled with 14 books, covers already loaded
//                           (warm, as the gallery's read-ahead leaves them) or read
//                           from their files inside the refill (cold, without it)
// The null device, and off-screen GL when the machine has it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <thread>

#include <unistd.h>

#include "content/prefabs/HubCharacter.h"
#include "content/prefabs/HubDecor.h"
#include "content/prefabs/HubRooms.h"
#include "engine/app/Application.h"
#include "engine/app/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Png.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/camera/CameraRemote.h"
#include "game/hub/RoomGenerator.h"
#include "game/levels/LevelManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBooks = 100;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// A data folder with a hundred finished books and their cover pictures.
class Shelves {
public:
    Shelves() : folder(std::filesystem::temp_directory_path() / ("bindery-hub-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::logging::SetStderr(false);
        engine::Application::persistentDataPath = folder.string();
        engine::Resources::SetRoot(BINDERY_ASSETS_DIR);
        engine::Prefs::Close();
        table = std::make_shared<bindery::LevelTable>();
        engine::Bitmap cover(256, 256);
        for (int i = 0; i < kBooks; ++i) {
            auto level = std::make_shared<bindery::Level>();
            level->id = "bench_" + std::to_string(i);
            level->material = "Materials/Thread Pink";
            level->SetIsDone(true);
            level->SetSlot(i);
            level->SetDoneType(i % 2 ? bindery::DoneType::Punch : bindery::DoneType::Sew);
            for (size_t p = 0; p < cover.pixels.size(); ++p) cover.pixels[p] = static_cast<std::uint8_t>((p * 7 + i * 31) % 251);
            engine::SavePng(folder / (level->id + "_book_texture.png"), cover);
            table->levels.push_back(level);
        }
    }
    ~Shelves() {
        engine::Prefs::Close();
        engine::Application::persistentDataPath.clear();
        std::filesystem::remove_all(folder);
    }
    void ForgetCovers() const {
        for (const auto& level : table->levels) level->bookTexture = nullptr;
    }

    std::filesystem::path folder;
    std::shared_ptr<bindery::LevelTable> table;
};

// The hub's gallery on a world of its own, camera at room 0.
struct Hub {
    explicit Hub(const Shelves& shelves, bool gl) {
        engine::Screen::width = 720;
        engine::Screen::height = 1280;
        engine::Tweens::KillAll();
        engine::Prefs::SetInt("room_index", 0);
        world.AddHook(engine::FramePhase::PostUpdate, [] { engine::Tweens::Update(1.0f / 60); });
        if (gl) world.AddHook(engine::FramePhase::Render, [this] { engine::RenderCameras(world); });
        world.RegisterScene("Hub", [&](engine::Scene& scene) {
            engine::GameObject& eye = scene.CreateGameObject("Main Camera");
            eye.tag = "MainCamera";
            eye.transform().SetPosition({0, 3, -27});
            eye.transform().LookAt({0, -0.4f, bindery::content::kWallZ});
            auto& camera = eye.AddComponent<engine::Camera>();
            camera.farClipPlane = 200;
            remote = &eye.AddComponent<bindery::CameraRemote>();
            remote->min = -28;
            remote->max = 28;
            engine::GameObject& book = bindery::content::BuildBookTemplate(scene);
            auto& a = bindery::content::BuildRoomObject(scene, "Room A", 0, {1, 0.9f, 0.92f, 1}, book);
            auto& b = bindery::content::BuildRoomObject(scene, "Room B", 80, {0.86f, 0.94f, 0.9f, 1}, book);
            gallery = &scene.CreateGameObject("Gallery").AddComponent<bindery::RoomGenerator>();
            gallery->room1 = a;
            gallery->room2 = b;
            gallery->currentRoom = a;
            gallery->cam = camera;
            gallery->cameraRemote = remote;
            gallery->levelTable = shelves.table;
            engine::GameObject& burst = scene.CreateGameObject("Decoration Burst");
            bindery::content::BuildDecorations(scene, bindery::content::HubBurst(burst));
            bindery::content::BuildCharacter(scene);
        });
        world.LoadScene("Hub");
        world.Frame(1.0f / 60);
    }
    ~Hub() { engine::Tweens::KillAll(); }

    engine::World world;
    bindery::CameraRemote* remote = nullptr;
    bindery::RoomGenerator* gallery = nullptr;
};

void ScrollEightRooms(benchmark::State& state, bool gl) {
    std::unique_ptr<engine::Device> device;
    if (gl && !(device = engine::CreateHeadlessDevice(720, 1280))) {
        state.SkipWithError("no off-screen GL here");
        return;
    }
    Shelves shelves;
    engine::FrameStats frames, refills;
    for (auto _ : state) {
        shelves.ForgetCovers();  // every pass is a first visit: covers come from their files
        Hub hub(shelves, gl);
        const float far = 80.0f * 7;
        for (float target : {far, 0.0f}) {
            float x = hub.remote->transform().Position().x;
            auto tick = Clock::now();
            while (std::abs(x - target) > 1e-3f) {
                tick += std::chrono::microseconds(16667);
                std::this_thread::sleep_until(tick);
                x += std::clamp(target - x, -2.5f, 2.5f);  // a brisk swipe: a room in half a second
                hub.remote->transform().SetPosition({x, 3, -27});
                const int room = hub.gallery->indexRoom;
                const auto begin = Clock::now();
                hub.world.Frame(1.0f / 60);
                if (device) device->Finish();
                const double ms = Ms(begin);
                frames.Add(ms);
                if (hub.gallery->indexRoom != room) refills.Add(ms);
            }
        }
    }
    state.counters["frame_p50_ms"] = frames.Percentile(50);
    state.counters["frame_p99_ms"] = frames.Percentile(99);
    state.counters["frame_max_ms"] = frames.Max();
    state.counters["refill_frame_p50_ms"] = refills.Percentile(50);
    state.counters["refill_frame_max_ms"] = refills.Max();
    state.counters["room_changes"] = refills.Count();
}

void BM_HubScrollEightRooms(benchmark::State& state) { ScrollEightRooms(state, false); }
void BM_HubScrollEightRoomsOffScreenGL(benchmark::State& state) { ScrollEightRooms(state, true); }

void RoomRefill(benchmark::State& state, bool cold) {
    Shelves shelves;
    Hub hub(shelves, false);
    bindery::Room& room = *hub.gallery->room2;
    int index = 1;
    engine::FrameStats refills;
    for (auto _ : state) {
        if (cold) shelves.ForgetCovers();
        const auto books = hub.gallery->GetTotalLevelInRoom(index);
        index = index % 7 + 1;
        const auto begin = Clock::now();
        room.Init(books, false);
        refills.Add(Ms(begin));
        state.PauseTiming();
        hub.world.Frame(1.0f / 60);  // the books of the fill before go
        state.ResumeTiming();
    }
    state.counters["refill_p50_ms"] = refills.Percentile(50);
    state.counters["refill_max_ms"] = refills.Max();
}

void BM_RoomRefillWarm(benchmark::State& state) { RoomRefill(state, false); }
void BM_RoomRefillCold(benchmark::State& state) { RoomRefill(state, true); }

}  // namespace

BENCHMARK(BM_HubScrollEightRooms)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_HubScrollEightRoomsOffScreenGL)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RoomRefillWarm)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_RoomRefillCold)->Unit(benchmark::kMillisecond)->Iterations(40);
