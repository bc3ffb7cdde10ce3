// What an image hands the batcher: filled, sliced and fitted geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

namespace engine::test {
namespace {

// Gives one image different fill, slice and aspect settings and checks the mesh it builds for
// each. The fixture starts every test from a 200 x 100 image whose sprite covers 64 x 32 of a 64 x
// 64 texture, so u runs 0..1 but v only 0..0.5. After a change of settings, Populate asks the
// image for a fresh mesh and Measure reduces it to area, bounds and a quad count. Expected
// positions are local, measured from the image's pivot, not screen positions.
struct Shape {
    float area = 0;
    // The bounds start inside out so that the first vertex replaces both. A mesh without vertices
    // leaves them at 1e9 and -1e9, which the "nothing" radial case expects.
    Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    int quads = 0;
};

Shape Measure(const UIMesh& mesh) {
    Shape s;
    for (const auto& part : mesh.parts) {
        for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            Vector2 a = part.vertices[part.indices[i]].position, b = part.vertices[part.indices[i + 1]].position,
                    c = part.vertices[part.indices[i + 2]].position;
            // Half the cross product of two edges. The absolute value ignores winding, so
            // overlapping triangles add up and show as too much area instead of cancelling.
            s.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        for (const auto& v : part.vertices) {
            s.min = Vector2::Min(s.min, v.position);
            s.max = Vector2::Max(s.max, v.position);
        }
        // Four vertices count as one quad, which is right only where pieces share no vertices;
        // only the sliced test reads it.
        s.quads += static_cast<int>(part.vertices.size()) / 4;
    }
    return s;
}

class ImageGeometryTest : public UiFixture {
protected:
    ImageGeometryTest() {
        RectTransform& canvas = MakeCanvas();
        image = &ImageBox("Image", canvas, {540, 960}, {200, 100});
        auto texture = std::make_shared<Texture>(64, 64);
        image->sprite = Sprite::Create(texture, Rect(0, 0, 64, 32));
    }
    UIMesh Populate() const {
        UIMesh mesh;
        image->PopulateMesh(mesh);
        return mesh;
    }
    Image* image = nullptr;
};

TEST_F(ImageGeometryTest, LinearFillCutsTheRectAndTheSpriteTogether) {
    image->type = Image::Type::Filled;
    image->fillAmount = 0.3f;
    struct Case {
        const char* name;
        Image::FillMethod method;
        // Its meaning depends on the method: 0 is left or bottom, 1 is right or top.
        int origin;
        Vector2 min, max;    // local, the rect being -100..100 x -50..50
        float uvMin, uvMax;  // along the cut axis, in the sprite's 0..0.5 v range or 0..1 u
    } cases[] = {
        {"from the left", Image::FillMethod::Horizontal, 0, {-100, -50}, {-40, 50}, 0.0f, 0.3f},
        {"from the right", Image::FillMethod::Horizontal, 1, {40, -50}, {100, 50}, 0.7f, 1.0f},
        {"from the bottom", Image::FillMethod::Vertical, 0, {-100, -50}, {100, -20}, 0.0f, 0.15f},
        {"from the top", Image::FillMethod::Vertical, 1, {-100, 20}, {100, 50}, 0.35f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        UIMesh mesh = Populate();
        Shape s = Measure(mesh);
        // 0.3 of the 200 width keeps 60 units: -100..-40 from the left, 40..100 from the right.
        // Vertically 30 of 100 stay, and the v span is 0.3 * 0.5 = 0.15.
        ExpectNear(s.min, c.min);
        ExpectNear(s.max, c.max);
        int axis = c.method == Image::FillMethod::Horizontal ? 0 : 1;
        float lo = 1, hi = 0;
        for (const auto& v : mesh.parts[0].vertices) {
            lo = std::min(lo, v.uv[axis]);
            hi = std::max(hi, v.uv[axis]);
        }
        EXPECT_NEAR(lo, c.uvMin, 1e-5f);
        EXPECT_NEAR(hi, c.uvMax, 1e-5f);
    }
}

TEST_F(ImageGeometryTest, RadialFillSweepsFromItsOriginRoundTheCentre) {
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->rectTransform()->SetSizeDelta({100, 100});
    struct Case {
        const char* name;
        Image::Origin360 origin;
        bool clockwise;
        float amount;
        float area;  // of the 100 x 100 rect
        Vector2 min, max;
    } cases[] = {
        {"a quarter from the top, clockwise: the top-right quadrant", Image::Origin360::Top, true, 0.25f, 2500,
         {0, 0}, {50, 50}},
        {"an eighth from the top: to the corner", Image::Origin360::Top, true, 0.125f, 1250, {0, 0}, {50, 50}},
        {"half from the bottom, clockwise: the left half", Image::Origin360::Bottom, true, 0.5f, 5000, {-50, -50},
         {0, 50}},
        {"half from the bottom, anticlockwise: the right half", Image::Origin360::Bottom, false, 0.5f, 5000,
         {0, -50}, {50, 50}},
        {"three quarters from the right, clockwise", Image::Origin360::Right, true, 0.75f, 7500, {-50, -50},
         {50, 50}},
        {"nothing", Image::Origin360::Top, true, 0.0f, 0, {1e9f, 1e9f}, {-1e9f, -1e9f}},
        {"everything", Image::Origin360::Left, true, 1.0f, 10000, {-50, -50}, {50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillOrigin = static_cast<int>(c.origin);
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        UIMesh mesh = Populate();
        Shape s = Measure(mesh);
        // Area separates cases with equal bounds: a quarter and an eighth from the top both span
        // 0..50 each way, but the eighth is one triangle of 50 * 50 / 2 = 1250.
        EXPECT_NEAR(s.area, c.area, 0.05f);
        ExpectNear(s.min, c.min, 1e-2f);
        ExpectNear(s.max, c.max, 1e-2f);
        // Texture coordinates follow the cut: the sprite's top-right at the rect's.
        for (const auto& part : mesh.parts)
            for (const auto& v : part.vertices) {
                EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-4f);
                // Adding 50 and dividing by 100 maps the rect to 0..1, and 0.5 is the sprite's
                // share of the texture height: y = 0 gives v = 0.25.
                EXPECT_NEAR(v.uv.y, (v.position.y + 50) / 100 * 0.5f, 1e-4f);
            }
    }
    // The quarter from the top, clockwise, is a wedge to the right, not to the left.
    image->fillOrigin = static_cast<int>(Image::Origin360::Top);
    image->fillClockwise = true;
    image->fillAmount = 0.1f;
    // A tenth of a turn is 36 degrees, so a wedge swept the other way would reach about x = -36.
    // The tolerance only absorbs rounding at the centre.
    EXPECT_GT(Measure(Populate()).min.x, -1e-3f);
}

TEST_F(ImageGeometryTest, SlicedBordersKeepTheirSizeAndShrinkWhenTheRectIsSmaller) {
    image->sprite->border = {8, 8, 8, 8};
    image->type = Image::Type::Sliced;
    Shape s = Measure(Populate());
    EXPECT_EQ(s.quads, 9);
    EXPECT_NEAR(s.area, 200 * 100, 1e-2f);
    UIMesh mesh = Populate();
    const auto& v = mesh.parts[0].vertices;  // the bottom-left corner piece comes first
    ExpectNear(v[0].position, {-100, -50});
    ExpectNear(v[2].position, {-92, -42});
    // Both axes divide by the texture's 64, not by the sprite's height of 32.
    ExpectNear(v[2].uv, {8.0f / 64, 8.0f / 64});

    image->fillCenter = false;
    // The missing middle is 200 - 16 by 100 - 16, which leaves a frame of 4544.
    EXPECT_NEAR(Measure(Populate()).area, 200 * 100 - 184 * 84, 1e-2f);

    image->rectTransform()->SetSizeDelta({10, 100});  // narrower than both borders
    image->fillCenter = true;
    mesh = Populate();
    const auto& narrow = mesh.parts[0].vertices;
    // Each side border shrinks by 10 / 16 to 5, so the corner piece ends at -5 + 5 = 0. The height
    // has room for both borders, so that one stays 8.
    ExpectNear(narrow[2].position, {0, -42});  // the two 8-wide borders share the 10
}

TEST_F(ImageGeometryTest, PreserveAspectFitsTheSpriteByThePivot) {
    image->rectTransform()->SetSizeDelta({100, 100});
    image->preserveAspect = true;  // the sprite is 64 x 32
    Shape s = Measure(Populate());
    ExpectNear(s.min, {-50, -25});
    ExpectNear(s.max, {50, 25});
    image->rectTransform()->SetPivot({0.5f, 0});
    s = Measure(Populate());
    // The 2:1 sprite is still 100 x 50, but the rect now spans y 0..100 and the picture sits on
    // the pivot's edge, with all the spare height above it.
    ExpectNear(s.min, {-50, 0});
    ExpectNear(s.max, {50, 50});
}

}  // namespace
}  // namespace engine::test
