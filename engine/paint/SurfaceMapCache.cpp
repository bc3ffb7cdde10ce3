#include "engine/paint/SurfaceMapCache.h"

#include <cstdint>
#include <cstring>
#include <future>
#include <list>
#include <vector>

#include "engine/core/Background.h"

namespace engine::SurfaceMapCache {
namespace {

using Map = std::shared_ptr<const SurfaceMap>;

// What SurfaceMap::Build reads of a mesh.
struct Geometry {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> indices;
};

struct Entry {
    Geometry geometry;
    int width = 0, height = 0;
    std::shared_future<Map> map;  // ready, or being built by Prefetch
};

// Bit for bit: the vector types' == is approximate, and a map is only the same when
// every input is.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool Matches(const Entry& entry, const Mesh& mesh, const std::vector<std::uint32_t>& indices, int width, int height) {
    const Geometry& g = entry.geometry;
    return entry.width == width && entry.height == height && SameBytes(g.vertices, mesh.Vertices()) &&
           SameBytes(g.uv, mesh.Uv()) && SameBytes(g.normals, mesh.Normals()) && SameBytes(g.indices, indices);
}

std::list<Entry>& Entries() {
    static std::list<Entry> entries;  // most recently used first; at exit, waits for builds under way
    return entries;
}

// The cached entry for this geometry and size, moved to the front; nullptr when there is none.
Entry* Find(const Mesh& mesh, const std::vector<std::uint32_t>& indices, int width, int height) {
    std::list<Entry>& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!Matches(*it, mesh, indices, width, height)) continue;
        entries.splice(entries.begin(), entries, it);
        return &entries.front();
    }
    return nullptr;
}

void Add(const Mesh& mesh, std::vector<std::uint32_t> indices, int width, int height, std::shared_future<Map> map) {
    std::list<Entry>& entries = Entries();
    entries.push_front({{mesh.Vertices(), mesh.Normals(), mesh.Uv(), std::move(indices)}, width, height, std::move(map)});
    if (entries.size() > size_t(kKept)) entries.pop_back();
}

}  // namespace

std::shared_ptr<const SurfaceMap> Get(const Mesh& mesh, int width, int height) {
    if (width < 1 || height < 1) return SurfaceMap::Build(mesh, width, height);
    std::vector<std::uint32_t> indices = mesh.Triangles();
    if (Entry* entry = Find(mesh, indices, width, height)) return entry->map.get();
    std::promise<Map> built;
    built.set_value(SurfaceMap::Build(mesh, width, height));
    Add(mesh, std::move(indices), width, height, built.get_future().share());
    return Entries().front().map.get();
}

void Prefetch(const Mesh& mesh, int width, int height) {
    if (width < 1 || height < 1) return;
    std::vector<std::uint32_t> indices = mesh.Triangles();
    if (Find(mesh, indices, width, height)) return;
    std::future<Map> building =
        RunAheadOfNeed([copy = Mesh(mesh), width, height] { return SurfaceMap::Build(copy, width, height); });
    if (!building.valid()) return;  // no thread to be had: Get builds it when it is wanted
    Add(mesh, std::move(indices), width, height, building.share());
}

}  // namespace engine::SurfaceMapCache
