/*
 * Measures how far a point lies from the edge of simple shapes, and turns a function of colour
 * over position into an RGBA bitmap. The larger shapes are unions: they take the minimum of the
 * distances to their parts. Shapes that work in a turned or scaled frame carry the point into it
 * first and multiply the result back where the scale changed. No state is kept between calls, so
 * each point stands alone.
 */
#include "content/prefabs/ShapeFields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bindery::content::Shapes {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Length(Vector2 v) { return v.Magnitude(); }

// p turned by -degrees about the origin: into the frame of a shape turned by degrees.
Vector2 Unturn(Vector2 p, float degrees) {
    const float a = -degrees * kPi / 180.0f;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// A heart with its tip at the origin, about 1.1 tall.
float UnitHeart(Vector2 q) {
    // Mirroring x leaves only the right half to solve. Above the line x + y = 1 the nearest edge
    // is the round lobe; below it, either the dip at (0, 1) or the straight side along x = y. At
    // (0, 0.5) the side is nearer, at 0.354, and the result is negative because the point lies
    // above it.
    q.x = std::abs(q.x);
    if (q.y + q.x > 1.0f) return Length(q - Vector2(0.25f, 0.75f)) - std::numbers::sqrt2_v<float> / 4.0f;
    const float toTop = (q - Vector2(0.0f, 1.0f)).SqrMagnitude();
    const float t = 0.5f * std::max(q.x + q.y, 0.0f);
    const float toSide = (q - Vector2(t, t)).SqrMagnitude();
    return std::sqrt(std::min(toTop, toSide)) * (q.x - q.y < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

float Circle(Vector2 p, Vector2 centre, float radius) { return Length(p - centre) - radius; }

float Ellipse(Vector2 p, Vector2 centre, Vector2 radii, float turn) {
    // The implicit ellipse's value over its gradient: close to the distance near the
    // edge, even for flat ellipses.
    const Vector2 q = Unturn(p - centre, turn);
    const float k0 = Length({q.x / radii.x, q.y / radii.y});
    const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
    // At the centre the gradient vanishes and the division below would fail; the nearest edge
    // there is the smaller radius away.
    if (k1 <= 0.0f) return -std::min(radii.x, radii.y);
    // With radii (2, 1) the point (3, 0) gives k0 = 1.5 and k1 = 0.75, so 1.5 * 0.5 / 0.75 = 1,
    // the true distance.
    return k0 * (k0 - 1.0f) / k1;
}

float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float corner) {
    // Measures to a box shrunk by corner, then subtracts corner to grow it back with round
    // corners. The corner must not exceed the smaller half size, or the inner box turns negative.
    const float qx = std::abs(p.x - centre.x) - (halfSize.x - corner);
    const float qy = std::abs(p.y - centre.y) - (halfSize.y - corner);
    const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - corner;
}

float Segment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // The clamp keeps the nearest point between the ends. a and b must differ, as equal ends
    // divide zero by zero. The result is never negative, so a caller gives the line thickness by
    // subtracting half of it.
    const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
    return Length(p - (a + ab * t));
}

float Heart(Vector2 p, Vector2 centre, float size) {
    // The unit heart runs from its tip at 0 to about 1.1, so adding 0.55 puts its middle on
    // centre.
    const float scale = size / 1.1f;
    return UnitHeart((p - centre) / scale + Vector2(0.0f, 0.55f)) * scale;
}

float Star(Vector2 p, Vector2 centre, float radius, int points, float sharpness, float turn) {
    // The tips' and the inner corners' directions, folded into one wedge.
    const float an = kPi / static_cast<float>(points), en = kPi / sharpness;
    const Vector2 acs{std::cos(an), std::sin(an)}, ecs{std::cos(en), std::sin(en)};
    Vector2 q = Unturn(p - centre, turn);
    const float angle = std::atan2(q.x, q.y);
    // Folds every direction into the half wedge between a tip and an inner corner. With five
    // points an is 36 degrees: an angle of 100 becomes 100 - 72 - 36 = -8, and the abs below
    // mirrors it to 8. A tip, at angle 0, lands on 36, which is the direction acs.
    const float wedge = angle - 2.0f * an * std::floor(angle / (2.0f * an)) - an;
    q = Vector2(std::cos(wedge), std::abs(std::sin(wedge))) * Length(q);
    q -= acs * radius;
    // With the tip as origin, this slides back along the edge to its nearest point, no further
    // than the inner corner. What remains of q is the offset from the edge, and the sign of its x
    // tells inside from outside.
    q += ecs * std::clamp(-Vector2::Dot(q, ecs), 0.0f, radius * acs.y / ecs.y);
    return Length(q) * (q.x < 0.0f ? -1.0f : 1.0f);
}

float Flower(Vector2 p, Vector2 centre, float radius, int petals, float turn) {
    float d = Circle(p, centre, radius * 0.5f);
    for (int i = 0; i < petals; ++i) {
        const float a = (turn + 360.0f * static_cast<float>(i) / static_cast<float>(petals)) * kPi / 180.0f;
        // Petal centres at 0.58 and petal radii of 0.42 add up to exactly radius. The first petal
        // points up when turn is 0.
        const Vector2 at = centre + Vector2(std::sin(a), std::cos(a)) * (radius * 0.58f);
        d = std::min(d, Circle(p, at, radius * 0.42f));
    }
    return d;
}

float Cloud(Vector2 p, Vector2 centre, float width) {
    const Vector2 q = (p - centre) / width;
    float d = RoundedBox(q, {0.0f, -0.1f}, {0.4f, 0.14f}, 0.14f);
    d = std::min(d, Circle(q, {-0.2f, 0.02f}, 0.2f));
    d = std::min(d, Circle(q, {0.07f, 0.1f}, 0.25f));
    d = std::min(d, Circle(q, {0.29f, -0.03f}, 0.16f));
    return d * width;
}

float Band(Vector2 p, Vector2 through, float width, float turn) {
    const float a = turn * kPi / 180.0f;
    // The unit normal of the band; at turn 0 it is (0, 1), so the distance is measured straight up
    // and down.
    const Vector2 across{-std::sin(a), std::cos(a)};
    return std::abs(Vector2::Dot(p - through, across)) - width * 0.5f;
}

engine::Bitmap Rasterise(int width, int height, const std::function<engine::Color(Vector2 uv)>& colourAt) {
    engine::Bitmap picture(width, height, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows run top first; uv counts v up from the bottom.
            const Vector2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                             1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
            const engine::Color32 c = colourAt(uv).ToRGBA8();
            std::uint8_t* px =
                &picture.pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
            px[3] = c.a;
        }
    return picture;
}

}  // namespace bindery::content::Shapes
