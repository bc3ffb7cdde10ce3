// Shapes of revolution about Y: cylinder, sphere, capsule.
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"

namespace engine::MeshKit {
namespace {

// A flat disc at height y facing up or down; uv planar, matching the box's ±Y faces.
void Cap(MeshBuilder& builder, float radius, float y, int sides, bool up) {
    // The caller passes the cap's height and direction; the vertices made here belong to this disc
    // alone, so its flat normal does not blend with the wall's.
    const Vector3 normal = up ? Vector3::up : Vector3::down;
    // Seen from below, z runs the other way, so the lower cap mirrors v: the rim point at z =
    // -radius gets v = 1 there and v = 0 on the upper cap.
    const float flipV = up ? 1.0f : -1.0f;
    const std::uint32_t centre = builder.Add({0, y, 0}, normal, {0.5f, 0.5f});
    for (int i = 0; i <= sides; ++i) {
        // As the lathe computes its rings, so that the cap's rim meets the side exactly.
        const float u = static_cast<float>(i) / static_cast<float>(sides);
        const float angle = i == sides ? 0.0f : u * 2.0f * Mathf::PI;
        const float c = std::cos(angle), s = std::sin(angle);
        builder.Add({radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s * flipV});
    }
    // The rim has sides + 1 vertices, the last in the same place as the first, so a + 1 exists
    // even for the last triangle without wrapping round.
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
        builder.TriangleFacing(centre, a, a + 1, normal);
    }
}

// Latitude angle in radians of step k of count between from and to degrees.
float Latitude(float fromDegrees, float toDegrees, int k, int count) {
    // Step 1 of 4 from -90 to 90 gives -45 degrees. The count must not be 0, which the callers
    // ensure by raising it first.
    return (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(k) / static_cast<float>(count)) *
           Mathf::Deg2Rad;
}

}  // namespace

Mesh Cylinder(float radius, float height, int sides) {
    if (!(radius > 0.0f && height > 0.0f)) return Refuse("Cylinder", "radius and height must be positive");
    sides = std::max(sides, 3);
    const float h = height * 0.5f;
    MeshBuilder builder;
    Lathe(builder, {{radius, -h, {1, 0}, 0.0f}, {radius, h, {1, 0}, 1.0f}}, sides);
    Cap(builder, radius, h, sides, true);
    Cap(builder, radius, -h, sides, false);
    return builder.Build("Cylinder");
}

Mesh Sphere(float radius, int longitudeSegments, int latitudeSegments) {
    if (!(radius > 0.0f)) return Refuse("Sphere", "radius must be positive");
    longitudeSegments = std::max(longitudeSegments, 3);
    latitudeSegments = std::max(latitudeSegments, 2);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= latitudeSegments; ++k) {
        const float lat = Latitude(-90.0f, 90.0f, k, latitudeSegments);
        // In float the cosine of 90 degrees comes out tiny but not 0, so the end rings are given
        // radius 0 outright.
        const float c = k == 0 || k == latitudeSegments ? 0.0f : std::cos(lat);  // exact poles
        profile.push_back({radius * c, radius * std::sin(lat), {c, std::sin(lat)},
                           static_cast<float>(k) / static_cast<float>(latitudeSegments)});
    }
    MeshBuilder builder;
    Lathe(builder, profile, longitudeSegments);
    return builder.Build("Sphere");
}

Mesh Capsule(float radius, float height, int sides, int capRings) {
    if (!(radius > 0.0f)) return Refuse("Capsule", "radius must be positive");
    sides = std::max(sides, 3);
    capRings = std::max(capRings, 1);
    // Two hemispheres need at least 2 * radius. With radius 0.5, height 2 leaves straight = 0.5,
    // while a height of 1 or less becomes 1, leaves 0 and gives a sphere.
    height = std::max(height, 2.0f * radius);
    const float straight = height * 0.5f - radius;  // half the cylinder between the hemispheres
    std::vector<ProfilePoint> profile;
    const auto ring = [&](float lat, float centreY, bool pole) {
        const float c = pole ? 0.0f : std::cos(lat), s = std::sin(lat);
        const float y = centreY + radius * s;
        // v follows the height, not the arc: with radius 0.5 and height 2 the lower hemisphere
        // ends at y = -0.5, so v = (-0.5 + 1) / 2 = 0.25.
        profile.push_back({radius * c, y, {c, s}, (y + height * 0.5f) / height});
    };
    // Latitude 0 occurs twice, at -straight and at straight; the band between those two rings is
    // the cylinder wall.
    for (int k = 0; k <= capRings; ++k) ring(Latitude(-90.0f, 0.0f, k, capRings), -straight, k == 0);
    for (int k = 0; k <= capRings; ++k) ring(Latitude(0.0f, 90.0f, k, capRings), straight, k == capRings);
    MeshBuilder builder;
    Lathe(builder, profile, sides);
    return builder.Build("Capsule");
}

}  // namespace engine::MeshKit
