/*
 * Rasterises simple shapes into RGBA textures and wraps them as sprites. Each public function
 * makes a key from its size and fill and hands Drawn a lambda that does the drawing. Inside it, a
 * distance function describes the shape, Draw samples it at every pixel and turns distance into
 * alpha, and Whole makes a sprite of the full texture. The two stretchable shapes also pass a
 * border, which has to agree with the corner size they drew.
 */
#include "content/prefabs/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>

#include "content/prefabs/Drawn.h"
#include "engine/core/Bitmap.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace bindery::content::UiSprites {

using engine::Color;
using engine::Vector2;

namespace {

// sd: signed distance in pixels from the shape's edge (negative inside), asked at
// each pixel centre with y measured up from the bottom; alpha maps it to coverage.
using Shape = std::function<float(Vector2 p)>;

std::shared_ptr<engine::Texture> Draw(int width, int height, const Color& fill, const Shape& sd,
                                      const std::function<float(float)>& alpha) {
    engine::Bitmap bitmap(width, height, 4);
    engine::Color32 c = fill.ToRGBA8();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Bitmap rows run top first; shapes think bottom up.
            Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(height - 1 - y) + 0.5f};
            // Coverage scales the fill's own alpha: a half-covered pixel of a fill with alpha 128
            // ends up at 64. The colour channels stay at the full fill even where alpha is 0.
            float a = std::clamp(alpha(sd(p)), 0.0f, 1.0f) * (static_cast<float>(c.a) / 255.0f);
            std::uint8_t* px = &bitmap.pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
            px[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    return std::make_shared<engine::Texture>(bitmap);
}

// Spreads the edge over one pixel: a distance of -0.5 gives 1, 0 gives 0.5 and +0.5 gives 0. Draw
// clamps what lies beyond.
float Smooth(float sd) { return 0.5f - sd; }

// Distance to a box centred on c with half extents b and corner radius r.
float RoundedBox(Vector2 p, Vector2 c, Vector2 b, float r) {
    // qx and qy measure past the box shrunk by r. Beyond its corner the distance is the length of
    // (qx, qy) less r, which rounds the corner; inside, the larger of the two negatives counts.
    float qx = std::abs(p.x - c.x) - (b.x - r);
    float qy = std::abs(p.y - c.y) - (b.y - r);
    float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Magnitude();
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Distance from p to the stretch between a and b. Clamping t keeps the nearest point off the
// line's extensions, which gives strokes round ends; a and b must differ, since their squared
// distance is the divisor.
float Segment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
    return (p - (a + ab * t)).Magnitude();
}

std::shared_ptr<engine::Sprite> Whole(std::shared_ptr<engine::Texture> texture, engine::Vector4 border = {}) {
    // Read the size first: the texture is moved away in the next statement.
    engine::Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return engine::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f}, border);
}

}  // namespace

std::shared_ptr<engine::Sprite> RoundedRect(int radius, const Color& fill) {
    // The key must name everything the drawing depends on, since a sprite is shared by its key.
    return Drawn(std::tuple{radius, ColourKey(fill)}, [&] {
        // Four texels of flat fill between the corners are what the middle stretches.
        int size = 2 * radius + 8;
        float half = static_cast<float>(size) / 2.0f;
        auto texture = Draw(
            size, size, fill,
            [=](Vector2 p) { return RoundedBox(p, {half, half}, {half - 1, half - 1}, static_cast<float>(radius)); },
            Smooth);
        // The border takes the one-pixel margin, the corner and one flat texel. For radius 12 the
        // texture is 32 wide and the border 14, leaving 4 in the middle.
        float b = static_cast<float>(radius + 2);
        auto sprite = Whole(std::move(texture), {b, b, b, b});
        sprite->opaqueInside = fill.a >= 1.0f;  // the corners are the only soft texels
        return sprite;
    });
}

std::shared_ptr<engine::Sprite> Circle(int diameter, const Color& fill) {
    return Drawn(std::tuple{diameter, ColourKey(fill)}, [&] {
        float half = static_cast<float>(diameter) / 2.0f;
        // The radius stops a pixel short of the texture's edge, so the soft rim is not cut off.
        return Whole(Draw(diameter, diameter, fill,
                          [=](Vector2 p) { return (p - Vector2(half, half)).Magnitude() - (half - 1); }, Smooth));
    });
}

std::shared_ptr<engine::Sprite> Gear(int size, const Color& fill) {
    return Drawn(std::tuple{size, ColourKey(fill)}, [&] {
        float half = static_cast<float>(size) / 2.0f;
        float outer = half - 1, inner = half * 0.72f, hole = half * 0.3f;
        return Whole(Draw(size, size, fill,
                          [=](Vector2 p) {
                              Vector2 d = p - Vector2(half, half);
                              float r = d.Magnitude();
                              float angle = std::atan2(d.y, d.x);
                              // Flat-topped teeth: the cosine clipped to a plateau.
                              float tooth = std::clamp((std::cos(8.0f * angle) + 0.1f) * 2.5f, 0.0f, 1.0f);
                              // The rim lies at inner where the cosine is -0.1 or less and at
                              // outer from 0.3 up, with sloping flanks between.
                              float rim = r - (inner + (outer - inner) * tooth);
                              // The larger distance wins, so a pixel must be both within the rim
                              // and outside the hole.
                              return std::max(rim, hole - r);
                          },
                          Smooth));
    });
}

std::shared_ptr<engine::Sprite> Cross(int size, const Color& fill) {
    return Drawn(std::tuple{size, ColourKey(fill)}, [&] {
        float s = static_cast<float>(size);
        float inset = s * 0.22f, thickness = s * 0.14f;
        Vector2 a{inset, inset}, b{s - inset, s - inset}, c{inset, s - inset}, d{s - inset, inset};
        // The smaller distance joins the two strokes, and taking off half the thickness fattens
        // the lines. At size 100 they run from 22 to 78 and are 14 thick.
        return Whole(Draw(size, size, fill,
                          [=](Vector2 p) { return std::min(Segment(p, a, b), Segment(p, c, d)) - thickness / 2.0f; },
                          Smooth));
    });
}

std::shared_ptr<engine::Sprite> EdgeGlow(int width, const Color& fill) {
    return Drawn(std::tuple{width, ColourKey(fill)}, [&] {
        int size = 2 * width + 8;
        float half = static_cast<float>(size) / 2.0f;
        float radius = static_cast<float>(width);
        // Squaring makes the fade drop quickly: alpha is 1 at the rim, 0.25 halfway in and 0 from
        // w pixels inwards.
        auto glow = [w = static_cast<float>(width)](float sd) {
            if (sd > 0.0f) return 0.0f;  // outside the screen's rounded corner
            float t = 1.0f - std::min(-sd / w, 1.0f);
            return t * t;
        };
        // The box fills the whole texture, with no margin, so the glow is strongest right at the
        // screen's edge.
        auto texture = Draw(size, size, fill,
                            [=](Vector2 p) { return RoundedBox(p, {half, half}, {half, half}, radius); }, glow);
        float b = static_cast<float>(width + 2);
        return Whole(std::move(texture), {b, b, b, b});
    });
}

}  // namespace bindery::content::UiSprites
