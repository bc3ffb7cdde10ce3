#pragma once
// Marks an object whose mesh can be sliced by a plane, asynchronously. The object
// itself becomes the piece on the positive side (its filter takes that mesh); a copy
// of it, under the same parent and at the same pose, becomes the piece on the
// negative side, with a kinematic rigid body (its owner releases it) and a box
// collider fitted to its mesh. Cut faces go to capSubMesh, drawn with capMaterial.
//
// The callback runs on the main thread in a later frame (SliceQueue); not at all when
// this object is destroyed before the result arrives.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Plane.h"
#include "engine/geometry/Slicer.h"
#include "engine/render/Material.h"

namespace engine {

class Sliceable : public Behaviour<Sliceable> {
public:
    // sliced false: the plane missed and nothing changed (both handles empty).
    using Result = std::function<void(bool sliced, Ref<GameObject> negative, Ref<GameObject> positive)>;

    std::shared_ptr<Material> capMaterial;  // none: the first slot's material
    int capSubMesh = -1;                    // -1: one past the mesh's own, set at the first slice

    // worldPlane in world space. Nothing without a mesh (the callback does not run).
    void SliceAsync(const Plane& worldPlane, Result onDone);

private:
    void Apply(SlicedMesh& result, const Result& onDone);
};

}  // namespace engine
