#pragma once
// Geometry shared by the stamps: how far a world-space sphere or box reaches into a
// triangle's plane in texture space, and the object-space box around it.
#include "engine/math/Matrix4x4.h"
#include "engine/paint/SurfaceMap.h"

namespace engine::StampReach {

// The texels whose uv lies on the part of the triangle's plane inside the sphere; the
// plane is placed in the world by toWorld.
TexelRect Sphere(const SurfaceMap& map, const SurfaceMap::Triangle& triangle, const Matrix4x4& toWorld,
                 const Vector3& center, float radius);

// The same for an oriented box: centre, three unit axes and the half-size along each.
TexelRect Box(const SurfaceMap& map, const SurfaceMap::Triangle& triangle, const Matrix4x4& toWorld,
              const Vector3& center, const Vector3 axes[3], const Vector3& halfSize);

// Object-space boxes (min, max) around a world sphere and a world oriented box.
void SphereInObject(const Matrix4x4& toObject, const Vector3& center, float radius, Vector3& min, Vector3& max);
void BoxInObject(const Matrix4x4& toObject, const Vector3& center, const Vector3 axes[3], const Vector3& halfSize,
                 Vector3& min, Vector3& max);

}  // namespace engine::StampReach
