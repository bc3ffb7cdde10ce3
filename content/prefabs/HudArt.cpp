/*
 * Draws the interface's small pictures in code. A shape is a function giving the distance from a
 * point to its edge; Picture::Fill turns that into smooth coverage and lays the colour over what
 * is there, so the order of fills is the order of layers. ToTexture or ToSprite then finishes the
 * picture. The public functions keep what they draw and hand out shared pointers to it, and
 * DrawAll asks for the fixed pictures ahead of use.
 */
#include "content/prefabs/HudArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "content/prefabs/Drawn.h"
#include "content/prefabs/Props.h"
#include "engine/core/Bitmap.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace bindery::content::HudArt {

using engine::Color;
using engine::Vector2;

namespace {

// Signed distance in pixels from a shape's edge, negative inside; y runs up.
using Shape = std::function<float(Vector2)>;

// A picture built by laying shapes over each other, each anti-aliased over a pixel.
class Picture {
public:
    Picture(int width, int height) : width(width), height(height), texels(size_t(width) * size_t(height)) {}

    // Takes the distance at each pixel's centre: half a pixel inside gives full coverage, the edge
    // itself one half, and half a pixel outside none. Returns the picture so that calls can be
    // chained from the bottom layer to the top.
    Picture& Fill(const Shape& shape, const Color& color) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Vector2 p{float(x) + 0.5f, float(y) + 0.5f};
                const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f) * color.a;
                // Besides saving work, this skip keeps alpha above zero for the division below.
                if (coverage <= 0.0f) continue;
                Color& under = texels[size_t(y) * size_t(width) + size_t(x)];
                const float alpha = coverage + under.a * (1.0f - coverage);
                // Colours are stored without alpha multiplied in, so both layers are weighted and
                // the sum is divided by the new alpha. White at coverage 0.5 over opaque black
                // gives alpha 1 and a mid grey; over a clear texel it gives alpha 0.5 and stays
                // pure white.
                const Color mixed = (color * coverage + under * (under.a * (1.0f - coverage))) * (1.0f / alpha);
                under = Color(mixed.r, mixed.g, mixed.b, alpha);
            }
        return *this;
    }

    // Changes the stored texels through the edge bleeding, so call it when the drawing is done.
    std::shared_ptr<engine::Texture> ToTexture(const char* name) {
        BleedEdges();
        engine::Bitmap bitmap(width, height, 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const engine::Color32 c = texels[size_t(y) * size_t(width) + size_t(x)].ToRGBA8();
                // Bitmap rows run top first.
                std::uint8_t* px = &bitmap.pixels[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4];
                px[0] = c.r;
                px[1] = c.g;
                px[2] = c.b;
                px[3] = c.a;
            }
        auto texture = std::make_shared<engine::Texture>(bitmap);
        texture->name = name;
        return texture;
    }

    std::shared_ptr<engine::Sprite> ToSprite(const char* name) {
        auto texture = ToTexture(name);
        const engine::Rect rect(0, 0, float(width), float(height));
        return engine::Sprite::Create(std::move(texture), rect);
    }

private:
    // Clear texels next to a shape take its colour, so filtering never darkens an edge.
    void BleedEdges() {
        // Each pass widens the coloured border by one texel, two in all. It reads the old texels
        // and writes to a copy, so a colour cannot run across the picture within one pass.
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<Color> next = texels;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    Color& out = next[size_t(y) * size_t(width) + size_t(x)];
                    if (out.a > 0.0f) continue;
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        const Color& near = texels[size_t(ny) * size_t(width) + size_t(nx)];
                        // A clear black neighbour counts as untouched and has no colour to give. A
                        // clear texel that was coloured in the first pass does count, which is how
                        // the second pass gets further out.
                        if (near.a <= 0.0f && !(near.r > 0 || near.g > 0 || near.b > 0)) continue;
                        // Alpha stays zero: the texel remains invisible and merely lends its
                        // colour when the picture is filtered.
                        out = Color(near.r, near.g, near.b, 0.0f);
                        break;
                    }
                }
            texels = std::move(next);
        }
    }

    int width, height;
    std::vector<Color> texels;  // row 0 at the bottom
};

// --- distance functions --------------------------------------------------------

float Circle(Vector2 p, Vector2 c, float r) { return (p - c).Magnitude() - r; }

// An approximation scaled by the smaller radius. It is exact along the short axis but too small
// along the long one: with radii 6 and 11, a point 1 pixel past the long end gives about 0.55, so
// that edge comes out softer.
float Ellipse(Vector2 p, Vector2 c, Vector2 radii) {
    const Vector2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
    return (q.Magnitude() - 1.0f) * std::min(radii.x, radii.y);
}

// `half` includes the rounded corners, so r should not exceed either half side. The centre of a
// box with half sides 25 and 38 and r = 11 gives -14 - 11 = -25, the distance to the nearest side.
float Box(Vector2 p, Vector2 c, Vector2 half, float r) {
    const float qx = std::abs(p.x - c.x) - (half.x - r);
    const float qy = std::abs(p.y - c.y) - (half.y - r);
    return Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Magnitude() + std::min(std::max(qx, qy), 0.0f) - r;
}

// The clamp holds the nearest point between a and b, which gives a capsule its round ends. The two
// points must differ, as their squared distance is the divisor.
float Segment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
    return (p - (a + ab * t)).Magnitude();
}

float Capsule(Vector2 p, Vector2 a, Vector2 b, float r) { return Segment(p, a, b) - r; }

// Inside by the even-odd rule; the distance is to the nearest edge.
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        nearest = std::min(nearest, Segment(p, v[i], v[j]));
        // One end counts as above only when strictly higher, so a corner shared by two edges is
        // not counted twice. A level edge never crosses, which keeps the division below from
        // dividing by zero.
        const bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
        if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

// Alternates outer and inner corners. Five points give ten corners 36 degrees apart, and the
// default turn of 90 degrees puts the first tip straight up.
std::vector<Vector2> Star(Vector2 c, int points, float outer, float inner, float turnDegrees = 90.0f) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = (turnDegrees + 180.0f * float(i) / float(points)) * engine::Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(c + Vector2(std::cos(angle), std::sin(angle)) * r);
    }
    return v;
}

// Turns a filled shape into its outline, with half the width on either side of the edge: a width
// of 8 reaches 4 pixels in and 4 out.
float Ring(float distance, float width) { return std::abs(distance) - width * 0.5f; }
// Negating the hole swaps its inside and outside, and the larger distance keeps what is in the
// shape but not in the hole. In the same way, std::min joins two shapes.
float Cut(float shape, float hole) { return std::max(shape, -hole); }

// --- step icons --------------------------------------------------------------------

void SprayCan(Picture& pic) {
    // Coordinates are pixels on a 128 x 128 canvas with y upwards. The body ends at y = 90 and the
    // cap begins at 86, an overlap that leaves no seam.
    const Color mist = Hex("#F9C9D5");
    pic.Fill([](Vector2 p) { return Circle(p, {90, 104}, 6); }, mist)
        .Fill([](Vector2 p) { return Circle(p, {104, 112}, 4.5f); }, mist)
        .Fill([](Vector2 p) { return Circle(p, {102, 95}, 4); }, mist)
        .Fill([](Vector2 p) { return Box(p, {56, 52}, {25, 38}, 11); }, Hex("#F4A7B9"))
        .Fill([](Vector2 p) { return Box(p, {56, 58}, {25, 7}, 2); }, Hex("#FFF1F5"))
        .Fill([](Vector2 p) { return Box(p, {42, 46}, {4, 24}, 4); }, Color(1, 1, 1, 0.45f))
        .Fill([](Vector2 p) { return Box(p, {56, 96}, {17, 10}, 8); }, Hex("#C9B6F0"))
        .Fill([](Vector2 p) { return Box(p, {66, 107}, {9, 5}, 3); }, Hex("#A996D8"));
}

void Drop(Picture& pic) {
    // A disc joined with a triangle. The triangle's lower corners are 29.5 from the disc's centre,
    // just within its radius of 30, so the sides run into the curve without a step.
    pic.Fill(
           [](Vector2 p) {
               return std::min(Circle(p, {64, 50}, 30), Polygon(p, {{64, 114}, {37, 62}, {91, 62}}));
           },
           Hex("#A9C8F0"))
        .Fill([](Vector2 p) { return Ellipse(p, {52, 54}, {6, 11}); }, Color(1, 1, 1, 0.6f));
}

void StickerStar(Picture& pic) {
    // Subtracting a number grows the outline by that many pixels and rounds its tips. The larger
    // white star below shows as the sticker's border.
    pic.Fill([](Vector2 p) { return Polygon(p, Star({64, 62}, 5, 58, 28)) - 2; }, Color::white)
        .Fill([](Vector2 p) { return Polygon(p, Star({64, 62}, 5, 48, 22)) - 1; }, Hex("#FFD98E"))
        .Fill([](Vector2 p) { return Circle(p, {54, 74}, 5); }, Color(1, 1, 1, 0.7f));
}

void Spring(Picture& pic) {
    // The pale back strands go in first so that the front strands cross over them. A back strand
    // ends at y + 18, where the next front strand starts, so the coil reads as one wire: 22 to 32
    // to 40, then on from 40.
    for (int i = 0; i < 5; ++i) {
        const float y = 22.0f + float(i) * 18.0f;
        pic.Fill([y](Vector2 p) { return Capsule(p, {92, y + 10}, {36, y + 18}, 5); }, Hex("#DCD0F7"));
    }
    for (int i = 0; i < 5; ++i) {
        const float y = 22.0f + float(i) * 18.0f;
        pic.Fill([y](Vector2 p) { return Capsule(p, {36, y}, {92, y + 10}, 6); }, Hex("#B9A4E8"));
    }
}

float Heart(Vector2 p) {
    // Two discs form the lobes and a triangle the point. Its upper corners lie almost on the
    // discs' rims, which keeps the outline smooth.
    return std::min({Circle(p, {52, 70}, 13), Circle(p, {76, 70}, 13), Polygon(p, {{40.5f, 64}, {87.5f, 64}, {64, 38}})});
}

void StencilSheet(Picture& pic) {
    // The heart is cut out rather than painted, so whatever lies behind the icon shows through it.
    pic.Fill([](Vector2 p) { return Cut(Box(p, {64, 64}, {42, 50}, 12), Heart(p)); }, Hex("#9FD9C4"))
        .Fill([](Vector2 p) { return Box(p, {64, 104}, {26, 4}, 4); }, Color(1, 1, 1, 0.55f));
}

void Needle(Picture& pic) {
    // Three strokes share their end points to make one bent thread. They are laid down first, so
    // the needle covers the thread where they meet.
    pic.Fill([](Vector2 p) { return Capsule(p, {90, 92}, {104, 68}, 2.5f); }, Hex("#F4A7B9"))
        .Fill([](Vector2 p) { return Capsule(p, {104, 68}, {86, 50}, 2.5f); }, Hex("#F4A7B9"))
        .Fill([](Vector2 p) { return Capsule(p, {86, 50}, {100, 28}, 2.5f); }, Hex("#F4A7B9"))
        .Fill(
            [](Vector2 p) {
                const float body = Capsule(p, {30, 30}, {92, 92}, 5);
                const float tip = Polygon(p, {{18, 18}, {34, 28}, {28, 34}});
                return Cut(std::min(body, tip), Ellipse(p, {86, 86}, {3, 3}));
            },
            Hex("#A99BBF"));
}

void Flag(Picture& pic) {
    // The pole's right side is at 38 + 5 = 43, where the cloth begins. The white band bends with
    // the cloth, 8 pixels below its upper edge.
    pic.Fill([](Vector2 p) { return Capsule(p, {38, 20}, {38, 110}, 5); }, Hex("#D6B08C"))
        .Fill([](Vector2 p) { return Circle(p, {38, 112}, 7); }, Hex("#FFD98E"))
        .Fill([](Vector2 p) { return Polygon(p, {{43, 106}, {68, 112}, {100, 102}, {100, 70}, {68, 80}, {43, 74}}); },
              Hex("#F7A8B8"))
        .Fill([](Vector2 p) { return Polygon(p, {{43, 98}, {68, 104}, {100, 94}, {100, 88}, {68, 98}, {43, 92}}); },
              Color(1, 1, 1, 0.5f));
}

void PaperClip(Picture& pic) {
    pic.Fill(
        [](Vector2 p) {
            // Both loops are box outlines drawn as 8 pixel wire. The cut opens the lower right of
            // the outer loop, and the inner one is joined afterwards so the cut does not touch it.
            const float outer = Ring(Box(p, {64, 64}, {20, 44}, 20), 8);
            const float inner = Ring(Box(p, {64, 56}, {11, 30}, 11), 8);
            return std::min(Cut(outer, Box(p, {72, 40}, {12, 30}, 0)), inner);
        },
        Hex("#8EC5E8"));
}

std::shared_ptr<engine::Sprite> DrawIcon(StateType type) {
    Picture pic(128, 128);
    // A value that matches no case leaves the picture empty, and the result is a clear sprite
    // rather than a null one.
    switch (type) {
        case StateType::Paint: SprayCan(pic); break;
        case StateType::Dry: Drop(pic); break;
        case StateType::Decal: StickerStar(pic); break;
        case StateType::Punch: Spring(pic); break;
        case StateType::Stencil: StencilSheet(pic); break;
        case StateType::Needle: Needle(pic); break;
        case StateType::End: Flag(pic); break;
        case StateType::Clip: PaperClip(pic); break;
    }
    return pic.ToSprite("Step Icon");
}

}  // namespace

// Every picture here is a function-local static, drawn once, so that the launch can
// draw them on a worker while a scene on the main thread asks for one: that caller then
// waits for just the picture it asked for.
std::shared_ptr<engine::Sprite> StepIcon(StateType type) {
    constexpr size_t kTypes = EnumNames<StateType>::names.size();
    // The first request for any type draws the whole set; later ones just read the array. The cast
    // from the index relies on the enum's values running from 0 without gaps.
    static const auto icons = [] {
        std::array<std::shared_ptr<engine::Sprite>, kTypes> drawn;
        for (size_t i = 0; i < kTypes; ++i) drawn[i] = DrawIcon(static_cast<StateType>(i));
        return drawn;
    }();
    const auto index = static_cast<size_t>(type);
    // A value outside the table is drawn afresh at each call and is not kept. A negative one
    // becomes a huge size_t and so also fails the test.
    return index < kTypes ? icons[index] : DrawIcon(type);
}

std::shared_ptr<engine::Sprite> Tick() {
    static const auto sprite = [] {
        Picture pic(96, 96);
        // The disc of radius 40 over one of 46 leaves a white rim of 6 pixels. The tick's two
        // strokes meet at (42, 35).
        pic.Fill([](Vector2 p) { return Circle(p, {48, 48}, 46); }, Color::white)
            .Fill([](Vector2 p) { return Circle(p, {48, 48}, 40); }, Hex("#8ED8B5"))
            .Fill([](Vector2 p) { return std::min(Capsule(p, {28, 50}, {42, 35}, 6), Capsule(p, {42, 35}, {70, 64}, 6)); },
                  Color::white);
        return pic.ToSprite("Tick");
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> Padlock() {
    static const auto sprite = [] {
        Picture pic(96, 96);
        // Cutting with p.y - 52 removes the ring below y = 52 and leaves an arch. The body reaches
        // up to 55 and so hides the arch's cut ends.
        pic.Fill([](Vector2 p) { return Circle(p, {48, 48}, 46); }, Color::white)
            .Fill([](Vector2 p) { return Circle(p, {48, 48}, 40); }, Hex("#B58BC9"))
            .Fill([](Vector2 p) { return Cut(Ring(Circle(p, {48, 56}, 13), 7), p.y - 52.0f); }, Color::white)
            .Fill([](Vector2 p) { return Box(p, {48, 40}, {19, 15}, 5); }, Color::white)
            .Fill([](Vector2 p) { return Capsule(p, {48, 43}, {48, 36}, 3); }, Hex("#B58BC9"));
        return pic.ToSprite("Padlock");
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> ReplayArrow() {
    static const auto sprite = [] {
        Picture pic(96, 96);
        const Vector2 c{48, 46};
        constexpr float radius = 26.0f;
        // The circle is left open between 15 and 80 degrees. Both angles are positive, so the jump
        // of atan2 at 180 degrees does not disturb the comparison.
        const float gapFrom = 15.0f * engine::Mathf::Deg2Rad, gapTo = 80.0f * engine::Mathf::Deg2Rad;
        const Vector2 end = c + Vector2(std::cos(gapFrom), std::sin(gapFrom)) * radius;
        const Vector2 along{-std::sin(gapFrom), std::cos(gapFrom)};  // the way round, at the arrow's end
        const Vector2 out{std::cos(gapFrom), std::sin(gapFrom)};
        pic.Fill(
               [=](Vector2 p) {
                   const float angle = std::atan2(p.y - c.y, p.x - c.x);
                   const bool inGap = angle > gapFrom && angle < gapTo;
                   // Inside the gap any distance above half a pixel would do, as it gives no
                   // coverage.
                   return inGap ? 99.0f : Ring(Circle(p, c, radius), 11);
               },
               Hex("#8E7BB5"))
            .Fill([=](Vector2 p) { return Polygon(p, {end + out * 17, end + along * 20, end - out * 17}) - 1; },
                  Hex("#8E7BB5"));
        return pic.ToSprite("Replay Arrow");
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> SparkleStar() {
    static const auto sprite = [] {
        Picture pic(96, 96);
        pic.Fill([](Vector2 p) { return Polygon(p, Star({42, 44}, 4, 38, 12)) - 1; }, Hex("#FFD27A"))
            .Fill([](Vector2 p) { return Polygon(p, Star({76, 76}, 4, 16, 5)) - 1; }, Hex("#FFB8CF"))
            .Fill([](Vector2 p) { return Circle(p, {36, 52}, 4); }, Color(1, 1, 1, 0.8f));
        return pic.ToSprite("Sparkle Star");
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> NotebookCover() {
    static const auto sprite = [] {
        Picture pic(120, 150);
        // Plain white, so a colour multiplied into it comes out unchanged.
        pic.Fill([](Vector2 p) { return Box(p, {60, 75}, {58, 73}, 14); }, Color::white);
        return pic.ToSprite("Notebook Cover");
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> NotebookDetails() {
    static const auto sprite = [] {
        // The same 120 x 150 canvas as the cover, so laid over it at equal size the label and
        // rings fall in place.
        Picture pic(120, 150);
        pic.Fill([](Vector2 p) { return Box(p, {14, 75}, {12, 73}, 10); }, Color(0.36f, 0.30f, 0.42f, 0.12f))
            .Fill([](Vector2 p) { return Box(p, {68, 104}, {30, 14}, 8); }, Color(1, 1, 1, 0.8f))
            .Fill([](Vector2 p) { return Box(p, {68, 104}, {18, 2.5f}, 2.5f); }, Color(0.36f, 0.30f, 0.42f, 0.25f));
        // The rings stand at y = 27, 51, 75, 99 and 123, evenly about the middle of the 150 high
        // page. Their centres are not painted.
        for (int i = 0; i < 5; ++i) {
            const float y = 27.0f + float(i) * 24.0f;
            pic.Fill([y](Vector2 p) { return Ring(Circle(p, {14, y}, 6), 3.5f); }, Color(1, 1, 1, 0.9f));
        }
        return pic.ToSprite("Notebook Details");
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> Pill(int width, int height) {
    return Drawn(std::pair{width, height}, [=] {
        Picture pic(width, height);
        // The corner radius is half the height, so a picture at least as wide as it is high gets
        // half-round ends.
        const float half = float(height) * 0.5f;
        pic.Fill([=](Vector2 p) { return Box(p, {float(width) * 0.5f, half}, {float(width) * 0.5f, half}, half); },
                 Color::white);
        return pic.ToSprite("Pill");
    });
}

namespace {

std::shared_ptr<engine::Texture> DrawFace(Emoji mood) {
    const Color ink = Hex("#6E5A80");
    Picture pic(128, 128);
    // Any mood other than Happy gets the angry face. In both, the lighter disc sits 2 pixels
    // higher than the dark one, which leaves a thicker rim below, 7 pixels against 3 above.
    if (mood == Emoji::Happy) {
        pic.Fill([](Vector2 p) { return Circle(p, {64, 64}, 60); }, Hex("#F2B85C"))
            .Fill([](Vector2 p) { return Circle(p, {64, 66}, 55); }, Hex("#FFDB80"))
            .Fill([](Vector2 p) { return Circle(p, {32, 52}, 11); }, Color(0.97f, 0.6f, 0.7f, 0.55f))
            .Fill([](Vector2 p) { return Circle(p, {96, 52}, 11); }, Color(0.97f, 0.6f, 0.7f, 0.55f))
            .Fill([](Vector2 p) { return Ellipse(p, {45, 76}, {7, 10}); }, ink)
            .Fill([](Vector2 p) { return Ellipse(p, {83, 76}, {7, 10}); }, ink)
            .Fill([](Vector2 p) { return std::max(Ring(Circle(p, {64, 62}, 26), 8), p.y - 56); }, ink);
    } else {
        pic.Fill([](Vector2 p) { return Circle(p, {64, 64}, 60); }, Hex("#E8837E"))
            .Fill([](Vector2 p) { return Circle(p, {64, 66}, 55); }, Hex("#F8A5A0"))
            .Fill([](Vector2 p) { return Capsule(p, {32, 90}, {54, 80}, 4); }, ink)
            .Fill([](Vector2 p) { return Capsule(p, {96, 90}, {74, 80}, 4); }, ink)
            .Fill([](Vector2 p) { return Circle(p, {46, 68}, 7); }, ink)
            .Fill([](Vector2 p) { return Circle(p, {82, 68}, 7); }, ink)
            .Fill([](Vector2 p) { return std::max(Ring(Circle(p, {64, 22}, 24), 8), 34 - p.y); }, ink);
    }
    return pic.ToTexture(mood == Emoji::Happy ? "Emoji Happy" : "Emoji Angry");
}

}  // namespace

std::shared_ptr<engine::Texture> EmojiFace(Emoji mood) {
    // Both faces are drawn on the first call, whichever mood is asked for.
    static const std::shared_ptr<engine::Texture> angry = DrawFace(Emoji::Angry);
    static const std::shared_ptr<engine::Texture> happy = DrawFace(Emoji::Happy);
    return mood == Emoji::Happy ? happy : angry;
}

// The returned pointers can be dropped because the functions' statics keep the pictures. The
// loop's first StepIcon call draws the set and the rest find it ready. Pill is not among them,
// since its size comes from the caller. A new fixed picture needs a line here to be drawn ahead;
// without one it is drawn at first use.
void DrawAll() {
    for (size_t type = 0; type < EnumNames<StateType>::names.size(); ++type) StepIcon(static_cast<StateType>(type));
    Tick();
    Padlock();
    ReplayArrow();
    SparkleStar();
    NotebookCover();
    NotebookDetails();
    EmojiFace(Emoji::Happy);
    EmojiFace(Emoji::Angry);
}

}  // namespace bindery::content::HudArt
