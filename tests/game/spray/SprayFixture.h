#pragma once
// A spray can over a flat paintable surface, seen by an orthographic camera looking
// straight down: 192 screen pixels per world unit, world (0, 0, 0) at the screen's
// centre, +X to the right and +Z up the screen. The nozzle sprays straight down from
// the can, which hovers at y = 2 and starts at x = 1, so a press at the centre puts
// the paint point one unit right of the finger.
#include <memory>

#include "engine/core/Bitmap.h"
#include "engine/paint/Blend.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshKit.h"
#include "engine/render/NullDevice.h"
#include "game/play/GameState.h"
#include "game/tools/painting/spray/Spray.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {

class SprayFixture : public WorldFixture {
protected:
    static constexpr float PixelsPerUnit = 192.0f;
    static constexpr int TextureSize = 64;
    static constexpr float SurfaceSize = 8.0f;  // the surface spans -4..4 in x and z, past the screen

    SprayFixture() {
        GameState::CanPaint = true;
        TopDownCamera();

        engine::GameObject& surface = engine::CreateGameObject("Surface");
        surface.transform().SetEulerAngles({90, 0, 0});  // the quad faces up
        cover = &surface.AddComponent<engine::PaintableTexture>();
        cover->width = cover->height = TextureSize;
        cover->mesh = std::make_shared<engine::Mesh>(engine::MeshKit::Quad({SurfaceSize, SurfaceSize}));
        engine::GameObject& solid = engine::CreateGameObject("Surface Collider");
        solid.transform().SetPosition({0, -0.01f, 0});
        solid.AddComponent<engine::BoxCollider>().size = {SurfaceSize, 0.02f, SurfaceSize};

        engine::GameObject& can = engine::CreateGameObject("Spray Can");
        can.SetActive(false);  // wakes once its fields are set, as a scene build does
        can.transform().SetPosition({1, 2, 0});
        const engine::Ref<engine::Transform> at(&can.transform());
        engine::GameObject& nozzle = engine::CreateGameObject("Nozzle", at);
        nozzle.transform().SetLocalPosition({0, -0.1f, 0});
        engine::GameObject& end = engine::CreateGameObject("Spray End", at);
        end.transform().SetLocalPosition({0, -1.1f, 0});
        spray = &can.AddComponent<Spray>();
        spray->height = 2.0f;
        spray->min = {-3, 0, -3};
        spray->max = {3, 5, 3};
        spray->start = &nozzle.transform();
        spray->end = &end.transform();
        spray->sphere.radius = 0.5f;
        spray->sphere.color = HalfBlack;
        spray->layerMask = engine::LayerMask::Layer(engine::Layers::Default);
        spray->maskMatrix = engine::LayerMask::Layer(engine::Layers::Register("Box"));
        can.SetActive(true);
    }
    ~SprayFixture() override { GameState::CanPaint = false; }

    // Half-strength black: every stamp over a texel halves what is left of its white,
    // so the texel's red tells how many stamps it took.
    static constexpr engine::Color HalfBlack{0, 0, 0, 0.5f};

    static engine::Vector2 ScreenOf(float x, float z) {
        return {540.0f + x * PixelsPerUnit, 960.0f + z * PixelsPerUnit};
    }
    // Red of the texel under the world point (x, 0, z), as painted for good.
    int RedAt(float x, float z) {
        const int tx = static_cast<int>((x / SurfaceSize + 0.5f) * TextureSize);
        const int ty = static_cast<int>((z / SurfaceSize + 0.5f) * TextureSize);
        return cover->BasePixels()[size_t(ty * TextureSize + tx)].r;
    }
    // Red of a white texel after `stamps` half-black stamps.
    static int RedAfter(int stamps) {
        engine::Color32 texel{255, 255, 255, 255};
        for (int i = 0; i < stamps; ++i)
            engine::Blend::Over(texel, engine::Blend::Bytes(HalfBlack), engine::Blend::Coverage(HalfBlack.a));
        return texel.r;
    }

    engine::NullDevice device{1080, 1920};  // the camera's screen is the fixture's
    engine::PaintableTexture* cover = nullptr;
    Spray* spray = nullptr;
};

}  // namespace bindery::test
