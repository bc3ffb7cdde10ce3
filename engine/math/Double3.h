#pragma once
// A 3-vector in double precision, for geometric tests whose grazing cases must come
// out the same way wherever the shapes are placed (sweeps, stamp reach).
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

struct Double3 {
    double x = 0, y = 0, z = 0;
    Double3() = default;
    Double3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    Double3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    Double3 operator+(const Double3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Double3 operator-(const Double3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Double3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    Vector3 ToFloat() const { return {float(x), float(y), float(z)}; }
};

inline double Dot(const Double3& a, const Double3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Double3 Cross(const Double3& a, const Double3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Double3& a) { return std::sqrt(Dot(a, a)); }

}  // namespace engine
