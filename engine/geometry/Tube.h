#pragma once
// TubeGenerator: a round tube swept along a Spline into the MeshFilter on its object,
// drawn from the start of the curve up to clipTo (a fraction of its length). The mesh
// is in the object's own frame, so a tube whose object is parented elsewhere later
// travels with its new parent.
//
// While on (`autoUpdate`), it rebuilds in LateUpdate whenever the spline's points or a
// setting changed since the last build; once switched off, the mesh stays as it is.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/geometry/Spline.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace engine {

class TubeGenerator : public Behaviour<TubeGenerator> {
public:
    TubeGenerator() = default;
    // A copy builds into a mesh of its own.
    TubeGenerator(const TubeGenerator& other);

    Ref<Spline> spline;
    float radius = 0.01f;
    int sides = 8;
    int segmentsPerPoint = 8;  // rings between two spline points
    double clipTo = 1.0;
    bool autoUpdate = true;

    // Builds now if something changed and the generator is on; true when it built.
    bool Refresh();
    // Builds now whatever the switch says.
    void Rebuild();
    // How many times the mesh has been built.
    int Builds() const { return builds; }

    void Refs(RefVisitor& visit) override { visit(spline); }

protected:
    void LateUpdate() override { Refresh(); }

private:
    std::shared_ptr<Mesh> mesh;
    std::uint64_t builtVersion = 0;
    double builtClip = -1.0;
    float builtRadius = -1.0f;
    int builtSides = -1;
    Matrix4x4 builtFrame = Matrix4x4::zero;
    int builds = 0;
};

}  // namespace engine
