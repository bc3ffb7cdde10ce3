#pragma once
// Cuts a closed triangle mesh by a plane into the piece on the negative side (opposite
// the normal) and the piece on the positive side. Each piece is closed again: the
// section is capped with triangles in a sub-mesh of its own, flat-shaded, with planar
// uv over the cap. The original faces keep their sub-mesh, and a cut edge gets
// positions, normals, uv and colours interpolated exactly where the plane meets it.
//
// Vertices closer to the plane than a small tolerance count as lying on it, so a plane
// through a vertex or along a face makes no slivers; faces lying in the plane go to the
// piece they bound. A plane that leaves the whole mesh on one side slices nothing.
// Pure function: safe on any thread.
#include <memory>

#include "engine/math/Plane.h"
#include "engine/render/Mesh.h"

namespace engine {

struct SlicedMesh {
    bool sliced = false;  // false: the plane missed, both pieces are empty
    std::shared_ptr<Mesh> negative;
    std::shared_ptr<Mesh> positive;
};

// plane is in the mesh's own space. capSubMesh: where the cap triangles go (the
// sub-mesh count grows to hold it); a piece cut before keeps adding to the same one.
SlicedMesh Slice(const Mesh& mesh, const Plane& plane, int capSubMesh);

}  // namespace engine
