#pragma once
// Surface maps shared by every paintable texture of the run. Each level load makes the
// notebook anew with the very same cover mesh, and both cover layers paint it; a map
// takes tens of milliseconds to build and ~8 MB at 1024², so each distinct geometry at
// each size is built once and shared. A hit compares the geometry itself (positions,
// normals, uv and indices, bit for bit), so a mesh that was punched or otherwise
// changed always gets a map of its own. Called from the main thread only, like painting.
#include <memory>

#include "engine/paint/SurfaceMap.h"
#include "engine/render/Mesh.h"

namespace engine::SurfaceMapCache {

// Only the last geometry asked for stays cached once its painters are gone (they keep
// their own maps while they live): the next level's notebook is that same cover, and
// every other map kept would hold ~8 MB for a level that may never come. Another
// geometry's map is built again on a worker when a level asks for it (Prefetch).
inline constexpr int kKept = 1;

// The map SurfaceMap::Build(mesh, width, height) makes, built only when no map of the
// same geometry and size is cached; one still being built by Prefetch is waited for.
// Sizes below 1 are not cached: Build reports them.
std::shared_ptr<const SurfaceMap> Get(const Mesh& mesh, int width, int height);

// Starts building that map on a thread of its own (from a copy of the mesh) unless it
// is cached or on its way: a texture made during a level load is first painted seconds
// later, and the load's frame need not wait for the build.
void Prefetch(const Mesh& mesh, int width, int height);

}  // namespace engine::SurfaceMapCache
