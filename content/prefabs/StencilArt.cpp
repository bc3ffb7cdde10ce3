#include "content/prefabs/StencilArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "content/prefabs/Props.h"
#include "content/prefabs/ShapeFields.h"

namespace bindery::content::StencilArt {

using engine::Color;
using engine::Vector2;

namespace {

constexpr float kPixel = 1.0f / static_cast<float>(PixelsPerUnit);

int Pixels(float units) { return static_cast<int>(std::lround(units * static_cast<float>(PixelsPerUnit))); }

// The sheet point at a uv of its pictures.
Vector2 SheetPoint(Vector2 uv) { return {(uv.x - 0.5f) * SheetSize.x, (uv.y - 0.5f) * SheetSize.y}; }

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color Over(const Color& under, const Color& over, float amount) {
    Color mixed = Color::Lerp(under, over, amount);
    mixed.a = under.a;
    return mixed;
}

// `over` laid on `under` with `amount` of its opacity, as paint on a clear picture:
// no dark fringe where a shape's edge meets nothing.
Color Layer(const Color& under, const Color& over, float amount) {
    const float a = amount * over.a, out = a + under.a * (1.0f - a);
    if (out <= 0.0f) return Color::clear;
    const float keep = under.a * (1.0f - a);
    return {(over.r * a + under.r * keep) / out, (over.g * a + under.g * keep) / out,
            (over.b * a + under.b * keep) / out, out};
}

// p in the frame of a shape centred at `at` and turned by `turn` degrees.
Vector2 Turned(Vector2 p, Vector2 at, float turn) {
    const float a = -turn * std::numbers::pi_v<float> / 180.0f;
    const Vector2 d = p - at;
    return at + Vector2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
}

float Leaf(Vector2 p, Vector2 at, float size) {
    // Two overlapping circles: a leaf `size` tall and 0.45 of that wide.
    const float radius = 0.668f * size, offset = 0.443f * size;
    return std::max(Shapes::Circle(p, at + Vector2(offset, 0.0f), radius),
                    Shapes::Circle(p, at - Vector2(offset, 0.0f), radius));
}

float HoleDistance(const Hole& hole, Vector2 p) {
    // Every shape but a stripe lies within `size` of its centre: far away, that bound is
    // as good as the distance (only the edges' neighbourhood is drawn) and much cheaper.
    const float bound = (p - hole.at).Magnitude() - hole.size;
    if (hole.cut != Cut::Stripe && bound > 0.05f) return bound;
    const Vector2 q = hole.turn == 0.0f ? p : Turned(p, hole.at, hole.turn);
    switch (hole.cut) {
        case Cut::Heart:
            return Shapes::Heart(q, hole.at, hole.size);
        case Cut::Star:
            return Shapes::Star(q, hole.at, hole.size * 0.5f, 5, 3.0f) - hole.size * 0.02f;
        case Cut::Dot:
            return Shapes::Circle(p, hole.at, hole.size * 0.5f);
        case Cut::Flower:
            return Shapes::Flower(q, hole.at, hole.size * 0.5f, 5);
        case Cut::Leaf:
            return Leaf(q, hole.at, hole.size);
        case Cut::Cloud:
            return Shapes::Cloud(q, hole.at, hole.size * 1.9f);
        case Cut::Stripe:
            return Shapes::Band(p, hole.at, hole.size, hole.turn);
    }
    return std::numeric_limits<float>::max();
}

// A simple, fixed sequence of numbers in [0, 1) for the splatters' droplets.
struct Draws {
    unsigned state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

}  // namespace

float Openings(const std::vector<Hole>& holes, Vector2 p) {
    float d = std::numeric_limits<float>::max();
    for (const Hole& hole : holes) d = std::min(d, HoleDistance(hole, p));
    return std::max(d, Shapes::RoundedBox(p, Vector2::zero, PrintArea * 0.5f, 0.06f));
}

engine::Bitmap Mask(const std::vector<Hole>& holes) {
    return Shapes::Rasterise(Pixels(SheetSize.x), Pixels(SheetSize.y), [&](Vector2 uv) {
        return Color(1, 1, 1, Shapes::Coverage(Openings(holes, SheetPoint(uv)), kPixel));
    });
}

engine::Bitmap Sheet(const std::vector<Hole>& holes, const Color& tint) {
    const Color body = Shade(Color(tint.r, tint.g, tint.b, 0.9f), 0.86f);
    const Color rim = Shade(body, 0.85f);
    const Color cut = Shade(Color(tint.r, tint.g, tint.b, 1.0f), 0.62f);
    const Color tab = Color::Lerp(body, Color::white, 0.45f);
    const Vector2 tabAt{0.0f, -SheetSize.y * 0.5f + 0.09f};
    return Shapes::Rasterise(Pixels(SheetSize.x), Pixels(SheetSize.y), [&](Vector2 uv) {
        const Vector2 p = SheetPoint(uv);
        const float edge = Shapes::RoundedBox(p, Vector2::zero, SheetSize * 0.5f, 0.07f);
        Color c = Over(rim, body, Shapes::Coverage(edge + 0.035f, kPixel * 6.0f));
        // A soft diagonal sheen, as on glossy plastic.
        const float sheen =
            std::clamp(1.0f - std::abs(Shapes::Band(p, {-0.25f, 0.35f}, 0.0f, 35.0f)) / 0.3f, 0.0f, 1.0f);
        c = Over(c, Color::white, 0.14f * sheen);
        // The pull tab the player lifts the sheet by.
        const float pill = Shapes::RoundedBox(p, tabAt, {0.17f, 0.045f}, 0.045f);
        c = Over(c, tab, Shapes::Coverage(pill, kPixel));
        c = Over(c, rim, Shapes::Coverage(std::abs(pill) - 0.005f, kPixel));
        // Cut edges around the openings, then the openings themselves clear.
        const float d = Openings(holes, p);
        const float outline = Shapes::Coverage(std::abs(d - 0.008f) - 0.008f, kPixel);
        c = Color::Lerp(c, cut, outline);
        c.a *= (1.0f - Shapes::Coverage(d, kPixel)) * Shapes::Coverage(edge, kPixel);
        return c;
    });
}

engine::Bitmap Splatter(const Color& colour, unsigned seed) {
    constexpr int size = 128;
    Draws draw{seed * 2654435761u + 1u};
    const float phase = draw.Next() * 6.2832f, phase2 = draw.Next() * 6.2832f;
    struct Drop {
        Vector2 at;
        float radius;
    };
    std::vector<Drop> drops;
    for (int i = 0; i < 8; ++i) {
        const float a = draw.Next() * 6.2832f, r = 0.3f + draw.Next() * 0.15f;
        drops.push_back({{std::cos(a) * r, std::sin(a) * r}, 0.016f + draw.Next() * 0.03f});
    }
    return Shapes::Rasterise(size, size, [&](Vector2 uv) {
        const Vector2 p = uv - Vector2(0.5f, 0.5f);
        const float angle = std::atan2(p.y, p.x);
        const float wobble = 0.24f + 0.035f * std::sin(7.0f * angle + phase) + 0.02f * std::sin(13.0f * angle + phase2);
        float d = p.Magnitude() - wobble;
        for (const Drop& drop : drops) d = std::min(d, Shapes::Circle(p, drop.at, drop.radius));
        return Color(colour.r, colour.g, colour.b, Shapes::Coverage(d, 1.0f / size));
    });
}

engine::Bitmap Rainbow() {
    constexpr float width = 1.4f, height = 2.0f;
    const Color bands[] = {Hex("#F2A29A"), Hex("#F8C89E"), Hex("#F6E38C"), Hex("#A8DDBE"), Hex("#A6CDEE")};
    const Color cloudLine = Hex("#D9CFEA");
    const Color sparkle = Hex("#F6D76B");
    const Vector2 arc{0.0f, -0.28f};
    const Vector2 sparkles[] = {{-0.45f, 0.32f}, {0.5f, 0.22f}, {0.12f, 0.48f}, {-0.18f, 0.58f}};
    return Shapes::Rasterise(280, 400, [&](Vector2 uv) {
        const Vector2 p{(uv.x - 0.5f) * width, (uv.y - 0.5f) * height};
        const float pixel = width / 280.0f;
        Color c = Color::clear;
        // Five bands of the arc, outside in, above its centre line.
        const float r = (p - arc).Magnitude();
        if (p.y > arc.y - 0.01f)
            for (int i = 0; i < 5; ++i) {
                const float outer = 0.58f - 0.065f * static_cast<float>(i);
                const float inside = Shapes::Coverage(std::abs(r - (outer - 0.0325f)) - 0.0325f, pixel);
                c = Layer(c, bands[i], inside);
            }
        for (float side : {-1.0f, 1.0f}) {
            const float cloud = Shapes::Cloud(p, {side * 0.42f, arc.y - 0.02f}, 0.46f);
            c = Layer(c, cloudLine, Shapes::Coverage(cloud, pixel));
            c = Layer(c, Color::white, Shapes::Coverage(cloud + 0.012f, pixel));
        }
        for (const Vector2& at : sparkles) {
            // Beyond its reach a sparkle covers nothing: only the pixels near it work out the star.
            const bool near = (p - at).Magnitude() - 0.05f < pixel;
            c = Layer(c, sparkle, near ? Shapes::Coverage(Shapes::Star(p, at, 0.05f, 4, 2.4f), pixel) : 0.0f);
        }
        return c;
    });
}

engine::Bitmap Gingham(const Color& warp, const Color& weft) {
    // Matched to the cover's 1024 texels; a check is about a sixth of the cover's width.
    constexpr int size = 1024, period = 26;
    const Color cloth = Hex("#FFF9F2");
    // Four shades in all, [in a warp band][in a weft band], worked out once rather than
    // at each of the million texels.
    const Color warpBand = Color::Lerp(cloth, warp, 0.8f);
    const engine::Color32 shades[2][2] = {{cloth.ToRGBA8(), Color::Lerp(cloth, weft, 0.8f).ToRGBA8()},
                                          {warpBand.ToRGBA8(), Color::Lerp(warpBand, weft, 0.8f).ToRGBA8()}};
    engine::Bitmap picture(size, size, 4);
    std::uint8_t* px = picture.pixels.data();
    for (int row = 0; row < size; ++row) {
        const bool weftBand = (size - 1 - row) % period < period / 2;  // rows run top first; bands count up
        for (int x = 0; x < size; ++x, px += 4) {
            const engine::Color32 c = shades[x % period < period / 2][weftBand];
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
            px[3] = c.a;
        }
    }
    return picture;
}

}  // namespace bindery::content::StencilArt
