#pragma once
// A world with paintable objects, and the helpers the painting tests share.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshKit.h"

namespace engine::test {

inline const Color32 kWhite{255, 255, 255, 255};

class PaintFixture : public ::testing::Test {
protected:
    PaintableTexture& Paintable(const char* name, std::shared_ptr<const Mesh> mesh, int size,
                                const Vector3& position = Vector3::zero, const Vector3& euler = Vector3::zero,
                                const Vector3& scale = Vector3::one) {
        GameObject& go = world.CreateGameObject(name);
        go.transform().SetPosition(position);
        go.transform().SetEulerAngles(euler);
        go.transform().SetLocalScale(scale);
        auto& paintable = go.AddComponent<PaintableTexture>();
        paintable.width = paintable.height = size;
        paintable.mesh = std::move(mesh);
        return paintable;
    }

    static std::shared_ptr<const Mesh> Quad(float size = 2.0f) {
        return std::make_shared<Mesh>(MeshKit::Quad({size, size}));
    }
    static std::shared_ptr<const Mesh> Cover() {
        return std::make_shared<Mesh>(MeshKit::RoundedBox({1.4f, 0.1f, 2.0f}, 0.03f, 3, MeshKit::BoxUv::Unwrap));
    }

    // The texel with this index, seen as a world point of the target.
    static Vector3 WorldPoint(PaintableTexture& target, size_t texel) {
        const SurfaceMap& map = *target.Surface();
        const int x = static_cast<int>(texel % static_cast<size_t>(map.Width()));
        const int y = static_cast<int>(texel / static_cast<size_t>(map.Width()));
        return target.transform().LocalToWorldMatrix().MultiplyPoint3x4(map.Position(map.Texels()[texel], x, y));
    }

    World world;
};

// A picture of one colour (top row first, as pictures are stored).
inline Bitmap Picture(int width, int height, Color32 fill) {
    Bitmap image(width, height);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = fill.r;
        image.pixels[i + 1] = fill.g;
        image.pixels[i + 2] = fill.b;
        image.pixels[i + 3] = fill.a;
    }
    return image;
}

// Indices of the texels that differ between two layers.
inline std::vector<size_t> Changed(const std::vector<Color32>& before, const std::vector<Color32>& after) {
    std::vector<size_t> changed;
    for (size_t i = 0; i < after.size(); ++i)
        if (!(before[i] == after[i])) changed.push_back(i);
    return changed;
}

}  // namespace engine::test
