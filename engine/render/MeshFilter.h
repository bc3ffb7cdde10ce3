#pragma once
// Holds the mesh a MeshRenderer on the same object draws (and a mesh collider reads).
// Like materials: sharedMesh is the authored one, possibly shared; reading mesh()
// gives this filter its own copy (made on that first read) to edit freely.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Behaviour<MeshFilter> {
public:
    MeshFilter() = default;
    // A copy holds the same mesh as a shared one.
    MeshFilter(const MeshFilter& other) : Behaviour(other), current(other.current) {}

    std::shared_ptr<Mesh> sharedMesh() const { return current; }
    void SetSharedMesh(std::shared_ptr<Mesh> value);
    std::shared_ptr<Mesh> mesh();
    // Taken as this filter's own.
    void SetMesh(std::shared_ptr<Mesh> value);

private:
    std::shared_ptr<Mesh> current;
    bool own = false;
};

}  // namespace engine
