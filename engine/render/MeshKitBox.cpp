// Boxes (sharp and rounded) and the quad.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"

namespace engine::MeshKit {
namespace {

// A box face seen from outside: its outward normal and the directions of u and v.
struct Face {
    Vector3 normal, u, v;
};

// Order: -X, -Z, +X, +Z (the unwrap's middle row), then +Y and -Y.
constexpr std::array<Face, 6> kFaces{{
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
}};

float Along(const Vector3& axis, const Vector3& half) {
    return std::abs(Vector3::Dot(axis, half));
}

// Each face's cell in the cross-shaped unwrap, in units of the box's own size.
std::array<Rect, 6> UnwrapCells(const Vector3& size) {
    const float x = size.x, y = size.y, z = size.z;
    std::array<Rect, 6> cells{{
        {0, z, z, y},
        {z, z, x, y},
        {z + x, z, z, y},
        {2 * z + x, z, x, y},
        {z, z + y, x, z},
        {z, 0, x, z},
    }};
    const float scale = 1.0f / std::max(2 * (x + z), y + 2 * z);
    for (Rect& c : cells) c = {c.x * scale, c.y * scale, c.width * scale, c.height * scale};
    return cells;
}

// Grid lines across one face along an axis of half-length h: the two bevels take
// segments steps each, spaced so that the bevel's angle grows evenly (each face holds
// the 45° half of the bevel next to it).
std::vector<float> Lines(float h, float radius, int segments) {
    if (radius <= 0.0f) return {-h, h};
    std::vector<float> bevel;
    for (int k = 0; k <= segments; ++k) {
        const float angle = 0.25f * Mathf::PI * static_cast<float>(k) / static_cast<float>(segments);
        bevel.push_back(h - radius + radius * std::tan(angle));
    }
    std::vector<float> lines;
    for (auto it = bevel.rbegin(); it != bevel.rend(); ++it) lines.push_back(-*it);
    for (float c : bevel)
        if (c > lines.back() + 1e-6f) lines.push_back(c);
    return lines;
}

}  // namespace

Mesh RoundedBox(const Vector3& size, float radius, int segments, BoxUv uv) {
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) return Refuse("RoundedBox", "size must be positive");
    const Vector3 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    const Vector3 inner = half - Vector3::one * radius;
    const auto cells = UnwrapCells(size);

    MeshBuilder builder;
    for (size_t f = 0; f < kFaces.size(); ++f) {
        const Face& face = kFaces[f];
        const float hu = Along(face.u, half), hv = Along(face.v, half), hn = Along(face.normal, half);
        const std::vector<float> us = Lines(hu, radius, segments), vs = Lines(hv, radius, segments);
        const std::uint32_t first = builder.Count();
        for (float cv : vs) {
            for (float cu : us) {
                const Vector3 onBox = face.normal * hn + face.u * cu + face.v * cv;
                // The point of the shrunken box nearest to the grid point; the rounded
                // surface lies radius away from it.
                const Vector3 core{std::clamp(onBox.x, -inner.x, inner.x), std::clamp(onBox.y, -inner.y, inner.y),
                                   std::clamp(onBox.z, -inner.z, inner.z)};
                const Vector3 normal = radius > 0.0f ? (onBox - core).Normalized() : face.normal;
                const Vector3 position = radius > 0.0f ? core + normal * radius : onBox;
                Vector2 st{(cu + hu) / (2 * hu), (cv + hv) / (2 * hv)};
                if (uv == BoxUv::Unwrap) st = cells[f].NormalizedToPoint(st);
                builder.Add(position, normal, st);
            }
        }
        builder.Grid(first, static_cast<int>(us.size()) - 1, static_cast<int>(vs.size()) - 1);
    }
    return builder.Build(radius > 0.0f ? "RoundedBox" : "Box");
}

Mesh Box(const Vector3& size, BoxUv uv) { return RoundedBox(size, 0.0f, 1, uv); }

Rect UnwrapTop(const Vector3& size) { return UnwrapCells(size)[4]; }

Mesh Quad(const Vector2& size) {
    if (!(size.x > 0.0f && size.y > 0.0f)) return Refuse("Quad", "size must be positive");
    const float x = size.x * 0.5f, y = size.y * 0.5f;
    const Vector3 normal = Vector3::back;
    MeshBuilder builder;
    const std::uint32_t bl = builder.Add({-x, -y, 0}, normal, {0, 0});
    const std::uint32_t tl = builder.Add({-x, y, 0}, normal, {0, 1});
    const std::uint32_t tr = builder.Add({x, y, 0}, normal, {1, 1});
    const std::uint32_t br = builder.Add({x, -y, 0}, normal, {1, 0});
    builder.Triangle(bl, tl, tr);
    builder.Triangle(bl, tr, br);
    return builder.Build("Quad");
}

}  // namespace engine::MeshKit
