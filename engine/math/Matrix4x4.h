#pragma once
// 4x4 matrices, stored column-major (m[col * 4 + row]) as GL expects them, applied to
// column vectors: p' = M * p.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    static const Matrix4x4 identity, zero;

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    void SetColumn(int col, const Vector4& v);
    void SetRow(int row, const Vector4& v);

    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Scale(const Vector3& s);
    static Matrix4x4 Rotate(const Quaternion& q);
    // Scale first, then rotate, then translate.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);

    // Projections for our left-handed view space (camera at the origin looking down +Z,
    // +Y up) straight into GL's clip space: NDC x, y, z in [-1, 1], z = -1 on the near
    // plane and +1 on the far one. A renderer that uses these needs no handedness flip.
    // One that builds GL's classic right-handed matrices instead must negate Z in its
    // view matrix, and does so inside engine/render, nowhere else.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The inverse; zero when the matrix is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    // A point through the full matrix, divided by w (projections included).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // A point through an affine matrix (the last row ignored): the fast path for transforms.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // A direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    // Approximately equal element by element (within 1e-5).
    bool operator==(const Matrix4x4& o) const;
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace engine
