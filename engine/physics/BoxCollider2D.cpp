/*
 * Casts a ray against a rectangle carried through its Transform into the XY plane, narrowing the
 * stretch [enter, leave] of the ray by each edge's half-plane in turn. The ray misses as soon as
 * that stretch is empty.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
}  // namespace

bool BoxCollider2D::Raycast(const Vector2& origin, const Vector2& direction, float maxDistance,
                            RaycastHit2D& hit) {
    // The rectangle's corners in the world plane: a parallelogram, clipped against the
    // ray edge by edge.
    const Transform& t = transform();
    Vector2 h = size * 0.5f;
    Vector2 corners[4];
    const Vector2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) corners[i] = Vector2(t.TransformPoint(Vector3(offset + local[i])));
    // Zero area means the corners fell onto a line or point, with no inside to hit. A negative one
    // means a mirrored rectangle whose corners run clockwise; winding then turns the edge normals
    // outward again.
    float area = Cross(corners[1] - corners[0], corners[3] - corners[0]);
    if (std::fabs(area) <= 0.0f) return false;
    float winding = area > 0.0f ? 1.0f : -1.0f;

    float enter = 0.0f, leave = maxDistance;
    Vector2 enterNormal;
    bool entered = false;
    for (int i = 0; i < 4; ++i) {
        Vector2 edge = corners[(i + 1) % 4] - corners[i];
        Vector2 outward = Vector2::Normalize(Vector2(edge.y, -edge.x) * winding);
        float across = Vector2::Dot(outward, corners[i] - origin);  // >= 0: origin inside this edge
        float along = Vector2::Dot(outward, direction);
        // A ray parallel to the edge stays on one side of it: outside is a miss, inside sets no
        // limit.
        if (along == 0.0f) {
            if (across < 0.0f) return false;
            continue;
        }
        // For a left edge at x = 2, origin 0 and direction (1, 0): across = -2, along = -1, so the
        // ray enters at s = 2.
        float s = across / along;
        if (along < 0.0f) {
            if (s > enter) {
                enter = s;
                enterNormal = outward;
                entered = true;
            }
        } else if (s < leave) {
            leave = s;
        }
        if (enter > leave) return false;
    }
    hit = RaycastHit2D{};
    hit.collider = this;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    hit.normal = entered ? enterNormal : -direction;
    return true;
}

}  // namespace engine
