#include "content/prefabs/EndPopup.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Props.h"
#include "content/prefabs/ShapeFields.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiSprites.h"
#include "engine/render/Texture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/SoundButton.h"
#include "game/play/GameState.h"

namespace bindery::content {

using namespace engine;
namespace S = Shapes;

namespace {

constexpr int kIconSize = 256;
constexpr float kCardSize = 380.0f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopStagger = 0.1f;

// A soft drawing over a round pastel backdrop; draw gives each pixel's colour on top
// of the backdrop, in units where the icon spans -0.5..0.5.
std::shared_ptr<Sprite> Icon(const Color& backdrop, const std::function<Color(Vector2 p, Color under)>& draw) {
    const float pixel = 1.0f / kIconSize;
    Bitmap picture = S::Rasterise(kIconSize, kIconSize, [&](Vector2 uv) {
        const Vector2 p = uv - Vector2(0.5f, 0.5f);
        Color c = backdrop;
        c.a = S::Coverage(S::Circle(p, Vector2::zero, 0.48f), pixel);
        return draw(p, c);
    });
    return Sprite::Create(std::make_shared<Texture>(picture));
}

Color Ink(Color under, const Color& ink, float coverage) {
    Color c = Color::Lerp(under, ink, coverage);
    c.a = std::max(under.a, coverage);
    return c;
}

// A notebook's edge wound with a spiral spring: each loop's back half goes behind the
// pages, its front half over them.
std::shared_ptr<Sprite> DrawSpringIcon() {
    const Color wire = Hex("#8E7BD6"), wireBack = Hex("#BFB2EC"), pages = Hex("#FFD7C4"), edge = Hex("#F2B9A0");
    return Icon(Hex("#ECE6FC"), [=](Vector2 p, Color c) {
        const float pixel = 1.0f / kIconSize;
        auto loops = [&](bool front) {
            for (int i = 0; i < 7; ++i) {
                const Vector2 at{-0.1f, -0.3f + 0.1f * static_cast<float>(i)};
                const bool near = p.y - at.y < (p.x - at.x) * -0.21f;  // the lower half, seen in front
                // A loop's wire lies within its long radius of its centre: further out it inks nothing.
                if (near != front || (p - at).Magnitude() > 0.12f + 0.014f + pixel) continue;
                const float ring = std::abs(S::Ellipse(p, at, {0.12f, 0.04f}, -12.0f)) - 0.014f;
                c = Ink(c, front ? wire : wireBack, S::Coverage(ring, pixel));
            }
        };
        loops(false);
        const float book = S::RoundedBox(p, {0.1f, 0.0f}, {0.22f, 0.36f}, 0.05f);
        c = Ink(c, edge, S::Coverage(book, pixel));
        c = Ink(c, pages, S::Coverage(book + 0.018f, pixel));
        loops(true);
        return c;
    });
}

// A needle with a pink thread through its eye, and a row of stitches.
std::shared_ptr<Sprite> DrawSewIcon() {
    const Color steel = Hex("#A9B3C6"), thread = Hex("#F08FAE"), backdrop = Hex("#FDE5EC");
    const Vector2 tip{-0.26f, -0.22f}, head{0.22f, 0.28f};
    const Vector2 eye = head - Vector2(0.06f, 0.065f);
    // The thread loops out of the eye and down into the stitches: its path is worked out
    // once, not at every pixel.
    std::vector<Vector2> path{eye};
    for (int k = 1; k <= 24; ++k) {
        const float t = static_cast<float>(k) / 24.0f;
        path.push_back({eye.x + 0.1f * std::sin(t * 5.5f) - 0.32f * t, eye.y - 0.62f * t + 0.08f * std::sin(t * 3.0f)});
    }
    Vector2 low = eye, high = eye;  // the box around the path
    for (const Vector2& at : path) {
        low = Vector2::Min(low, at);
        high = Vector2::Max(high, at);
    }
    return Icon(backdrop, [=](Vector2 p, Color c) {
        const float pixel = 1.0f / kIconSize;
        const float needle =
            S::Segment(p, tip, head) - 0.026f * (0.35f + 0.65f * std::clamp((p.x + 0.26f) / 0.48f, 0.0f, 1.0f));
        c = Ink(c, steel, S::Coverage(needle, pixel));
        // The eye and the thread ink only the pixels near them; the others skip their shapes.
        if ((p - eye).Magnitude() < 0.03f + pixel)
            c = Ink(c, backdrop, S::Coverage(S::Ellipse(p, eye, {0.011f, 0.03f}, -45.0f), pixel));
        const float reach = 0.012f + pixel;
        if (p.x > low.x - reach && p.x < high.x + reach && p.y > low.y - reach && p.y < high.y + reach) {
            float curl = 1e9f;
            for (size_t k = 1; k < path.size(); ++k) curl = std::min(curl, S::Segment(p, path[k - 1], path[k]));
            c = Ink(c, thread, S::Coverage(curl - 0.012f, pixel));
        }
        for (int k = 0; k < 3; ++k) {
            const float x = -0.2f + 0.15f * static_cast<float>(k);
            c = Ink(c, thread, S::Coverage(S::Segment(p, {x, -0.36f}, {x + 0.08f, -0.36f}) - 0.014f, pixel));
        }
        return c;
    });
}

// Drawn once per run: every level's popup shows the same two.
std::shared_ptr<Sprite> SpringIcon() {
    static const std::shared_ptr<Sprite> drawn = DrawSpringIcon();
    return drawn;
}

std::shared_ptr<Sprite> SewIcon() {
    static const std::shared_ptr<Sprite> drawn = DrawSewIcon();
    return drawn;
}

// One card: the choice's own object takes the press (it is what the popup shrinks, and
// what a player or the bot finds by name); the shadow and the face are only drawn.
Button& Choice(RectTransform& popup, const char* name, float x, const char* caption, std::shared_ptr<Sprite> icon,
               std::function<void()> choose) {
    RectTransform& slot = Element(name, popup, {0.5f, 0.5f}, {x, 0.0f}, {kCardSize, kCardSize});
    Image& hit = slot.gameObject().AddComponent<Image>();
    hit.color = Color::clear;

    Image& shadow = Element("Shadow", slot, {0.5f, 0.5f}, {0.0f, -10.0f}, {kCardSize, kCardSize})
                        .gameObject()
                        .AddComponent<Image>();
    shadow.sprite = UiSprites::RoundedRect(60);
    shadow.type = Image::Type::Sliced;
    shadow.color = Color(0.55f, 0.45f, 0.62f, 0.22f);
    shadow.raycastTarget = false;

    Image& face =
        Element("Face", slot, {0.5f, 0.5f}, Vector2::zero, {kCardSize, kCardSize}).gameObject().AddComponent<Image>();
    face.sprite = UiSprites::RoundedRect(60);
    face.type = Image::Type::Sliced;
    face.color = Hex("#FFF9F4");
    face.raycastTarget = false;
    RectTransform& faceRect = *face.rectTransform();
    Image& picture =
        Element("Icon", faceRect, {0.5f, 1.0f}, {0.0f, -28.0f}, {250.0f, 250.0f}).gameObject().AddComponent<Image>();
    picture.sprite = std::move(icon);
    picture.raycastTarget = false;
    RectTransform& captionRect = Element("Caption", faceRect, {0.5f, 0.0f}, {0.0f, 22.0f}, {kCardSize, 80.0f});
    Label(captionRect, caption, 56.0f, kInk);

    Button& button = slot.gameObject().AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(face);
    button.onClick.AddListener(std::move(choose));
    slot.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;
    return button;
}

}  // namespace

EndPopup BuildEndPopup(Scene&, RectTransform& canvas) {
    RectTransform& popup = Element("End Popup", canvas, {0.5f, 0.0f}, {0.0f, 170.0f}, {900.0f, 420.0f});
    EndPopup parts;
    parts.popup = &popup;
    parts.spring = &Choice(popup, "Spring Choice", -215.0f, "Spring", SpringIcon(), [] {
        if (GameState* play = GameState::Instance()) play->ChooseSpring();
    });
    parts.sew = &Choice(popup, "Sew Choice", 215.0f, "Sew", SewIcon(), [] {
        if (GameState* play = GameState::Instance()) play->ChooseSew();
    });
    popup.gameObject().SetActive(false);
    return parts;
}

void DrawEndPopupArt() {
    SpringIcon();
    SewIcon();
}

void ShowEndPopup(RectTransform& popup) {
    popup.gameObject().SetActive(true);
    popup.SetLocalScale(Vector3::zero);
    DOScale(popup, Vector3::one, kPopSeconds).SetEase(Ease::OutBack);
    for (int i = 0; i < popup.ChildCount(); ++i) {
        Ref<Transform> choice = popup.GetChild(i);
        if (!choice) continue;
        choice->SetLocalScale(Vector3::zero);
        DOScale(*choice, Vector3::one, kPopSeconds)
            .SetDelay(kPopStagger * static_cast<float>(i + 1))
            .SetEase(Ease::OutBack);
    }
}

}  // namespace bindery::content
