#pragma once
// A bounding-volume tree over the triangles of a mesh, in the mesh's own space: the
// nearest triangle along a ray, and the triangles whose boxes touch a box.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class TriangleBvh {
public:
    struct Triangle {
        Vector3 a, b, c;
        int index;  // position in the index list given to the constructor, / 3
    };
    struct Hit {
        const Triangle* triangle = nullptr;
        float distance = 0.0f;
        float u = 0.0f, v = 0.0f;  // barycentric weights of b and c
    };

    TriangleBvh() = default;
    // Three indices per triangle; a triangle with an index out of range is left out.
    TriangleBvh(std::span<const Vector3> positions, std::span<const std::uint32_t> indices);

    bool Empty() const { return triangles.empty(); }
    const std::vector<Triangle>& Triangles() const { return triangles; }

    // Distances are in units of the direction's length, so a ray brought into this
    // space by an affine map keeps the distances of the space it came from.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit) const;

    // visit(const Triangle&) for each triangle whose box touches [min, max].
    template <class Visit>
    void Query(const Vector3& min, const Vector3& max, Visit&& visit) const {
        if (nodes.empty()) return;
        int stack[64];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& node = nodes[stack[--top]];
            if (!Overlaps(node.min, node.max, min, max)) continue;
            if (node.count > 0) {
                for (int i = node.first; i < node.first + node.count; ++i) visit(triangles[i]);
            } else {
                stack[top++] = node.first;
                stack[top++] = node.first + 1;
            }
        }
    }

private:
    struct Node {
        Vector3 min, max;
        int first = 0;  // leaf: first triangle; inner: first of the two children
        int count = 0;  // leaf: triangle count; inner: 0
    };

    static bool Overlaps(const Vector3& aMin, const Vector3& aMax, const Vector3& bMin, const Vector3& bMax) {
        return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y &&
               aMin.z <= bMax.z && aMax.z >= bMin.z;
    }
    void Build(int node, int first, int count, int depth);

    std::vector<Triangle> triangles;
    std::vector<Node> nodes;
};

}  // namespace engine
