// What reaches the screen: batches in draw order, masks, and real pixels off-screen.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Device.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

namespace engine::test {
namespace {

class UIDrawTest : public UiFixture {
protected:
    std::shared_ptr<Texture> a = std::make_shared<Texture>(4, 4), b = std::make_shared<Texture>(4, 4);
    UIDrawList list;
};

float Area(const UIDrawList& list, const UIDrawList::Batch& batch) {
    float area = 0;
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
        Vector2 p = list.vertices[list.indices[i]].position, q = list.vertices[list.indices[i + 1]].position,
                r = list.vertices[list.indices[i + 2]].position;
        area += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return area;
}

TEST_F(UIDrawTest, BatchesFollowDrawOrderAndMergeOnlyNeighboursOfOneTexture) {
    RectTransform& top = MakeCanvas(1);
    RectTransform& bottom = MakeCanvas(0);
    auto raw = [&](RectTransform& parent, const char* name, std::shared_ptr<Texture> t, Vector2 at) -> RawImage& {
        RawImage& image = Box(name, parent, at, {100, 100}).gameObject().AddComponent<RawImage>();
        image.texture = std::move(t);
        return image;
    };
    raw(bottom, "A1", a, {100, 100});
    raw(bottom, "A2", a, {300, 100});
    raw(bottom, "B", b, {500, 100});
    raw(top, "A3", a, {700, 100});  // on the canvas drawn last
    raw(bottom, "Hidden", b, {900, 100}).gameObject().SetActive(false);
    raw(bottom, "Invisible", b, {900, 100}).color = Color::clear;
    Screen::width = 540;  // half size: everything at half scale
    Screen::height = 960;
    BuildUIDrawList(list);
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].texture, a);
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_EQ(list.batches[1].texture, b);
    EXPECT_EQ(list.batches[2].texture, a);
    EXPECT_NEAR(Area(list, list.batches[1]), 50 * 50, 1e-2f);
    ExpectNear(list.vertices[list.indices[list.batches[1].firstIndex]].position, {225, 25});
}

TEST_F(UIDrawTest, AMaskCutsWhatLiesBelowItAndTheCutKeepsTextureCoordinates) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& viewport = Box("Viewport", canvas, {540, 960}, {200, 200});  // x 440..640
    viewport.gameObject().AddComponent<RectMask>();
    RawImage& half = Box("Half In", viewport, {200, 100}, {200, 100}).gameObject().AddComponent<RawImage>();
    half.texture = a;
    Box("Outside", viewport, {600, 100}, {100, 100}).gameObject().AddComponent<RawImage>().texture = b;
    BuildUIDrawList(list);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_NEAR(Area(list, list.batches[0]), 100 * 100, 1e-2f);
    for (std::uint32_t i = 0; i < list.batches[0].indexCount; ++i) {
        const UIVertex& v = list.vertices[list.indices[i]];
        EXPECT_LE(v.position.x, 640 + 1e-3f);
        EXPECT_NEAR(v.uv.x, (v.position.x - 540) / 200, 1e-4f);  // the image spans x 540..740
    }
    // Taps on the hidden part do not reach it either.
    EXPECT_EQ(UI::Raycast({600, 960}), &half.gameObject());
    EXPECT_EQ(UI::Raycast({700, 960}), nullptr);
}

// What the world behind the UI need not show: each opaque graphic's rect in whole
// screen pixels, one in from its edges, within its mask; none for a graphic that lets
// anything through or is turned.
TEST_F(UIDrawTest, OpaqueGraphicsListTheScreenPixelsTheyHide) {
    RectTransform& canvas = MakeCanvas();
    auto card = Sprite::Create(std::make_shared<Texture>(20, 20), Rect(0, 0, 20, 20), {0.5f, 0.5f}, {8, 8, 8, 8});
    card->opaqueInside = true;
    auto soft = Sprite::Create(std::make_shared<Texture>(20, 20), Rect(0, 0, 20, 20), {0.5f, 0.5f}, {8, 8, 8, 8});
    struct Case {
        const char* name;
        std::function<void(Image&)> set;
        std::optional<Vector2> inset;  // of what it hides, from its 200 x 100 rect's edges
    };
    const std::vector<Case> cases = {
        {"plain colour", [](Image&) {}, Vector2{1, 1}},
        {"see-through colour", [](Image& i) { i.color.a = 0.99f; }, std::nullopt},
        {"opaque card, sliced", [&](Image& i) { i.sprite = card, i.type = Image::Type::Sliced; }, Vector2{9, 9}},
        {"opaque card, stretched", [&](Image& i) { i.sprite = card; }, Vector2{81, 41}},  // borders x10, x5
        {"hollow card", [&](Image& i) { i.sprite = card, i.type = Image::Type::Sliced, i.fillCenter = false; },
         std::nullopt},
        {"soft picture", [&](Image& i) { i.sprite = soft, i.type = Image::Type::Sliced; }, std::nullopt},
        {"half filled", [](Image& i) { i.type = Image::Type::Filled, i.fillAmount = 0.5f; }, std::nullopt},
        {"turned", [](Image& i) { i.transform().SetLocalEulerAngles({0, 0, 10}); }, std::nullopt},
    };
    std::vector<Rect> expected;
    for (size_t k = 0; k < cases.size(); ++k) {
        const float y = 50 + 200 * static_cast<float>(k);
        cases[k].set(ImageBox(cases[k].name, canvas, {300, y}, {200, 100}));
        if (const std::optional<Vector2> in = cases[k].inset)
            expected.push_back(Rect::MinMaxRect(200 + in->x, y - 50 + in->y, 400 - in->x, y + 50 - in->y));
    }
    // Half of a plain box inside a mask: only the part the mask shows.
    RectTransform& viewport = Box("Viewport", canvas, {800, 960}, {200, 200});  // x 700..900, y 860..1060
    viewport.gameObject().AddComponent<RectMask>();
    ImageBox("Half Shown", viewport, {200, 100}, {200, 100});  // x 800..1000, y 910..1010
    expected.push_back(Rect::MinMaxRect(801, 911, 899, 1009));

    BuildUIDrawList(list);
    ASSERT_EQ(list.covered.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(list.covered[k], expected[k]) << k;
}

// A dim over the whole screen is cut around the opaque card drawn after it (its
// picture still mapped as before), what lies wholly under the card is left out, and
// what is drawn over the card is whole.
TEST_F(UIDrawTest, WhatALaterOpaqueGraphicHidesIsNotDrawn) {
    RectTransform& canvas = MakeCanvas();
    RawImage& dim = Box("Dim", canvas, {540, 960}, {1080, 1920}).gameObject().AddComponent<RawImage>();
    dim.texture = a;
    dim.color.a = 0.4f;
    Box("Under", canvas, {540, 960}, {100, 100}).gameObject().AddComponent<RawImage>().texture = b;
    ImageBox("Card", canvas, {540, 960}, {400, 400});  // hides x 341..739, y 761..1159
    Box("Over", canvas, {540, 960}, {100, 100}).gameObject().AddComponent<RawImage>().texture = a;
    BuildUIDrawList(list);
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].texture, a);
    EXPECT_NEAR(Area(list, list.batches[0]), 1080 * 1920 - 398 * 398, 1.0f);
    for (std::uint32_t i = 0; i < list.batches[0].indexCount; ++i) {
        const UIVertex& v = list.vertices[list.indices[i]];
        ExpectNear(v.uv, {v.position.x / 1080, v.position.y / 1920});
        EXPECT_FALSE(v.position.x > 341 && v.position.x < 739 && v.position.y > 761 && v.position.y < 1159);
    }
    EXPECT_EQ(list.batches[1].texture, nullptr);
    EXPECT_NEAR(Area(list, list.batches[1]), 400 * 400, 1e-2f);
    EXPECT_NEAR(Area(list, list.batches[2]), 100 * 100, 1e-2f);
}

TEST_F(UIDrawTest, OffScreenPixelsShowTheUiOverTheClearedScreen) {
    logging::SetStderr(false);
    auto device = CreateHeadlessDevice(108, 192);
    logging::SetStderr(true);
    if (!device || device->IsNull()) GTEST_SKIP() << "no off-screen GL on this machine";
    Screen::width = 108;
    Screen::height = 192;
    RectTransform& canvas = MakeCanvas();
    Image& background = ImageBox("Background", canvas, {540, 960}, {1080, 1920});
    background.color = Color::red;
    Image& badge = ImageBox("Badge", canvas, {270, 480}, {540, 960});  // the bottom-left quarter
    badge.color = Color::green;
    Image& ring = ImageBox("Timer", canvas, {810, 1440}, {540, 960});  // the top-right quarter, half filled
    ring.color = Color::blue;
    ring.type = Image::Type::Filled;
    ring.fillAmount = 0.5f;
    ring.fillOrigin = static_cast<int>(Image::Origin360::Bottom);  // clockwise from the bottom: its left half
    Text& label = Box("Label", canvas, {270, 1440}, {540, 960}).gameObject().AddComponent<Text>();
    label.text = "88";
    label.fontSize = 400;
    label.color = Color::white;
    label.horizontalAlignment = HorizontalAlignment::Center;
    label.verticalAlignment = VerticalAlignment::Middle;
    Frame();
    device->SetTarget(nullptr);
    device->Clear(true, true, Color::black);
    UIRenderer renderer;
    renderer.Build();
    renderer.Render(*device);
    Bitmap shot = device->ReadPixels(nullptr);
    ASSERT_EQ(shot.width, 108);
    auto at = [&](int x, int yFromBottom) { return shot.At(x, shot.height - 1 - yFromBottom); };
    EXPECT_EQ(at(20, 20), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(at(2, 100), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at(60, 150), (Color32{0, 0, 255, 255}));  // the filled left half of the timer
    EXPECT_EQ(at(100, 150), (Color32{255, 0, 0, 255}));  // its empty right half shows the background
    // The label's glyphs come from the atlas: some of its quarter is white, the rest red.
    int white = 0, red = 0;
    for (int y = 96; y < 192; ++y)
        for (int x = 0; x < 54; ++x) {
            Color32 p = at(x, y);
            white += p == Color32{255, 255, 255, 255};
            red += p == Color32{255, 0, 0, 255};
        }
    EXPECT_GT(white, 50);
    EXPECT_GT(red, 500);
}

}  // namespace
}  // namespace engine::test
