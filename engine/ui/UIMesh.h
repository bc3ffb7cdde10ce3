#pragma once
// Geometry a graphic hands to the UI batcher: triangles in the graphic's local space,
// grouped into parts that each use one texture (none: plain colour).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UIMesh {
    struct Part {
        std::shared_ptr<Texture> texture;
        std::vector<UIVertex> vertices;
        std::vector<std::uint32_t> indices;  // three per triangle, into vertices
    };
    std::vector<Part> parts;

    // The part that new geometry with this texture goes to: the last one when it
    // uses the same texture, else a new one (draw order is kept).
    Part& PartFor(const std::shared_ptr<Texture>& texture);
    // An axis-aligned quad: the rect in local space shows the uv rect.
    void AddQuad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, const Color& color);
    // A convex polygon as a fan from its first corner.
    void AddPolygon(const std::shared_ptr<Texture>& texture, const std::vector<UIVertex>& corners);
    void Clear() { parts.clear(); }
};

}  // namespace engine
