/*
 * Checks the 4x4 matrix from its memory layout up to the projections. The layout comes first
 * because code that reads the raw array relies on it. Composition and inverses are then checked by
 * sending points through them, and the projections by where the corners and depth limits of the
 * view volume land.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

// An element sits at row + 4 * column, so the translation, in column 3, fills entries 12 to 14.
TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_TRUE(t.GetColumn(3) == Vector4(1, 2, 3, 1));
}

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenTranslate) {
    const Vector3 t(1, -2, 3), s(2, 3, 0.5f);
    const Quaternion r = Quaternion::Euler(30, 60, -20);
    const Matrix4x4 trs = Matrix4x4::TRS(t, r, s);
    EXPECT_TRUE(trs == Matrix4x4::Translate(t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(s));
    // The expected value is built with the quaternion alone, independently of the matrix product.
    // MultiplyVector leaves out the translation, as fits a direction.
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-4, 0.5f, 7)}) {
        const Vector3 expected = r * Vector3::Scale(s, p) + t;
        EXPECT_TRUE(trs.MultiplyPoint3x4(p) == expected);
        EXPECT_TRUE(trs.MultiplyPoint(p) == expected);
        EXPECT_TRUE(trs.MultiplyVector(p) == r * Vector3::Scale(s, p));
    }
}

TEST(Matrix4x4, InverseRoundTrips) {
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2}),
        Matrix4x4::TRS({-5, 0, 9}, Quaternion::Euler(90, 0, 45), {1, 0.25f, 4}),
        Matrix4x4::Perspective(60, 9.0f / 16.0f, 0.3f, 100),
        Matrix4x4::Ortho(-2, 2, -3, 3, 0.1f, 50),
    };
    for (const Matrix4x4& m : cases) {
        EXPECT_TRUE(m * m.Inverse() == Matrix4x4::identity);
        EXPECT_TRUE(m.Inverse() * m == Matrix4x4::identity);
        const Vector3 p(0.5f, -1, 7);
        // The perspective case needs the divide by w in MultiplyPoint, both on the way out and on
        // the way back.
        EXPECT_TRUE(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)) == p);
    }
    // A scale of 0 flattens space and has no inverse; the result is then the zero matrix, which a
    // caller can test for.
    EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).Inverse() == Matrix4x4::zero);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m;
    // All sixteen entries differ, so any element that ends up in the wrong place shows.
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(i);
    const Matrix4x4 t = m.Transpose();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_EQ(t(row, col), m(col, row));
    EXPECT_TRUE(t.GetRow(1) == m.GetColumn(1));
}

// The camera looks along +Z, and depth runs from -1 at the near plane to 1 at the far plane.
TEST(Matrix4x4, PerspectiveLooksDownPlusZIntoGlDepth) {
    const float zNear = 0.5f, zFar = 20.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, zNear, zFar);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, zNear}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, zFar}).z, 1.0f, 1e-5f);
    // At fov 90 the top edge of the frustum is at y = z; x spans aspect times as far.
    EXPECT_TRUE(p.MultiplyPoint({0, 4, 4}) == Vector3(0, 1, p.MultiplyPoint({0, 0, 4}).z));
    // At z = 4 the half height is 4 and the aspect is 2, so the right edge lies at x = 8.
    EXPECT_NEAR(p.MultiplyPoint({8, 0, 4}).x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({-8, 0, 4}).x, -1.0f, 1e-5f);
}

// The arguments are left, right, bottom, top, near and far. The box is off centre in x, so the
// mapping needs a shift as well as a scale.
TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 4, -1, 1, 0.5f, 10);
    EXPECT_TRUE(o.MultiplyPoint({-2, -1, 0.5f}) == Vector3(-1, -1, -1));
    EXPECT_TRUE(o.MultiplyPoint({4, 1, 10}) == Vector3(1, 1, 1));
}

}  // namespace
}  // namespace engine
