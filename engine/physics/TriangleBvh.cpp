/*
 * Builds a binary tree of boxes by splitting the triangles at the median, and walks it with an
 * explicit stack to find the nearest one along a ray. Inner nodes hold the index of the first of
 * two adjacent children, leaves a range of the triangle array. Building reorders that array, so
 * each triangle carries its source index. A hit points into the array, so the tree must outlive
 * it.
 */
#include "engine/physics/TriangleBvh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Shapes.h"

namespace engine {

namespace {

constexpr int kLeafSize = 4;
// Deep enough for any mesh we build; the query stacks hold two entries per level.
constexpr int kMaxDepth = 30;

Vector3 Centroid(const TriangleBvh::Triangle& t) { return (t.a + t.b + t.c) / 3.0f; }

bool RayBox(const Vector3& origin, const Vector3& inverse, const Vector3& min, const Vector3& max, float limit) {
    // Starting at 0 drops boxes behind the origin and accepts an origin inside one.
    float tMin = 0.0f, tMax = limit;
    for (int i = 0; i < 3; ++i) {
        float t1 = (min[i] - origin[i]) * inverse[i];
        float t2 = (max[i] - origin[i]) * inverse[i];
        // NaN arises from zero times infinity, when the direction has no component on this axis
        // and the origin lies exactly on a face.
        if (std::isnan(t1) || std::isnan(t2)) {  // parallel ray on the slab's boundary
            if (origin[i] < min[i] || origin[i] > max[i]) return false;
            continue;
        }
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    return true;
}

}  // namespace

TriangleBvh::TriangleBvh(std::span<const Vector3> positions, std::span<const std::uint32_t> indices) {
    int skipped = 0;
    triangles.reserve(indices.size() / 3);
    // One or two leftover indices at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) {
            ++skipped;
            continue;
        }
        // The index counts skipped triangles too: if the second of three is left out, the third
        // still gets 2.
        triangles.push_back({positions[a], positions[b], positions[c], int(i / 3)});
    }
    if (skipped > 0)
        LogWarning("TriangleBvh: left out " + std::to_string(skipped) + " triangles with indices out of range");
    if (triangles.empty()) return;
    nodes.reserve(2 * triangles.size() / kLeafSize + 1);
    nodes.emplace_back();
    Build(0, 0, int(triangles.size()), 0);
}

// Needs at least one triangle, as the bounds start from the first.
void TriangleBvh::Build(int nodeIndex, int first, int count, int depth) {
    Vector3 min = triangles[first].a, max = min;
    Vector3 centroidMin = Centroid(triangles[first]), centroidMax = centroidMin;
    for (int i = first; i < first + count; ++i) {
        const Triangle& t = triangles[i];
        for (const Vector3& p : {t.a, t.b, t.c}) {
            min = Vector3::Min(min, p);
            max = Vector3::Max(max, p);
        }
        Vector3 c = Centroid(t);
        centroidMin = Vector3::Min(centroidMin, c);
        centroidMax = Vector3::Max(centroidMax, c);
    }
    // Nodes are reached by index, never by a held reference, because adding children can move the
    // array. The reserve is only an estimate: ten triangles split into leaves of 2, 3, 2 and 3,
    // making 7 nodes where 6 were reserved.
    nodes[nodeIndex].min = min;
    nodes[nodeIndex].max = max;
    if (count <= kLeafSize || depth >= kMaxDepth) {
        nodes[nodeIndex].first = first;
        nodes[nodeIndex].count = count;
        return;
    }
    // Median split along the widest spread of the centroids.
    Vector3 spread = centroidMax - centroidMin;
    int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    // Splitting by count leaves neither half empty, even when all centroids coincide.
    int half = count / 2;
    std::nth_element(triangles.begin() + first, triangles.begin() + first + half, triangles.begin() + first + count,
                     [axis](const Triangle& l, const Triangle& r) { return Centroid(l)[axis] < Centroid(r)[axis]; });
    int children = int(nodes.size());
    nodes[nodeIndex].first = children;
    nodes[nodeIndex].count = 0;
    // Both children are added before either recursion, since the second is found at first + 1.
    nodes.emplace_back();
    nodes.emplace_back();
    Build(children, first, half, depth + 1);
    Build(children + 1, first + half, count - half, depth + 1);
}

bool TriangleBvh::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Hit& hit) const {
    if (nodes.empty()) return false;
    // A zero component becomes infinity, which RayBox relies on for rays parallel to a slab.
    Vector3 inverse(1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z);
    float best = maxDistance;
    bool found = false;
    // Each inner node pops one entry and pushes two, so depth 30 needs at most 31 entries. The
    // fixed stack in Query depends on kMaxDepth too.
    int stack[2 * kMaxDepth + 2];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes[stack[--top]];
        if (!RayBox(origin, inverse, node.min, node.max, best)) continue;
        if (node.count == 0) {
            stack[top++] = node.first;
            stack[top++] = node.first + 1;
            continue;
        }
        for (int i = node.first; i < node.first + node.count; ++i) {
            const Triangle& t = triangles[i];
            float distance, u, v;
            // Passing best as the limit discards farther triangles, while equal distances still
            // come through for the tie rule.
            if (!shapes::RayTriangle(origin, direction, t.a, t.b, t.c, best, distance, u, v)) continue;
            // Equal distances (a shared edge) go to the lower index, whatever the tree's order.
            if (found && distance == best && t.index > hit.triangle->index) continue;
            best = distance;
            hit = {&t, distance, u, v};
            found = true;
        }
    }
    return found;
}

}  // namespace engine
