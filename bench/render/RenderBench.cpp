// Off-screen drawing cost on this machine's GL (llvmpipe here): a phone-sized frame of
// ~200 lit props, and the painter's per-frame texture upload.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 720, kHeight = 1280;

// A phone-sized off-screen device, or none with the bench marked skipped.
std::unique_ptr<Device> OffScreenDevice(benchmark::State& state) {
    auto device = CreateHeadlessDevice(kWidth, kHeight);
    if (!device) state.SkipWithError("no off-screen OpenGL");
    return device;
}

// A grid of pastel props in front of a camera, with a sun.
struct PropScene {
    explicit PropScene(int count) {
        auto& eye = world.CreateGameObject("Main Camera");
        eye.transform().SetPosition({0, 6, -14});
        eye.transform().LookAt({0, 0, 0});
        camera = &eye.AddComponent<Camera>();
        camera->targetTexture = std::make_shared<RenderTexture>(kWidth, kHeight);
        world.CreateGameObject("Sun").AddComponent<Light>().transform().SetEulerAngles({50, -30, 0});

        const std::vector<std::shared_ptr<Mesh>> meshes{
            std::make_shared<Mesh>(MeshKit::RoundedBox({1, 0.2f, 1.4f}, 0.05f, 4)),
            std::make_shared<Mesh>(MeshKit::Sphere(0.5f)),
            std::make_shared<Mesh>(MeshKit::Cylinder(0.3f, 1.0f)),
            std::make_shared<Mesh>(MeshKit::Capsule(0.25f, 1.0f)),
            std::make_shared<Mesh>(MeshKit::Helix(0.3f, 0.08f, 8, 0.02f)),
        };
        const std::vector<Color> pastels{{1.0f, 0.8f, 0.85f}, {0.75f, 0.9f, 1.0f}, {0.8f, 1.0f, 0.8f},
                                         {1.0f, 0.95f, 0.7f}, {0.9f, 0.8f, 1.0f}};
        for (int i = 0; i < count; ++i) {
            auto& prop = world.CreateGameObject("Prop");
            prop.transform().SetPosition({static_cast<float>(i % 20) - 9.5f, 0, static_cast<float>(i / 20) * 1.5f - 6});
            prop.AddComponent<MeshFilter>().SetSharedMesh(meshes[static_cast<size_t>(i) % meshes.size()]);
            prop.AddComponent<MeshRenderer>().SetSharedMaterial(
                std::make_shared<Material>(ShaderKind::Lit, pastels[static_cast<size_t>(i) % pastels.size()]));
            props.push_back(&prop.transform());
        }
    }

    World world;
    Camera* camera = nullptr;
    std::vector<Transform*> props;
};

// A notebook whose cover is a 1024² texture, and a 128² stamp that lands somewhere new
// on it each frame.
struct CoverScene : PropScene {
    CoverScene() : PropScene(0) {
        auto& book = world.CreateGameObject("Notebook");
        book.AddComponent<MeshFilter>().SetSharedMesh(
            std::make_shared<Mesh>(MeshKit::RoundedBox({6, 0.3f, 8}, 0.1f, 4)));
        auto material = std::make_shared<Material>(ShaderKind::Lit);
        material->mainTexture = cover;
        book.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    }
    void Stamp(int frame) {
        const int x = (frame * 37) % (1024 - 128), y = (frame * 53) % (1024 - 128);
        cover->UpdateRect(x, y, 128, 128, stamp.data());
    }

    std::shared_ptr<Texture> cover = std::make_shared<Texture>(1024, 1024);
    std::vector<Color32> stamp = std::vector<Color32>(128 * 128, Color32{200, 120, 160, 255});
};

void BM_Render200LitMeshes(benchmark::State& state) {
    auto device = OffScreenDevice(state);
    if (!device) return;
    PropScene scene(200);
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 1.0f;
        for (Transform* t : scene.props) t->SetEulerAngles({0, angle, 0});
        scene.camera->Render();
        device->Finish();
    }
    state.SetLabel(device->Description());
}
BENCHMARK(BM_Render200LitMeshes)->Iterations(300)->Unit(benchmark::kMillisecond);

// The cover painter's frame: a 128² stamp written into the 1024² cover texture, then
// the cover drawn (which uploads the changed rectangle).
void BM_PaintStampUpload(benchmark::State& state) {
    auto device = OffScreenDevice(state);
    if (!device) return;
    CoverScene scene;
    int frame = 0;
    for (auto _ : state) {
        scene.Stamp(frame);
        scene.camera->Render();
        device->Finish();
        ++frame;
    }
}
BENCHMARK(BM_PaintStampUpload)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A dirty 128² rectangle of the 1024² cover uploaded, with the frame that drew the cover
// still being drawn (as in play, one frame in flight) or with the GPU idle.
void PaintUpload(benchmark::State& state, bool idle) {
    auto device = OffScreenDevice(state);
    if (!device) return;
    CoverScene scene;
    int frame = 0;
    double uploadMs = 0;
    for (auto _ : state) {
        scene.Stamp(frame);
        if (idle) device->Finish();
        const auto begin = std::chrono::steady_clock::now();
        scene.cover->Apply();
        uploadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        scene.camera->Render();
        device->EndFrame();
        ++frame;
    }
    state.counters["upload_ms"] = uploadMs / static_cast<double>(state.iterations());
}

void BM_CoverUploadWhileDrawn(benchmark::State& state) { PaintUpload(state, false); }
void BM_CoverUploadIdle(benchmark::State& state) { PaintUpload(state, true); }
BENCHMARK(BM_CoverUploadWhileDrawn)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoverUploadIdle)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The shading cost of a screen covered by lit surfaces, as the hub's walls and floor
// cover it: one box filling the view, drawn over itself a few times.
void BM_RenderFullScreenLit(benchmark::State& state) {
    auto device = OffScreenDevice(state);
    if (!device) return;
    PropScene scene(0);
    scene.camera->transform().SetPosition({0, 0, -3});
    scene.camera->transform().LookAt({0, 0, 0});
    auto box = std::make_shared<Mesh>(MeshKit::Box({30, 30, 1}));
    for (int i = 0; i < 4; ++i) {
        auto& wall = scene.world.CreateGameObject("Wall");
        wall.transform().SetPosition({0, 0, static_cast<float>(i)});
        wall.AddComponent<MeshFilter>().SetSharedMesh(box);
        wall.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit, Color(1.0f, 0.85f, 0.9f)));
    }
    for (auto _ : state) {
        scene.camera->Render();
        device->Finish();
    }
    state.SetLabel(device->Description());
}
BENCHMARK(BM_RenderFullScreenLit)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
