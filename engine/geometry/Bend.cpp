/*
 * Bends an object's mesh through its Bend components in turn. The first one on the object acts for
 * the whole chain and holds the unbent source and the bent result. Refresh compares each link's
 * settings with those last built and calls Rebuild on a difference, always starting from the
 * source so that bends don't pile up.
 */
#include "engine/geometry/Bend.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

// The copy shares the bent mesh until its first Rebuild, which makes its own and leaves the
// original's alone.
Bend::Bend(const Bend& other)
    : Behaviour(other), BendSettings(other), source(other.source), bent(other.bent), bentIsShared(true) {}

void Bend::Refresh() {
    const std::vector<Bend*> chain = gameObject().GetComponents<Bend>();
    if (!chain.empty() && chain.front() != this) {
        chain.front()->Refresh();
        return;
    }
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    std::shared_ptr<Mesh> current = filter->sharedMesh();
    if (!current) return;
    // A mesh that is neither ours nor the source was set from elsewhere and becomes the new
    // source; resetting built forces a rebuild.
    if (current != bent && current != source) {
        source = current;
        built.reset();
    }
    const bool changed = chain.size() != chainBuilt || std::any_of(chain.begin(), chain.end(), [](const Bend* link) {
                             return !link->built || !(*link->built == static_cast<const BendSettings&>(*link));
                         });
    if (changed) Rebuild(chain);
    if (current != bent) filter->SetMesh(bent);
}

void Bend::Rebuild(const std::vector<Bend*>& chain) {
    // Triangles and the other channels are taken once per source; later builds only
    // move the vertices and turn the normals.
    if (!bent || bentIsShared || !built) {
        bent = std::make_shared<Mesh>(*source);
        bent->name = source->name + " (Bent)";
        bentIsShared = false;
    }
    std::vector<Bender> benders;
    // Every bender measures by the unbent source's bounds, even after earlier links have moved the
    // points.
    for (const Bend* link : chain) benders.emplace_back(static_cast<const BendSettings&>(*link), source->GetBounds());
    const auto& points = source->Vertices();
    const auto& normals = source->Normals();
    std::vector<Vector3> bentPoints(points.size());
    std::vector<Vector3> bentNormals(normals.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Vector3 point = points[i];
        Vector3 normal = i < normals.size() ? normals[i] : Vector3::zero;
        for (const Bender& bender : benders) {
            // The normal is turned first, because it needs the point as it was before this bender
            // moves it.
            normal = bender.Normal(point, normal);
            point = bender.Point(point);
        }
        bentPoints[i] = point;
        if (i < normals.size()) bentNormals[i] = normal;
    }
    bent->SetVertices(std::move(bentPoints));
    if (!normals.empty()) bent->SetNormals(std::move(bentNormals));
    for (Bend* link : chain) link->built = static_cast<const BendSettings&>(*link);
    chainBuilt = chain.size();
}

}  // namespace engine
