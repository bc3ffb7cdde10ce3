/*
 * Draws the coin, stars, faces, dial and needle in code, with no image files. Each Draw function
 * gives Picture a function from uv to colour, which layers shapes back to front with Over, and the
 * result becomes a sprite. The public functions keep what they drew in statics and hand out the
 * same sprite on later calls. DrawAll calls them ahead of time, so that later requests find the
 * pictures ready.
 */
#include "content/prefabs/ResultsArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/prefabs/Drawn.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/ShapeFields.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"

namespace bindery::content::ResultsArt {

using engine::Color;
using engine::Vector2;
namespace S = Shapes;

namespace {

// Paints ink over under by coverage, keeping the strongest alpha.
Color Over(Color under, const Color& ink, float coverage) {
    // The colour moves towards the ink by coverage, but the alpha never drops below what is
    // already there. A shine at coverage 0.8 on an opaque face takes the colour 80% of the way and
    // leaves alpha at 1.
    Color c = Color::Lerp(under, ink, coverage);
    c.a = std::max(under.a, coverage * ink.a);
    return c;
}

std::shared_ptr<engine::Sprite> Picture(int width, int height, const std::function<Color(Vector2 uv)>& at) {
    return engine::Sprite::Create(std::make_shared<engine::Texture>(S::Rasterise(width, height, at)));
}

std::shared_ptr<engine::Sprite> DrawCoin() {
    const int size = 128;
    // The width of one pixel in uv units, the same units as the shape sizes below, so it has to
    // follow the picture's size.
    const float px = 1.0f / size;
    const Color rim = Hex("#F2B84B"), face = Hex("#FFD873"), shine = Hex("#FFF1BF");
    return Picture(size, size, [=](Vector2 uv) {
        const Vector2 p = uv - Vector2(0.5f, 0.5f);
        Color c = Color::clear;
        // Order matters, as later layers cover earlier ones. The face's radius of 0.38 over the
        // rim's 0.48 leaves a ring 0.1 wide, about 13 of the 128 pixels.
        c = Over(c, rim, S::Coverage(S::Circle(p, Vector2::zero, 0.48f), px));
        c = Over(c, face, S::Coverage(S::Circle(p, Vector2::zero, 0.38f), px));
        c = Over(c, rim, S::Coverage(S::Star(p, Vector2::zero, 0.22f, 5, 2.6f), px));
        c = Over(c, shine, 0.8f * S::Coverage(S::Ellipse(p, {-0.16f, 0.18f}, {0.07f, 0.04f}, 40.0f), px));
        return c;
    });
}

// Both versions share the same outer star and size, so a lit star laid over an empty slot covers
// its outline exactly.
std::shared_ptr<engine::Sprite> DrawStar(bool filled) {
    const int size = 160;
    const float px = 1.0f / size;
    const Color edge = filled ? Hex("#F5B544") : Hex("#E3D6EE");
    const Color fill = filled ? Hex("#FFDA6B") : Hex("#F6F0FA");
    return Picture(size, size, [=](Vector2 uv) {
        const Vector2 p = uv - Vector2(0.5f, 0.5f);
        Color c = Color::clear;
        c = Over(c, edge, S::Coverage(S::Star(p, Vector2::zero, 0.48f, 5, 2.4f), px));
        // The inner star sits 0.01 higher than the outer one, which leaves the edge slightly
        // thicker below.
        c = Over(c, fill, S::Coverage(S::Star(p, {0.0f, 0.01f}, 0.39f, 5, 2.4f), px));
        if (filled) c = Over(c, Hex("#FFF4C9"), S::Coverage(S::Circle(p, {-0.08f, 0.1f}, 0.05f), px));
        return c;
    });
}

std::shared_ptr<engine::Sprite> DrawFace(int mood) {
    const int size = 192;
    const float px = 1.0f / size;
    const Color skins[] = {Hex("#C9D7F2"), Hex("#FFE08A"), Hex("#FFC4D6")};
    const Color ink = Hex("#6A5A78"), cheek = Hex("#FF9FB7");
    // Face also passes on moods outside 0 to 2; the clamp keeps the index within the three skins.
    const Color skin = skins[std::clamp(mood, 0, 2)];
    return Picture(size, size, [=](Vector2 uv) {
        const Vector2 p = uv - Vector2(0.5f, 0.5f);
        Color c = Color::clear;
        c = Over(c, skin, S::Coverage(S::Circle(p, Vector2::zero, 0.47f), px));
        if (mood == 2) {
            // Star eyes for amazing.
            for (float x : {-0.16f, 0.16f}) c = Over(c, Hex("#F5A524"), S::Coverage(S::Star(p, {x, 0.08f}, 0.1f, 5, 2.5f), px));
        } else {
            for (float x : {-0.15f, 0.15f}) c = Over(c, ink, S::Coverage(S::Circle(p, {x, 0.08f}, 0.045f), px));
        }
        if (mood > 0)
            for (float x : {-0.26f, 0.26f}) c = Over(c, cheek, 0.6f * S::Coverage(S::Circle(p, {x, -0.06f}, 0.06f), px));
        // The mouth: a frown, a smile, a wide open grin.
        float mouth;
        if (mood == 0) {
            mouth = std::abs(S::Circle(p, {0.0f, -0.32f}, 0.16f)) - 0.022f;
            // The circle's top is at -0.32 + 0.16 = -0.16, and the cut keeps what lies above -0.2,
            // leaving a short arc that bends down at both ends.
            mouth = std::max(mouth, -(p.y + 0.2f));  // only the arc's top
        } else if (mood == 1) {
            mouth = std::abs(S::Circle(p, {0.0f, -0.02f}, 0.17f)) - 0.022f;
            mouth = std::max(mouth, p.y + 0.1f);  // only the arc's bottom
        } else {
            // Without abs the disc stays solid, and the cut at -0.09, close to its centre, leaves
            // a filled half disc with a flat top.
            mouth = std::max(S::Circle(p, {0.0f, -0.08f}, 0.17f), p.y + 0.09f);
        }
        c = Over(c, ink, S::Coverage(mouth, px));
        return c;
    });
}

// Zone edges in degrees clockwise from the left end of the dial.
constexpr float kEdges[] = {0.0f, 55.194f, 107.237f, 149.042f, 180.0f};

std::shared_ptr<engine::Sprite> DrawDial() {
    const int width = 512, height = 272;
    const float px = 1.0f / width;
    const Color zones[] = {Hex("#BFE3F7"), Hex("#C8EBC4"), Hex("#FFE3A3"), Hex("#FFC0D0")};
    return Picture(width, height, [=](Vector2 uv) {
        // Units of the picture's width; the dial's centre at the bottom middle.
        const Vector2 p{uv.x - 0.5f, (uv.y * height - 16.0f) / width};
        // Both axes are in units of the width, so the ring comes out round. The top of the picture
        // is at (272 - 16) / 512 = 0.5, just clear of the outer radius of 0.48.
        const float r = p.Magnitude();
        Color c = Color::clear;
        // Negative only between the radii 0.2 and 0.48: r = 0.3 gives -0.1, r = 0.5 gives 0.02.
        const float ring = std::max(r - 0.48f, 0.2f - r);
        // A thin strip below the base line still gets through. Its y is raised to 0 for the angle,
        // because a negative y at the left end would turn the angle round to nearly 360 and pick
        // the last zone's colour.
        if (p.y < -0.005f || ring > px) return c;
        // Clockwise from the left: the angle over the top.
        const float turn = 180.0f - std::atan2(std::max(p.y, 0.0f), p.x) * engine::Mathf::Rad2Deg;
        // Straight up is a turn of 90, past 55.194 but not 107.237, so zone 1. Stopping at 3 keeps
        // a turn of exactly 180 in the last zone instead of running past the colours.
        int zone = 0;
        while (zone < 3 && turn >= kEdges[zone + 1]) ++zone;
        c = Over(c, zones[zone], S::Coverage(ring, px));
        // White seams between the zones.
        for (int e = 1; e < 4; ++e) {
            // Turns the clockwise-from-left edge back into the usual angle from the right, so
            // 55.194 becomes 124.806. The loop leaves out the first and last edges, which are the
            // dial's flat ends.
            const float a = (180.0f - kEdges[e]) * engine::Mathf::Deg2Rad;
            const Vector2 dir{std::cos(a), std::sin(a)};
            c = Over(c, Color::white, S::Coverage(S::Segment(p, dir * 0.2f, dir * 0.48f) - 0.006f, px));
        }
        return c;
    });
}

std::shared_ptr<engine::Sprite> DrawNeedle() {
    const int width = 256, height = 48;
    const float px = 1.0f / width;
    const Color ink = Hex("#8E7BD6");
    return Picture(width, height, [=](Vector2 uv) {
        // Dividing by the width keeps the hub round; y then runs from about -0.094 to 0.094, which
        // just holds the hub's radius of 0.08.
        const Vector2 p{uv.x, (uv.y - 0.5f) * height / width};
        Color c = Color::clear;
        // Half the needle's thickness, growing from about 0.007 at the left tip to 0.024 at the
        // hub. The hub's centre is at uv (0.9, 0.5), the point to turn the picture about.
        const float taper = 0.006f + 0.02f * uv.x;
        c = Over(c, ink, S::Coverage(S::Segment(p, {0.04f, 0.0f}, {0.9f, 0.0f}) - taper, px));
        c = Over(c, ink, S::Coverage(S::Circle(p, {0.9f, 0.0f}, 0.08f), px));
        c = Over(c, Color::white, S::Coverage(S::Circle(p, {0.9f, 0.0f}, 0.035f), px));
        return c;
    });
}

}  // namespace

std::shared_ptr<engine::Sprite> Coin() {
    static const std::shared_ptr<engine::Sprite> drawn = DrawCoin();
    return drawn;
}

std::shared_ptr<engine::SpriteSet> CoinSprites() {
    static const std::shared_ptr<engine::SpriteSet> set = [] {
        auto s = std::make_shared<engine::SpriteSet>();
        s->name = "Coins";
        // Filling the set draws the coin as well, which is why DrawAll has no call to Coin.
        s->sprites.push_back(Coin());
        return s;
    }();
    return set;
}

std::shared_ptr<engine::Sprite> Star() {
    static const std::shared_ptr<engine::Sprite> drawn = DrawStar(true);
    return drawn;
}

std::shared_ptr<engine::Sprite> StarSlot() {
    static const std::shared_ptr<engine::Sprite> drawn = DrawStar(false);
    return drawn;
}

// The first call draws all three faces whatever mood it asks for, so in DrawAll's loop the later
// passes only look them up.
std::shared_ptr<engine::Sprite> Face(int mood) {
    // Function-local statics, like every picture here, so the launch can draw them on a
    // worker while the main thread asks for one (it then waits for that one).
    static const std::array<std::shared_ptr<engine::Sprite>, 3> faces{DrawFace(0), DrawFace(1), DrawFace(2)};
    if (mood >= 0 && mood < 3) return faces[static_cast<size_t>(mood)];
    return Drawn(mood, [mood] { return DrawFace(mood); });  // never drawn at launch, so main thread only
}

std::shared_ptr<engine::Sprite> Dial() {
    static const std::shared_ptr<engine::Sprite> drawn = DrawDial();
    return drawn;
}

std::shared_ptr<engine::Sprite> Needle() {
    static const std::shared_ptr<engine::Sprite> drawn = DrawNeedle();
    return drawn;
}

void DrawAll() {
    CoinSprites();
    Star();
    StarSlot();
    for (int mood = 0; mood < 3; ++mood) Face(mood);
    Dial();
    Needle();
}

}  // namespace bindery::content::ResultsArt
