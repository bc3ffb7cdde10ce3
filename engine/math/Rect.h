#pragma once
// A 2D rectangle: its lower-left corner (x, y) and its size.
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr float XMin() const { return width < 0.0f ? x + width : x; }
    constexpr float YMin() const { return height < 0.0f ? y + height : y; }
    constexpr float XMax() const { return width < 0.0f ? x : x + width; }
    constexpr float YMax() const { return height < 0.0f ? y : y + height; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Inclusive of the lower edges, exclusive of the upper ones, so tiled rects never share a point.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    // The point (u, v) of the rect, (0, 0) its min corner and (1, 1) its max one.
    constexpr Vector2 NormalizedToPoint(const Vector2& uv) const {
        return {XMin() + (XMax() - XMin()) * uv.x, YMin() + (YMax() - YMin()) * uv.y};
    }

    bool operator==(const Rect& o) const { return Position() == o.Position() && Size() == o.Size(); }
};

}  // namespace engine
