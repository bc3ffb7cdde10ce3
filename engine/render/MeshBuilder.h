#pragma once
// Accumulates vertices and triangles for the mesh kit (internal to it).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine::MeshKit {

class MeshBuilder {
public:
    std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& uv);

    // Clockwise seen from the front. Triangles with two corners at one place (poles,
    // fully rounded edges) are left out.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Wound so that its face normal points along towards.
    void TriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& towards);
    // (columns + 1) x (rows + 1) vertices added row by row from first; seen from the
    // front, column index grows to the right and row index upwards.
    void Grid(std::uint32_t first, int columns, int rows);

    std::uint32_t Count() const { return static_cast<std::uint32_t>(positions.size()); }
    Mesh Build(std::string name);

private:
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
};

// A profile point of a surface of revolution about Y: its distance from the axis, its
// height, its normal in the (radial, y) plane and its v coordinate.
struct ProfilePoint {
    float radius;
    float y;
    Vector2 normal;
    float v;
};

// Revolves profile (listed bottom to top) about Y with sides steps.
void Lathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int sides);

// Logs why a kit shape came out empty and returns the empty mesh.
Mesh Refuse(const std::string& shape, const std::string& why);

}  // namespace engine::MeshKit
