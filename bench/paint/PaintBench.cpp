// The painter on the notebook cover (1.4 x 0.1 x 2, 1024² texels): a spray stamp (also
// through a stencil mask), a sticker stamp, copying the painted texture and the colour
// count, each beside a memcpy of the 4 MB image so the figures read against the
// machine's memory speed.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/PaintDecal.h"
#include "engine/paint/PaintMask.h"
#include "engine/paint/PaintSphere.h"
#include "engine/render/MeshKit.h"

namespace engine {
namespace {

constexpr int kSize = 1024;

std::shared_ptr<const Mesh> CoverMesh() {
    static auto mesh =
        std::make_shared<Mesh>(MeshKit::RoundedBox({1.4f, 0.1f, 2.0f}, 0.03f, 4, MeshKit::BoxUv::Unwrap));
    return mesh;
}

// One world for the whole run.
World& BenchWorld() {
    static World world;
    return world;
}

// One painted cover for the whole run, its surface map built up front.
PaintableTexture& Cover() {
    static PaintableTexture* cover = [] {
        auto& paintable = BenchWorld().CreateGameObject("Cover").AddComponent<PaintableTexture>();
        paintable.width = paintable.height = kSize;
        paintable.mesh = CoverMesh();
        paintable.Surface();
        paintable.Pixels();
        return &paintable;
    }();
    return *cover;
}

// Stamp positions spread over the top of the cover, as a spray stroke would visit.
std::vector<Vector3> Stroke() {
    std::vector<Vector3> points;
    for (int i = 0; i < 64; ++i) points.push_back({-0.6f + 1.2f * float(i % 8) / 7.0f, 0.05f, -0.9f + 1.8f * float(i / 8) / 7.0f});
    return points;
}

void BM_MemcpyImage(benchmark::State& state) {
    std::vector<Color32> from(size_t(kSize) * kSize, Color32{255, 255, 255, 255}), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(Color32));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(from.size() * sizeof(Color32)));
}
BENCHMARK(BM_MemcpyImage);

void BM_SurfaceMapBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SurfaceMap::Build(*CoverMesh(), kSize, kSize));
}
BENCHMARK(BM_SurfaceMapBuild)->Unit(benchmark::kMillisecond);

// One stamp per iteration, at the stroke's points in turn.
void StampAlongStroke(benchmark::State& state, const PaintSphere& sphere) {
    PaintableTexture& cover = Cover();
    const auto stroke = Stroke();
    size_t i = 0;
    for (auto _ : state) {
        sphere.Paint(cover, stroke[i++ % stroke.size()], Quaternion::identity, false);
        benchmark::ClobberMemory();
    }
    cover.TakeDirtyRect();
}

void BM_SphereStamp(benchmark::State& state) {
    PaintSphere sphere;
    sphere.radius = 0.08f;
    sphere.color = Color(0.9f, 0.4f, 0.5f, 1.0f);
    StampAlongStroke(state, sphere);
}
BENCHMARK(BM_SphereStamp)->Unit(benchmark::kMicrosecond);

// The spray through a stencil sheet: a mask picture with holes over the cover.
void BM_MaskedSphereStamp(benchmark::State& state) {
    auto& mask = BenchWorld().CreateGameObject("Mask").AddComponent<PaintMask>();
    mask.transform().SetEulerAngles({90, 0, 0});  // lying over the cover, looking down
    mask.stretch = {1.5f, 2.1f};
    auto holes = std::make_shared<Bitmap>(240, 336);
    for (size_t p = 0; p < holes->pixels.size(); p += 4) {
        const size_t x = p / 4 % 240, y = p / 4 / 240;
        holes->pixels[p] = holes->pixels[p + 1] = holes->pixels[p + 2] = 0;
        holes->pixels[p + 3] = ((x / 30 + y / 30) % 2) ? 255 : 0;  // a checker of openings
    }
    mask.texture = holes;
    PaintSphere sphere;
    sphere.radius = 0.08f;
    sphere.color = Color(0.2f, 0.6f, 0.9f, 1.0f);
    sphere.mask = &mask;
    StampAlongStroke(state, sphere);
}
BENCHMARK(BM_MaskedSphereStamp)->Unit(benchmark::kMicrosecond);

// A painted cover copied, as instantiating a stencil design copies its sheets.
void BM_CopyPaintedTexture(benchmark::State& state) {
    PaintableTexture& cover = Cover();
    for (auto _ : state) benchmark::DoNotOptimize(cover.Clone());
}
BENCHMARK(BM_CopyPaintedTexture)->Unit(benchmark::kMicrosecond);

void BM_DecalStamp(benchmark::State& state) {
    PaintableTexture& cover = Cover();
    auto sticker = std::make_shared<Bitmap>(256, 256);
    for (size_t p = 0; p < sticker->pixels.size(); p += 4) {
        sticker->pixels[p] = std::uint8_t(p / 4 % 256);
        sticker->pixels[p + 1] = 120;
        sticker->pixels[p + 2] = std::uint8_t(p / 1024 % 256);
        sticker->pixels[p + 3] = (p / 4 % 7) ? 255 : 0;
    }
    PaintDecal decal;
    decal.texture = sticker;
    decal.radius = 0.25f;  // a sticker half a cover wide
    const Quaternion down = Quaternion::LookRotation(Vector3::down);
    const auto stroke = Stroke();
    size_t i = 0;
    for (auto _ : state) {
        decal.Paint(cover, stroke[i++ % stroke.size()], down, false);
        benchmark::ClobberMemory();
    }
    cover.TakeDirtyRect();
}
BENCHMARK(BM_DecalStamp)->Unit(benchmark::kMicrosecond);

void BM_ColorCount(benchmark::State& state) {
    PaintableTexture& cover = Cover();
    const ColorCounter counter(Color(0.9f, 0.4f, 0.5f, 1.0f), 2);
    for (auto _ : state) benchmark::DoNotOptimize(counter.Count(cover.BasePixels()));
    state.SetBytesProcessed(state.iterations() * int64_t(cover.BasePixels().size() * sizeof(Color32)));
}
BENCHMARK(BM_ColorCount);

// The count the notebook makes: only the texels of the cover's top face.
void BM_ColorCountTopFace(benchmark::State& state) {
    PaintableTexture& cover = Cover();
    const SurfaceMap& map = *cover.Surface();
    std::vector<std::uint8_t> top(map.Texels().size(), 0);
    for (size_t i = 0; i < top.size(); ++i)
        top[i] = !map.Texels()[i].Empty() && !map.Texels()[i].padded && map.Texels()[i].Normal().y > 0.9f;
    const ColorCounter counter(Color(0.9f, 0.4f, 0.5f, 1.0f), 2);
    for (auto _ : state) benchmark::DoNotOptimize(counter.Count(cover.BasePixels(), top));
    state.SetBytesProcessed(state.iterations() * int64_t(cover.BasePixels().size() * sizeof(Color32)));
}
BENCHMARK(BM_ColorCountTopFace);

}  // namespace
}  // namespace engine
