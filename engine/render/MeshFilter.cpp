/*
 * Gives the filter a private mesh on the first mesh() call by copying the shared one. The own flag
 * makes later calls return that same copy, until SetSharedMesh clears it.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> value) {
    current = std::move(value);
    own = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!own && current) {
        auto copy = std::make_shared<Mesh>(*current);
        copy->name += " (Instance)";
        current = std::move(copy);
    }
    own = true;
    return current;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> value) {
    current = std::move(value);
    own = true;
}

}  // namespace engine
