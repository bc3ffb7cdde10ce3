#include "engine/geometry/Bend.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bend::Bend(const Bend& other)
    : Behaviour(other), BendSettings(other), source(other.source), bent(other.bent), bentIsShared(true) {}

void Bend::Refresh() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    std::shared_ptr<Mesh> current = filter->sharedMesh();
    if (!current) return;
    if (current != bent && current != source) {
        source = current;
        built.reset();
    }
    if (!built || !(*built == static_cast<const BendSettings&>(*this))) Rebuild();
    if (current != bent) filter->SetMesh(bent);
}

void Bend::Rebuild() {
    // Triangles and the other channels are taken once per source; later builds only
    // move the vertices and turn the normals.
    if (!bent || bentIsShared || !built) {
        bent = std::make_shared<Mesh>(*source);
        bent->name = source->name + " (Bent)";
        bentIsShared = false;
    }
    const BendSettings settings = *this;
    const Bender bender(settings, source->GetBounds());
    const auto& points = source->Vertices();
    const auto& normals = source->Normals();
    std::vector<Vector3> bentPoints(points.size());
    std::vector<Vector3> bentNormals(normals.size());
    for (size_t i = 0; i < points.size(); ++i) {
        bentPoints[i] = bender.Point(points[i]);
        if (i < normals.size()) bentNormals[i] = bender.Normal(points[i], normals[i]);
    }
    bent->SetVertices(std::move(bentPoints));
    if (!normals.empty()) bent->SetNormals(std::move(bentNormals));
    built = settings;
}

}  // namespace engine
