/*
 * Turns a shape's settings into one random start position and a unit flight direction. SampleShape
 * picks the helper for the type, which works with the shape facing +Z, and then applies the
 * shape's rotation to the result.
 */
#include "engine/anim/ParticleShapeSampler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace engine {

namespace {

ShapePoint Cone(const ShapeModule& shape) {
    // Points further out on the disc lean further out, up to the full angle at the rim.
    const Vector2 disc = Random::InsideUnitCircle();
    const float out = disc.Magnitude();
    // With an angle of 25 degrees, a point halfway out leans 12.5 degrees.
    const float tilt = shape.angle * Mathf::Deg2Rad * out;
    // The exact centre has no outward direction; zero avoids dividing by zero, and the tilt is
    // zero there too, so the particle flies straight along +Z.
    const Vector2 radial = out > 0.0f ? disc / out : Vector2::zero;
    const Vector3 direction{radial.x * std::sin(tilt), radial.y * std::sin(tilt), std::cos(tilt)};
    return {Vector3(disc.x, disc.y, 0.0f) * shape.radius, direction};
}

ShapePoint Ball(const ShapeModule& shape, bool half) {
    Vector3 direction = Random::OnUnitSphere();
    // Mirroring the lower half upwards keeps the spread even and uses the same number of draws as
    // the full sphere.
    if (half) direction.z = std::fabs(direction.z);
    // The cube root spreads points evenly through the volume rather than at the centre.
    const float distance = shape.radius * std::cbrt(Random::Value());
    // Half the radius encloses an eighth of the volume, and a draw of 0.125 gives exactly half the
    // radius.
    return {direction * distance, direction};
}

ShapePoint Box(const ShapeModule& shape) {
    const Vector3 half = shape.boxSize * 0.5f;
    const float x = Random::Range(-half.x, half.x);
    const float y = Random::Range(-half.y, half.y);
    const float z = Random::Range(-half.z, half.z);
    return {{x, y, z}, Vector3::forward};
}

ShapePoint Edge(const ShapeModule& shape) {
    return {{Random::Range(-shape.radius, shape.radius), 0.0f, 0.0f}, Vector3::forward};
}

}  // namespace

ShapePoint SampleShape(const ShapeModule& shape) {
    ShapePoint point;
    switch (shape.type) {
        case ParticleShape::Cone: point = Cone(shape); break;
        case ParticleShape::Sphere: point = Ball(shape, false); break;
        case ParticleShape::Hemisphere: point = Ball(shape, true); break;
        case ParticleShape::Box: point = Box(shape); break;
        case ParticleShape::Edge: point = Edge(shape); break;
    }
    if (shape.rotation == Vector3::zero) return point;
    const Quaternion turn = Quaternion::Euler(shape.rotation);
    // Position and direction turn together, so the start area stays lined up with the flight, and
    // a rotation keeps the direction at unit length.
    return {turn * point.position, turn * point.direction};
}

}  // namespace engine
