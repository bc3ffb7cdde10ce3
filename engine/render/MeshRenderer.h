#pragma once
// Draws the mesh of the MeshFilter on its object: sub-mesh i with material slot i
// (sub-meshes without a slot, and empty slots, are not drawn).
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Behaviour<MeshRenderer, Renderer> {
public:
    // The mesh's box through the object's transform; empty at the object's position
    // when there is no mesh.
    Bounds GetBounds() const override;
    void CollectDraws(std::vector<DrawCall>& out) const override;
};

}  // namespace engine
