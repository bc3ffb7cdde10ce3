#pragma once
// The bend of a mesh about one of its local axes, as plain maths over points.
//
// Frames: the bend works in a frame whose origin sits at gizmoPosition on the mesh,
// and into which the mesh is slid by offset first (a point p is bent as
// q = p - gizmoPosition + offset, and put back by the same shift afterwards). So
// the gizmo says where the bend is on the mesh, and the offset slides the mesh
// through it the other way.
//
// Axes: the mesh turns about `axis`; it is bent along the next axis round
// (X -> Y -> Z -> X) and curls towards the third: about Z a strip along X curls
// towards +Y, about X a strip along Y towards +Z, about Y a strip along Z towards +X.
// A negative angle curls the other way.
//
// The region: the whole angle is spread evenly over from..to along the bend axis (in
// the bend frame); without doRegion, over the mesh's own extent there. The place of
// the region nearest 0 (0 itself when the region spans it) stays put and unturned;
// the parts past either end of the region carry on straight, along the tangent at
// that end.
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class BendAxis { X = 0, Y = 1, Z = 2 };

struct BendSettings {
    BendAxis axis = BendAxis::Z;
    float angle = 0.0f;  // degrees, over the whole region
    bool doRegion = false;
    float from = 0.0f;   // region limits along the bend axis, in the bend frame
    float to = 0.0f;
    Vector3 offset;
    Vector3 gizmoPosition;

    // Exact: a rebuild follows any change, however small.
    bool operator==(const BendSettings& other) const;
};

// The bend of one mesh for one set of settings; sourceBounds is the unbent mesh's box.
class Bender {
public:
    Bender(const BendSettings& settings, const Bounds& sourceBounds);

    // False when the settings bend nothing (no angle, or an empty region).
    bool Bends() const { return curvature != 0.0; }
    Vector3 Point(const Vector3& point) const;
    // The normal at point, turned with the surface there. The slight stretch of a
    // thick mesh across the bend is ignored: meshes bent here are thin sheets.
    Vector3 Normal(const Vector3& point, const Vector3& normal) const;

private:
    double Turn(double along) const;  // radians at that place along the bend axis

    int along = 0;   // the axis the bend runs along
    int radial = 0;  // the axis it curls towards
    Vector3 shift;   // source point to bend frame
    double lo = 0.0, hi = 0.0;
    double pivot = 0.0;  // the place of the region that stays put
    double curvature = 0.0;  // radians per unit along the region
};

}  // namespace engine
