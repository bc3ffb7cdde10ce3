/*
 * Assembles the rewarded-ad overlay in code: a canvas holding a full-screen dim and a card with a
 * mock video, a countdown and a close button. Small helpers create each rect under its parent, and
 * BuildAdOverlay hands the parts that matter at run time to a RewardedAdOverlay component on the
 * root. The root is inactive during assembly and is switched on last, after the panel inside it
 * has been switched off. From then on the root stays awake with its component while the panel
 * alone carries what is visible.
 */
#include "content/prefabs/AdOverlay.h"
#include "content/prefabs/UiParts.h"

#include <memory>
#include <string>

#include "content/prefabs/Props.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiSprites.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr Vector2 kCardSize{820, 760};
constexpr float kCloseSize = 104;
constexpr float kDimAlpha = 0.55f;

// The colours are member initialisers, so they are worked out when BuildAdOverlay creates its
// Palette, not during static initialisation.
struct Palette {
    Color dim = Hex("#3B2F4A");
    Color card = Hex("#FFF7F0");
    Color screen = Hex("#E6DCF7");
    Color play = Hex("#F7B7C4");
    Color ink = kInk;
    Color softInk = Hex("#A394B0");
    Color close = Hex("#C9B6F2");
};


// Anchors on the parent's opposite corners with no extra size make the rect match its parent,
// whatever the screen's size.
RectTransform& Cover(Scene& scene, std::string name, Ref<Transform> parent) {
    RectTransform& rect = Ui(scene, std::move(name), parent);
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    return rect;
}




// The "ad" itself: a soft screen with a play badge, standing in for the video.
void AdScreen(Scene& scene, Ref<Transform> card, const Palette& colors) {
    RectTransform& screen = Centred(scene, "Ad Screen", card, {0, 30}, {680, 340});
    Picture(screen, UiSprites::RoundedRect(40), colors.screen, Image::Type::Sliced).raycastTarget = false;
    RectTransform& badge = Centred(scene, "Play Badge", screen, {0, 30}, {150, 150});
    Picture(badge, UiSprites::Circle(150), colors.play).raycastTarget = false;
    Caption(scene, "Play", badge, {6, 0}, {150, 150}, ">", 84, Color::white);
    Caption(scene, "Hint", screen, {0, -120}, {640, 60}, "Watch to the end for your reward", 36, colors.softInk);
}

}  // namespace

// Each call builds another overlay, since nothing here looks for an existing one. The returned
// reference is to a component on the root object, so it is valid only as long as that object
// lives.
RewardedAdOverlay& BuildAdOverlay(Scene& scene) {
    const Palette colors;

    GameObject& root = scene.CreateGameObject<RectTransform>("Ad Overlay");
    // Off while it is assembled, so that everything wakes with its fields already set.
    root.SetActive(false);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortOrder = kAdOverlaySortOrder;

    RectTransform& panel = Cover(scene, "Ad Panel", root.transform());
    // The dim is created before the card, so the card comes later among the panel's children and
    // is drawn over it.
    Image& dim = Picture(Cover(scene, "Dim", panel), nullptr, colors.dim);
    dim.color.a = kDimAlpha;  // raycast target: the game under the ad takes no touch

    RectTransform& card = Centred(scene, "Ad Card", panel, {0, 0}, kCardSize);
    Picture(card, UiSprites::RoundedRect(56), colors.card, Image::Type::Sliced);
    Caption(scene, "Title", card, {0, 290}, {600, 100}, "Rewarded ad", 72, colors.ink);
    AdScreen(scene, card, colors);
    Text& countdown = Caption(scene, "Countdown", card, {0, -270}, {600, 90}, "Reward in 5", 56, colors.ink);

    // Offsets run from the card's centre to the button's centre: 410 - 52 - 24 = 334 across and
    // 380 - 52 - 24 = 304 up, which leaves a 24-unit margin to the card's top and right edges.
    RectTransform& closeRect = Centred(scene, "Close Button", card,
                                       {kCardSize.x / 2 - kCloseSize / 2 - 24, kCardSize.y / 2 - kCloseSize / 2 - 24},
                                       {kCloseSize, kCloseSize});
    Image& closeFill = Picture(closeRect, UiSprites::Circle(static_cast<int>(kCloseSize)), colors.close);
    RectTransform& cross = Centred(scene, "Icon", closeRect, {0, 0}, {kCloseSize * 0.6f, kCloseSize * 0.6f});
    // The cross covers the middle of the button, so it is taken out of raycasts and a tap there
    // reaches the circle beneath.
    Picture(cross, UiSprites::Cross(64), Color::white).raycastTarget = false;
    Button& close = closeRect.gameObject().AddComponent<Button>();
    close.targetGraphic = Ref<Graphic>(closeFill);

    RewardedAdOverlay& overlay = root.AddComponent<RewardedAdOverlay>();
    overlay.panel = Ref<GameObject>(&panel.gameObject());
    overlay.card = Ref<Transform>(&card);
    overlay.countdown = Ref<Text>(&countdown);
    // The listener captures this Ref by value and tests it on each click, so a click after the
    // overlay is gone does nothing.
    Ref<RewardedAdOverlay> overlayRef(overlay);
    close.onClick.AddListener([overlayRef] {
        if (overlayRef) overlayRef->Close();
    });

    // The panel goes off before the root comes on, so waking the root shows no ad. The component
    // sits on the root, outside the panel, and so is not switched off with it.
    panel.gameObject().SetActive(false);
    root.SetActive(true);
    DontDestroyOnLoad(root);
    return overlay;
}

}  // namespace bindery::content
