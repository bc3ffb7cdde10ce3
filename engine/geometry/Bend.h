#pragma once
// Bends the mesh of the MeshFilter on its object (see BendDeform.h for what the
// settings mean). The filter's shared mesh when the bend first runs is the source,
// never written; the bent copy is this component's own and goes to the filter
// through SetMesh. A mesh put on the filter later by someone else becomes the new
// source (so does the copy that reading the filter's mesh() makes of the bent one:
// edit the source, not the shown mesh).
//
// Refresh rebuilds only when a setting or the source changed since the last build;
// it runs in every LateUpdate, after the frame's tweens have moved the settings, and
// may be called directly (on an inactive object, say).
//
// Several bends on one object are one chain: the first of them bends the source by
// each in their order on the object (every one measured against the source's box), so
// no bend ever takes another's output for its source. The others only lend their
// settings; their Refresh is the first one's.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/BendDeform.h"
#include "engine/render/Mesh.h"

namespace engine {

class Bend : public Behaviour<Bend>, public BendSettings {
public:
    Bend() = default;
    // A copy bends into a mesh of its own, from the same source.
    Bend(const Bend& other);

    void Refresh();
    // The unbent mesh; nullptr before the first Refresh, without a filter, or for a bend
    // that is not the first of its object.
    std::shared_ptr<const Mesh> Source() const { return source; }
    // The settings as the last build used them; nothing before the first build.
    const std::optional<BendSettings>& Built() const { return built; }

protected:
    void LateUpdate() override { Refresh(); }

private:
    void Rebuild(const std::vector<Bend*>& chain);

    std::shared_ptr<const Mesh> source;
    std::shared_ptr<Mesh> bent;  // what this bend put on the filter
    bool bentIsShared = false;   // a copy starts with its original's mesh on the filter
    std::optional<BendSettings> built;
    size_t chainBuilt = 0;  // the first of a chain: how many bends its last build took
};

}  // namespace engine
