/*
 * Draws a cartoon hand from signed-distance shapes, once resting and once pressing, and puts it on
 * the canvas for two kinds of tutorial hand. For each texel, Hand and Sleeve give distances,
 * Coverage turns them into opacity, and Over stacks the layers that DrawHand packs into a sprite.
 * HandPose keeps both sprites for the run, and HandImage makes the object that either builder then
 * completes with its own component. The fingertip kTip ties it together: it is the centre of the
 * squash and the pivot of both sprite and rect.
 */
#include "content/prefabs/FakeHand.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Bitmap.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace bindery::content {
namespace {

using engine::Color;
using engine::Vector2;

// The picture, in texels with y up; the index fingertip is where the pointer is.
constexpr int kWidth = 128, kHeight = 176;
// Must match the index finger in Hand: that capsule ends at y 138 with radius 12, so its top is at
// 150.
constexpr Vector2 kTip{58.0f, 150.0f};

// Signed distances in texels: negative inside.
float Capsule(Vector2 p, Vector2 a, Vector2 b, float r) {
    // Clamping h to the segment gives the round ends; a and b must differ, or this divides by
    // zero.
    const Vector2 pa = p - a, ba = b - a;
    const float h = engine::Mathf::Clamp01(Vector2::Dot(pa, ba) / Vector2::Dot(ba, ba));
    return (pa - ba * h).Magnitude() - r;
}

// half includes the rounded corners, so r must not exceed either half extent. At the sleeve's
// centre qx is -20 and qy is -6, giving -6 - 8 = -14, the distance to its nearest edge.
float RoundBox(Vector2 p, Vector2 center, Vector2 half, float r) {
    const float qx = std::fabs(p.x - center.x) - half.x + r, qy = std::fabs(p.y - center.y) - half.y + r;
    return Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Magnitude() + std::min(std::max(qx, qy), 0.0f) - r;
}

// Pointing hand: index finger up, three folded fingers, thumb to the left.
float Hand(Vector2 p) {
    // Taking the smallest distance joins the shapes into one outline, with no seams where they
    // overlap.
    float d = RoundBox(p, {68, 62}, {32, 30}, 16);
    d = std::min(d, Capsule(p, {58, 84}, {58, 138}, 12));
    d = std::min(d, Capsule(p, {78, 86}, {80, 80}, 11));
    d = std::min(d, Capsule(p, {96, 82}, {97, 76}, 10));
    d = std::min(d, Capsule(p, {110, 72}, {108, 66}, 8));
    d = std::min(d, Capsule(p, {40, 64}, {24, 86}, 10));
    return d;
}

float Sleeve(Vector2 p) { return RoundBox(p, {70, 22}, {28, 14}, 8); }

// Half covered on the edge, fading over soft texels: with soft 6, full at -3 and nothing at 3.
float Coverage(float distance, float soft = 1.0f) { return engine::Mathf::Clamp01(0.5f - distance / soft); }

// Straight-alpha "over".
Color Over(const Color& dst, const Color& src, float coverage) {
    // Colours are divided by the resulting alpha, so a half-covered glove texel over clear keeps
    // the glove's colour at alpha 0.5. The early return avoids dividing by zero.
    const float a = src.a * coverage;
    const float outA = a + dst.a * (1.0f - a);
    if (outA <= 0.0f) return Color::clear;
    const auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA};
}

// pressing: the hand squashed a little toward the fingertip, with a ring round it.
std::shared_ptr<engine::Sprite> DrawHand(bool pressing) {
    const Color shadow{0.25f, 0.18f, 0.35f, 0.22f};
    const Color outline{0.30f, 0.24f, 0.38f, 1.0f};
    const Color glove{1.00f, 0.97f, 0.94f, 1.0f};
    const Color cuff{0.64f, 0.76f, 0.98f, 1.0f};
    const Color ring{1.00f, 0.58f, 0.72f, 0.9f};
    const float squash = pressing ? 0.92f : 1.0f;

    engine::Bitmap bitmap(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int x = 0; x < kWidth; ++x) {
            // Bitmap rows run downwards while the shapes have y up, so row 0 samples y 175.5, a
            // texel centre.
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(kHeight - 1 - row) + 0.5f};
            // Dividing enlarges the offset: when pressing, a texel 46 below the tip samples the
            // shape 50 below it, so the hand shrinks while the tip stays put. Distances are scaled
            // back next, keeping the outline's width.
            const Vector2 q = kTip + (p - kTip) / squash;  // the unsquashed point
            const float hand = Hand(q) * squash, sleeve = Sleeve(q) * squash;
            const float body = std::min(hand, sleeve);
            Color c = Over(Color::clear, shadow, Coverage(std::min(Hand(q - Vector2{4, -5}), Sleeve(q - Vector2{4, -5})), 6));
            // The outline reaches 3 texels outside the shape and the fill stops 1 inside, leaving
            // a border about 4 wide.
            c = Over(c, outline, Coverage(body - 3.0f));
            c = Over(c, sleeve < hand ? cuff : glove, Coverage(body + 1.0f));
            // Measured from p, not q, so the squash leaves the ring alone: it spans radii 17.5 to
            // 22.5.
            if (pressing) c = Over(c, ring, Coverage(std::fabs((p - kTip).Magnitude() - 20.0f) - 2.5f));
            const engine::Color32 out = c.ToRGBA8();
            std::uint8_t* px = &bitmap.pixels[(static_cast<std::size_t>(row) * kWidth + static_cast<std::size_t>(x)) * 4];
            px[0] = out.r;
            px[1] = out.g;
            px[2] = out.b;
            px[3] = out.a;
        }
    }
    auto texture = std::make_shared<engine::Texture>(bitmap);
    texture->name = pressing ? "Hand Click" : "Hand";
    return engine::Sprite::Create(texture, {0, 0, kWidth, kHeight}, {kTip.x / kWidth, kTip.y / kHeight});
}

// The two poses, drawn once a run and shared by every hand.
const std::shared_ptr<engine::Sprite>& HandPose(bool pressing) {
    // The first call draws both poses, whichever one is asked for.
    static const std::shared_ptr<engine::Sprite> rest = DrawHand(false), press = DrawHand(true);
    return pressing ? press : rest;
}

engine::Image& HandImage(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent, const char* name) {
    engine::GameObject& object = scene.CreateGameObject<engine::RectTransform>(name, canvasParent);
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    // Both anchors at the parent's lower left corner, so the anchored position is measured from
    // there.
    rect.SetAnchors(engine::Vector2::zero, engine::Vector2::zero);
    rect.SetPivot({kTip.x / kWidth, kTip.y / kHeight});  // the fingertip sits on the spot
    rect.SetSizeDelta({kWidth, kHeight});

    auto& image = object.AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.color = {1.0f, 1.0f, 1.0f, 0.0f};
    image.sprite = HandPose(false);
    return image;
}

}  // namespace

FakeHand& BuildFakeHand(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent) {
    engine::Image& image = HandImage(scene, canvasParent, "Fake Hand");
    auto& hand = image.gameObject().AddComponent<FakeHand>();
    hand.image = &image;
    hand.nonClick = HandPose(false);
    hand.click = HandPose(true);
    return hand;
}

GestureHand& BuildGestureHand(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent) {
    engine::Image& image = HandImage(scene, canvasParent, "Gesture Hand");
    auto& hand = image.gameObject().AddComponent<GestureHand>();
    hand.image = &image;
    hand.nonClick = HandPose(false);
    hand.click = HandPose(true);
    return hand;
}

}  // namespace bindery::content
