/*
 * Builds the palette row with its hidden button template, a photo booth standing apart in the
 * scene, and the brush offer panel, then wires up the components that run them. BuildPalette gives
 * SprayList its button template, the container for the buttons and the booth's capture.
 * BuildBrushOffer hands the brush templates and the objects to hide to BrushReward and connects
 * the two buttons to it. Both take the spray from the same SprayCan, so the can has to be built
 * first. The offer also hangs its 3D showcase on the main camera, which must already be in the
 * scene under its tag.
 */
#include "content/prefabs/Palette.h"
#include "content/prefabs/UiParts.h"

#include <memory>
#include <string>
#include <utility>

#include "content/prefabs/Props.h"
#include "content/prefabs/UiSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr float kRowHeight = 270.0f;
const Vector2 kButtonSize{136.0f, 210.0f};
// Keep this ratio in step with kButtonSize: 128 / 198 is 0.646 and 136 / 210 is 0.648, so a
// picture spread over the button is not visibly distorted.
constexpr int kPictureWidth = 128;  // the booth's pictures, the button's shape
constexpr int kPictureHeight = 198;
// Far from the desk, where the main camera never looks.
const Vector3 kBoothPosition{40.0f, 0.0f, 0.0f};
constexpr float kCanMiddle = -0.26f;  // below the nozzle

struct Colors {
    Color card = Hex("#FFF7F0");
    Color button = Hex("#FFFFFF");
    Color highlight = Hex("#D9C8F5");
    Color ink = Hex("#6E5A80");
    Color claim = Hex("#9ED9C4");
    Color close = Hex("#F7B7C4");
};

// Sliced drawing keeps the corners at the given radius whatever size the rect has. The image comes
// back so that a caller can decide whether it takes taps.
Image& Fill(RectTransform& rect, const Color& color, int radius) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.sprite = UiSprites::RoundedRect(radius);
    image.type = Image::Type::Sliced;
    image.color = color;
    return image;
}

// The text ignores raycasts, so a tap on a caption lands on the button's own image behind it.
Text& Label(RectTransform& rect, std::string text, float size, const Color& color) {
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.horizontalAlignment = HorizontalAlignment::Center;
    label.verticalAlignment = VerticalAlignment::Middle;
    label.raycastTarget = false;
    return label;
}

// The fill sits on the same object as the Button and catches its taps. A radius of 64 on a height
// of 130 makes the ends nearly half circles.
Button& PillButton(Scene& scene, std::string name, Ref<Transform> parent, Vector2 at, std::string caption,
                   const Color& fill, const Colors& colors) {
    RectTransform& rect = Centred(scene, std::move(name), parent, at, {560, 130});
    Fill(rect, fill, 64);
    Label(Stretched(scene, "Label", Ref<Transform>(&rect)), std::move(caption), 46, colors.ink);
    return rect.gameObject().AddComponent<Button>();
}

// A lone can in front of its own camera, photographed in each palette colour.
TakeImage& PhotoBooth(Scene& scene) {
    GameObject& booth = scene.CreateGameObject("Spray Photo Booth");
    booth.transform().SetPosition(kBoothPosition);
    const Ref<Transform> at(&booth.transform());
    GameObject& model = BuildBrushModel(scene, BrushStyle::Classic, at, "Photo Can");
    model.transform().SetLocalEulerAngles({56, 20, 0});  // stands up, turned a little
    model.GetComponent<Animator>()->SetEnabled(false);  // holds its pose

    GameObject& lens = scene.CreateGameObject("Booth Camera", at);
    // The can hangs from its nozzle, which sits at the booth's origin: aim at its middle.
    lens.transform().SetLocalPosition({0.0f, kCanMiddle, -1.25f});
    // LookAt is given a world position, hence the booth's position is added, while the line above
    // is local to the booth. Lens and target share the same height, so the camera looks level at
    // the can from 1.25 away, well inside the clip planes at 0.1 and 4.
    lens.transform().LookAt(kBoothPosition + Vector3{0.0f, kCanMiddle, 0.0f});
    Camera& camera = lens.AddComponent<Camera>();
    camera.fieldOfView = 30.0f;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 4.0f;
    camera.backgroundColor = Color::clear;  // the picture is the can alone
    camera.targetTexture = std::make_shared<RenderTexture>(kPictureWidth, kPictureHeight);
    camera.SetEnabled(false);  // renders only when asked

    // The capture gets the renderers of the booth's own model, not those of the player's can.
    // BuildBrushModel has to put BrushAnimation and Animator on the model object itself, as
    // neither lookup is checked.
    const BrushAnimation& brush = *model.GetComponent<BrushAnimation>();
    TakeImage& capture = booth.AddComponent<TakeImage>();
    capture.camera = &camera;
    capture.renderer = brush.renderer;
    capture.renderer2 = brush.renderer2;
    return capture;
}

// Scene wiring: the 3D showcase is shown exactly while the offer panel is.
class ShowWithPanel : public Behaviour<ShowWithPanel> {
public:
    Ref<GameObject> target;
    void Refs(RefVisitor& visit) override { visit(target); }

protected:
    void OnEnable() override { Set(true); }
    void OnDisable() override { Set(false); }

private:
    // The target lives outside the panel's hierarchy, so it can be gone while the panel remains; a
    // missing one is skipped.
    void Set(bool value) {
        if (GameObject* t = target.Get()) t->SetActive(value);
    }
};

// The first object tagged MainCamera wins. Without one the result is empty, and the showcase would
// have no camera to follow.
Ref<Transform> MainCameraTransform(Scene& scene) {
    for (const auto& object : scene.Objects())
        if (object->tag == "MainCamera") return Ref<Transform>(&object->transform());
    return {};
}

}  // namespace

Palette BuildPalette(Scene& scene, Ref<Transform> canvas, const SprayCan& can) {
    const Colors colors;
    RectTransform& row = Ui(scene, "Palette", canvas);
    // Anchored to both bottom corners, the row is as wide as the canvas less 60, which leaves 30
    // at each side. With the pivot on its lower edge it spans heights 36 to 306.
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0.0f});
    row.SetSizeDelta({-60.0f, kRowHeight});
    row.SetAnchoredPosition({0.0f, 36.0f});
    Fill(row, colors.card, 56).raycastTarget = true;  // taps on the row never reach the can

    RectTransform& buttons = Stretched(scene, "Buttons", Ref<Transform>(&row), 20.0f);
    LayoutGroup& line = buttons.gameObject().AddComponent<LayoutGroup>();
    line.axis = LayoutGroup::Axis::Horizontal;
    line.spacing = 14.0f;
    line.alongAlignment = LayoutGroup::Align::Center;

    // The template stays beside the buttons, so clearing them never removes it.
    RectTransform& item = Centred(scene, "Spray Button", Ref<Transform>(&row), Vector2::zero, kButtonSize);
    item.gameObject().SetActive(false);
    Fill(item, colors.button, 36);
    Button& button = item.gameObject().AddComponent<Button>();
    // Created before the picture so that it is drawn behind it: the can's picture has a clear
    // background, and the highlight shows around it. It ignores taps, which must reach the item's
    // own image.
    RectTransform& highlight = Stretched(scene, "Highlight", Ref<Transform>(&item));
    Fill(highlight, colors.highlight, 36).raycastTarget = false;
    highlight.gameObject().SetActive(false);
    RectTransform& pictureRect = Stretched(scene, "Picture", Ref<Transform>(&item), 4.0f);
    RawImage& picture = pictureRect.gameObject().AddComponent<RawImage>();
    picture.raycastTarget = false;

    // The references are set on the template itself, before SprayList receives it to make the
    // buttons from.
    ItemSpray& itemSpray = item.gameObject().AddComponent<ItemSpray>();
    itemSpray.button = &button;
    itemSpray.rawImage = &picture;
    itemSpray.mask = &highlight.gameObject();
    itemSpray.spray = can.spray;

    TakeImage& booth = PhotoBooth(scene);
    SprayList& list = row.gameObject().AddComponent<SprayList>();
    list.content = &buttons;
    list.item = &item.gameObject();
    list.takeImage = &booth;
    return {Ref<SprayList>(&list), Ref<GameObject>(&row.gameObject()), Ref<ItemSpray>(&itemSpray),
            Ref<TakeImage>(&booth)};
}

BrushOffer BuildBrushOffer(Scene& scene, Ref<Transform> canvas, const SprayCan& can,
                           std::vector<Ref<GameObject>> brushTemplates, std::vector<Ref<GameObject>> hiddenWhileShown) {
    const Colors colors;
    RectTransform& panel = Stretched(scene, "Brush Offer", canvas);
    // Switched off before its components are added, so they first wake when an offer is shown,
    // with their fields already set.
    panel.gameObject().SetActive(false);

    RectTransform& title = Ui(scene, "Title Card", Ref<Transform>(&panel));
    title.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    title.SetSizeDelta({760, 170});
    title.SetAnchoredPosition({0, -260});
    Fill(title, colors.card, 70);
    Label(Stretched(scene, "Label", Ref<Transform>(&title)), "A new brush!", 64, colors.ink);

    RectTransform& card = Ui(scene, "Button Card", Ref<Transform>(&panel));
    card.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    card.SetSizeDelta({700, 380});
    card.SetAnchoredPosition({0, 300});
    Fill(card, colors.card, 70);
    // The buttons are 130 high and 160 apart, which leaves a gap of 30: the upper one spans 5 to
    // 135 from the card's centre, the lower one -155 to -25.
    Button& claim = PillButton(scene, "Claim Button", Ref<Transform>(&card), {0, 70}, "Watch ad & claim",
                               colors.claim, colors);
    Button& close = PillButton(scene, "Close Button", Ref<Transform>(&card), {0, -90}, "No thanks", colors.close,
                               colors);

    // Where the offered model shows: in front of the main camera, above the button card.
    GameObject& showcase = scene.CreateGameObject("Brush Showcase", MainCameraTransform(scene));
    showcase.transform().SetLocalPosition({0.0f, 0.1f, 1.6f});
    showcase.transform().SetLocalEulerAngles({-20.0f, 0.0f, 0.0f});
    // Hidden here by hand, because ShowWithPanel acts when the panel is switched on or off and the
    // panel starts off.
    showcase.SetActive(false);
    panel.gameObject().AddComponent<ShowWithPanel>().target = &showcase;

    BrushReward& reward = panel.gameObject().AddComponent<BrushReward>();
    reward.brushes = std::move(brushTemplates);
    reward.spray = can.spray;
    reward.content = &showcase.transform();
    reward.defaultBrush = can.defaultBrush;
    reward.active = std::move(hiddenWhileShown);

    // The listeners hold a Ref rather than a C++ reference, so a click that comes after the panel
    // is destroyed does nothing.
    const Ref<BrushReward> offer(&reward);
    claim.onClick.AddListener([offer] {
        if (offer) offer->Claim();
    });
    // Declining first brings back what the offer had hidden, then switches the panel off, and
    // ShowWithPanel hides the showcase along with it.
    close.onClick.AddListener([offer] {
        if (!offer) return;
        offer->ActiveObject(true);
        offer->gameObject().SetActive(false);
    });
    return {offer, Ref<Button>(&claim), Ref<Button>(&close)};
}

}  // namespace bindery::content
