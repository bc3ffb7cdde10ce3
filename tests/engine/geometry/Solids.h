#pragma once
// What a closed triangle mesh must keep through a boolean: every edge shared by exactly
// two triangles running opposite ways (corners at one place taken as one), and its
// enclosed volume.
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

namespace engine::test {

// Directed edges that have no partner running the other way, or that occur twice; 0 for
// a closed, consistently wound mesh.
inline int OpenEdges(const Mesh& mesh) {
    std::map<std::tuple<float, float, float>, int> weld;
    std::vector<int> id;
    for (const Vector3& v : mesh.Vertices()) id.push_back(weld.try_emplace({v.x, v.y, v.z}, int(weld.size())).first->second);
    std::map<std::pair<int, int>, int> directed;
    const auto indices = mesh.Triangles();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++directed[{id[indices[i + k]], id[indices[i + (k + 1) % 3]]}];
    int open = 0;
    for (const auto& [edge, count] : directed) {
        auto back = directed.find({edge.second, edge.first});
        if (count != 1 || back == directed.end() || back->second != 1) ++open;
    }
    return open;
}

// Enclosed volume, positive for outward-facing triangles (front = clockwise seen from outside).
inline double Volume(const Mesh& mesh) {
    const auto indices = mesh.Triangles();
    const auto& v = mesh.Vertices();
    double sum = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 &a = v[indices[i]], &b = v[indices[i + 1]], &c = v[indices[i + 2]];
        sum += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) - double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
               double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    return sum / 6.0;
}

}  // namespace engine::test
