/*
 * Solves for the distance along the ray that meets the plane, and writes enter on either outcome.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0.0f;
}

}  // namespace engine
