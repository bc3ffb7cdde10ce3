#pragma once
// A 3x4 affine map kept as plain floats, applied inline in the per-texel loops.
#include "engine/math/Matrix4x4.h"

namespace engine {

struct Affine {
    float m[3][4];

    explicit Affine(const Matrix4x4& matrix) {
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) m[row][col] = matrix(row, col);
    }
    // The same sums in the same order as Matrix4x4::MultiplyPoint3x4.
    Vector3 Point(const Vector3& p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
};

}  // namespace engine
