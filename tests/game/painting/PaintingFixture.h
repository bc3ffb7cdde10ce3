#pragma once
// A flat cover facing up at y = 0 (2 x 2 units, a 128² paintable texture, a mesh collider
// on the "Paint" layer) in the UI-ready world of the UI-kit tests, with helpers to read
// the texel under a point and to make solid pictures.
#include <gtest/gtest.h>

#include <memory>

#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshKit.h"
#include "engine/render/Texture.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {

inline constexpr engine::Color32 kWhite{255, 255, 255, 255};

class PaintingFixture : public WorldFixture {
protected:
    static constexpr int kTexels = 128;

    PaintingFixture() {
        engine::Layers::ResetUserLayers();
        paintLayer = engine::Layers::Register("Paint");
        engine::GameObject& go = world.CreateGameObject("Cover");
        go.layer = paintLayer;
        go.transform().SetEulerAngles({90, 0, 0});  // the quad's face turned up
        auto mesh = std::make_shared<engine::Mesh>(engine::MeshKit::Quad({2, 2}));
        cover = &go.AddComponent<engine::PaintableTexture>();
        cover->width = cover->height = kTexels;
        cover->mesh = mesh;
        go.AddComponent<engine::MeshCollider>().sharedMesh = mesh;
    }
    ~PaintingFixture() override { engine::Layers::ResetUserLayers(); }

    // The painted texel of the cover under the world point (x, z).
    engine::Color32 PaintedAt(float x, float z) {
        engine::RaycastHit hit;
        EXPECT_TRUE(engine::Physics::Raycast(engine::Ray({x, 5, z}, engine::Vector3::down), hit, 10.0f,
                                             engine::LayerMask::Layer(paintLayer)))
            << "nothing under " << x << ", " << z;
        const int tx = std::min(kTexels - 1, int(hit.textureCoord.x * kTexels));
        const int ty = std::min(kTexels - 1, int(hit.textureCoord.y * kTexels));
        return cover->BasePixels()[size_t(ty) * kTexels + size_t(tx)];
    }

    static std::shared_ptr<engine::Texture> Solid(const engine::Color& color, int size = 4) {
        auto texture = std::make_shared<engine::Texture>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) texture->SetPixel(x, y, color);
        return texture;
    }

    int paintLayer = -1;
    engine::PaintableTexture* cover = nullptr;
};

}  // namespace bindery::test
