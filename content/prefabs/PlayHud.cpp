/*
 * Lays out the level-play screen and the sparkle offer on a canvas and returns the handles through
 * which level play drives them. BuildPlayHud runs one helper per region; the helpers build their
 * objects, switch off what is to appear later and store handles in the shared PlayHud. Small local
 * components then react to being shown, or look at the scene each frame, without being called.
 * ShowAskedStickers works through the finished handles and can run again whenever the requirement
 * changes. Siblings draw in the order they are created, so shadows come before their cards and
 * overlays after what they cover.
 */
#include "content/prefabs/PlayHud.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/prefabs/HudArt.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiSprites.h"
#include "engine/anim/ParticlePresets.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/audio/SoundButton.h"
#include "game/play/LoadSprite.h"
#include "game/play/ProgressItem.h"
#include "game/play/Replay.h"
#include "game/tools/stickers/Decal.h"
#include "game/tools/stickers/ListDecal.h"

namespace bindery::content {

using namespace engine;

namespace {

const Color kCard{1.0f, 0.99f, 0.98f, 0.94f};
const Color kShadow{0.36f, 0.30f, 0.42f, 0.16f};
// Anchors are fractions of the parent, so offsets from kTop are negative to go down into the
// screen and offsets from kBottom are positive to go up.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};

// Scene wiring: a control that pops in when it shows, then breathes gently so the eye
// finds it.
class PopIn : public Behaviour<PopIn> {
protected:
    // Earlier tweens are killed first, so a control shown again does not have two of them fighting
    // over its scale. It grows from 0.6 to 1 with a slight overshoot, then swings between 1 and
    // 1.05, taking 0.7 seconds each way, until it is killed.
    void OnEnable() override {
        Transform& t = transform();
        DOKill(t);
        t.SetLocalScale(Vector3::one * 0.6f);
        Ref<Transform> self(&t);
        // The callback runs later, when the object may be gone, so it holds a Ref and checks it.
        DOScale(t, 1.0f, 0.35f).SetEase(Ease::OutBack).OnComplete([self] {
            if (self) DOScale(*self, 1.05f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        });
    }
    // The breathing loop has no end of its own and has to be killed here. The reset keeps a
    // control hidden in mid-swing from staying at an odd scale.
    void OnDisable() override {
        DOKill(transform());
        transform().SetLocalScale(Vector3::one);
    }
};

// Scene wiring: a picture slot that draws nothing while it has no picture (a level
// without a preview shows the tinted notebook behind it instead).
class HideWithoutPicture : public Behaviour<HideWithoutPicture> {
public:
    Ref<Image> image;
    void Refs(RefVisitor& visit) override { visit(image); }

protected:
    // Running in LateUpdate picks up a sprite set during the same frame's Update. It switches the
    // Image and not the object: an inactive object would get no LateUpdate and could never show
    // itself again.
    void LateUpdate() override {
        if (Image* slot = image.Get()) slot->SetEnabled(slot->sprite != nullptr);
    }
};

// Pictures never take taps, so one laid over a button does not block it. The sprite may be null
// for a slot that is filled later.
Image& Picture(RectTransform& parent, std::string name, Vector2 anchor, Vector2 at, Vector2 size,
               std::shared_ptr<Sprite> sprite, const Color& color = Color::white) {
    RectTransform& rect = Element(std::move(name), parent, anchor, at, size);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// Whether the card takes taps is left as Panel sets it; callers that use one as decoration turn
// that off on the returned image.
Image& Card(RectTransform& parent, std::string name, Vector2 anchor, Vector2 at, Vector2 size, int radius,
            const Color& color) {
    Image& image = Panel(std::move(name), parent, anchor, at, size, color);
    image.sprite = UiSprites::RoundedRect(radius);
    return image;
}

// A soft shadow under a card of the same shape, a few units lower.
void Shadow(RectTransform& parent, Vector2 anchor, Vector2 at, Vector2 size, int radius) {
    // Call this before making the card, or the shadow is drawn over it. It ignores taps, so the
    // strip that shows below a button is not part of the button.
    Card(parent, "Shadow", anchor, {at.x, at.y - 8.0f}, size, radius, kShadow).raycastTarget = false;
}

// A big round button with a caption and an optional icon to its left, over its shadow.
Button& PillButton(RectTransform& parent, std::string name, Vector2 anchor, Vector2 at, Vector2 size,
                   std::string caption, float fontSize, const Color& color, std::shared_ptr<Sprite> icon = nullptr) {
    // Half the height as radius gives fully round ends: 75 for a button 150 high.
    const int radius = static_cast<int>(size.y * 0.5f);
    Shadow(parent, anchor, at, size, radius);
    Image& face = Card(parent, std::move(name), anchor, at, size, radius, color);
    RectTransform& rect = *face.rectTransform();
    // A pale band near the top edge that scales with the button: 460 x 45 on one of 520 x 150.
    Card(rect, "Shine", kTop, {0, -10}, {size.x - 60.0f, size.y * 0.3f}, radius / 3, Color(1, 1, 1, 0.35f))
        .raycastTarget = false;
    Text& label = Label(rect, std::move(caption), fontSize, kInk);
    if (icon) {
        // The icon takes 0.62 of the height, about 87 on a button 140 high. The label's left edge
        // then moves in by half the height, 70 here, to shift the caption away from the icon.
        // Without an icon the label keeps its full width.
        const float side = size.y * 0.62f;
        Picture(rect, "Icon", {0.0f, 0.5f}, {size.y * 0.4f, 0}, {side, side}, std::move(icon));
        label.rectTransform()->SetOffsetMin({size.y * 0.5f, 0});
    }
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(face);
    face.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;
    return button;
}

Ref<Progress> ProgressBar(RectTransform& canvas) {
    Image& bar = Card(canvas, "Progress", kTop, {0, -58}, {200, 132}, 66, kCard);
    bar.raycastTarget = false;
    RectTransform& rect = *bar.rectTransform();
    LayoutGroup& line = bar.gameObject().AddComponent<LayoutGroup>();
    line.axis = LayoutGroup::Axis::Horizontal;
    line.spacing = 18.0f;
    line.padding = {22, 22, 0, 0};
    line.alongAlignment = LayoutGroup::Align::Center;
    // The width of 200 given above is just a start, as the bar fits itself to its discs. Three
    // discs of 100 need 300, plus two gaps of 18 and 44 of padding: 380.
    line.fitContent = true;

    // The template: a soft disc with the step's icon and, once done, a tick at its corner.
    Image& item = Picture(rect, "Step", {0.5f, 0.5f}, Vector2::zero, {100, 100}, UiSprites::Circle(100),
                          Color(1.0f, 0.95f, 0.97f, 1.0f));
    // The template sits in the bar's own layout row, so it has to stay inactive to take up no
    // place there.
    item.gameObject().SetActive(false);
    RectTransform& itemRect = *item.rectTransform();
    // Starts without a sprite, since the icon depends on the step; ProgressItem holds the image to
    // fill in.
    Image& icon = Picture(itemRect, "Icon", {0.5f, 0.5f}, Vector2::zero, {80, 80}, nullptr);
    icon.preserveAspect = true;
    // Anchored to the lower right corner and pushed 8 outwards, so the tick overhangs the disc and
    // hides little of the icon.
    Image& done = Picture(itemRect, "Done", {1.0f, 0.0f}, {8, -8}, {46, 46}, HudArt::Tick());
    done.gameObject().SetActive(false);
    ProgressItem& progressItem = item.gameObject().AddComponent<ProgressItem>();
    progressItem.image = &icon;
    progressItem.mask = &done.gameObject();

    Progress& progress = bar.gameObject().AddComponent<Progress>();
    progress.item = &item.gameObject();
    return &progress;
}

// The bursts rise just left of the badge, below its top edge, in front of the camera.
ParticleSystem& EmojiBurstAt(Scene& scene, const char* name, Emoji mood, Ref<Transform> camera) {
    GameObject& object = scene.CreateGameObject(name, camera);
    object.transform().SetLocalPosition({0.3f, 0.38f, 2.0f});
    ParticleSystem& burst = ParticlePresets::EmojiBurst(object, HudArt::EmojiFace(mood));
    // These ranges replace the preset's own. They are small because the burst plays just 2 units
    // from the camera.
    burst.main.startSize = {0.1f, 0.13f};
    burst.main.startSpeed = {0.3f, 0.6f};
    return burst;
}

// Scene wiring: the badge's stickers asked for stay faint until one like them lies on
// the cover, so the player sees what is still to place.
class MarkPlacedStickers : public Behaviour<MarkPlacedStickers> {
protected:
    // The list is rebuilt each frame and nothing is remembered, so a sticker that leaves the cover
    // turns its picture faint again. Decals that are destroyed or inactive do not count.
    void LateUpdate() override {
        std::vector<std::string> placed;
        for (const Ref<Decal>& decal : ListDecal::Decals)
            if (decal && decal->gameObject().ActiveInHierarchy()) placed.push_back(decal->SpriteName());
        Transform& row = transform();
        for (int i = 0; i < row.ChildCount(); ++i) {
            GameObject& picture = row.GetChild(i)->gameObject();
            // Matching goes by name: ShowAskedStickers names each picture after its sticker, and
            // that is compared with the decal's sprite name. With two stars asked for and one
            // placed, the first picture uses up the match and turns solid, while the second stays
            // at 0.4.
            auto match = std::find(placed.begin(), placed.end(), picture.Name());
            const bool onCover = match != placed.end();
            if (onCover) placed.erase(match);  // one placed sticker answers one asked for
            if (Image* image = picture.GetComponent<Image>()) image->color.a = onCover ? 1.0f : 0.4f;
            picture.transform().SetLocalScale(Vector3::one * (onCover ? 1.0f : 0.8f));
        }
    }
};

// The row of stickers asked for fits the badge's card; five stickers still read well.
constexpr float kAskedRowWidth = 214.0f;
// The largest size; ShowAskedStickers shrinks the pictures once four or more have to share the
// row.
constexpr float kAskedSize = 64.0f;
constexpr float kAskedGap = 4.0f;

void Badge(Scene& scene, RectTransform& canvas, Ref<Transform> camera, PlayHud& hud) {
    // Hidden until level play shows it with the level; the shadow goes with the card.
    const Vector2 size{230, 320};
    // The holder is 10 taller than the card to take in the shadow, which reaches 8 below it.
    RectTransform& holder = Element("Order Badge", canvas, {1, 1}, {-30, -44}, size + Vector2(0, 10));
    Shadow(holder, kTop, Vector2::zero, size, 40);
    Image& card = Card(holder, "Card", kTop, Vector2::zero, size, 40, kCard);
    card.raycastTarget = false;
    RectTransform& rect = *card.rectTransform();
    Label(Element("Caption", rect, kTop, {0, -12}, {210, 50}), "Make this", 34, kInk);

    Image& notebook = Picture(rect, "Notebook", {0.5f, 0.5f}, {0, 0}, {120, 150}, HudArt::NotebookCover());
    Picture(*notebook.rectTransform(), "Details", {0.5f, 0.5f}, Vector2::zero, {120, 150}, HudArt::NotebookDetails());
    // Made after the notebook and larger than it, so a preview covers it. While the slot is empty,
    // HideWithoutPicture keeps it from drawing and the tinted notebook shows.
    Image& preview = Picture(rect, "Preview", {0.5f, 0.5f}, {0, 0}, {150, 170}, nullptr);
    preview.preserveAspect = true;
    preview.gameObject().AddComponent<HideWithoutPicture>().image = &preview;

    // The chip and the row of asked stickers share the place at the card's lower edge.
    // ShowAskedStickers shows one and hides the other, so the row starts hidden.
    RectTransform& chip = Element("Chip", rect, kBottom, {0, 14}, {64, 64});
    Picture(chip, "Swatch Ring", kBottom, {0, 0}, {64, 64}, UiSprites::Circle(64), Color::white);
    // 52 inside 64 and raised by 6 leaves an even white ring 6 wide, so a pale colour still stands
    // out from the card.
    Image& swatch = Picture(chip, kSwatchName, kBottom, {0, 6}, {52, 52}, UiSprites::Circle(52), Color::white);
    RectTransform& asked = Element(kAskedStickersName, rect, kBottom, {0, 12}, {kAskedRowWidth, kAskedSize});
    asked.gameObject().AddComponent<MarkPlacedStickers>();
    asked.gameObject().SetActive(false);

    Image& tick = Picture(rect, "Check", {1, 1}, {26, 26}, {64, 64}, HudArt::Tick());
    tick.gameObject().SetActive(false);

    Require& require = holder.gameObject().AddComponent<Require>();
    require.sticker = &preview;
    require.check = &tick.gameObject();
    // The bursts hang under the camera and not under the badge, so hiding the badge does not
    // switch them off.
    require.particleHappy = &EmojiBurstAt(scene, "Emoji Happy", Emoji::Happy, camera);
    require.particleAngry = &EmojiBurstAt(scene, "Emoji Angry", Emoji::Angry, camera);
    require.emitCount = 1;
    require.rate = 12;  // a face every fifth of a second while the spray reacts
    holder.gameObject().SetActive(false);
    hud.require = &require;
    hud.swatch = &swatch;
    hud.notebook = &notebook;
    hud.chip = &chip.gameObject();
    hud.askedStickers = &asked;
}

void CoverageBar(RectTransform& canvas, PlayHud& hud) {
    // Between the replay button and the badge, under the progress bar.
    const Vector2 size{400, 40};
    // The group is 80 wider than the track: 70 for the icon at its left end and a gap of 10.
    RectTransform& group = Element("Coverage", canvas, kTop, {-40, -222}, {size.x + 80, 70});
    Picture(group, "Icon", {0.0f, 0.5f}, {0, 0}, {70, 70}, HudArt::StepIcon(StateType::Paint));
    Image& track = Picture(group, "Track", {1.0f, 0.5f}, {0, 0}, size, HudArt::Pill(int(size.x), int(size.y)),
                           Color(1, 1, 1, 0.8f));
    // Both fills come from here and lie in the same place, 4 inside the track on each side (392 x
    // 32). Filled drawing reveals the pill from the left as fillAmount rises from 0.
    auto fill = [&](const char* name, const Color& color) -> Image& {
        Image& bar = Picture(*track.rectTransform(), name, {0.5f, 0.5f}, Vector2::zero, size - Vector2(8, 8),
                             HudArt::Pill(int(size.x) - 8, int(size.y) - 8), color);
        bar.type = Image::Type::Filled;
        bar.fillMethod = Image::FillMethod::Horizontal;
        bar.fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
        bar.fillAmount = 0.0f;
        return bar;
    };
    hud.coverageFill = &fill("Cover Fill", Hex("#F4A7B9"));
    // Made second, so it lies over the cover's fill when it is switched on.
    Image& stencil = fill("Stencil Fill", Hex("#9FD9C4"));
    stencil.gameObject().SetActive(false);
    hud.stencilFill = &stencil;
    group.gameObject().SetActive(false);
    hud.coverage = &group.gameObject();

    // A sibling of the coverage group and not its child, so either can be shown without the other.
    Image& hint = Card(canvas, "Hint", kTop, {-40, -306}, {480, 84}, 42, Color(1, 1, 1, 0.78f));
    hint.raycastTarget = false;
    Label(*hint.rectTransform(), "Spray the cover!", 40, kInk);
    hint.gameObject().SetActive(false);
    hud.hint = &hint.gameObject();
}

void LiftTimer(RectTransform& canvas, PlayHud& hud) {
    Image& back = Picture(canvas, "Lift Timer", kBottom, {0, 540}, {150, 150}, UiSprites::Circle(150), kCard);
    // 124 inside 150 leaves a pale rim 13 wide around the timer.
    Image& fill = Picture(*back.rectTransform(), "Timer Fill", {0.5f, 0.5f}, Vector2::zero, {124, 124},
                          UiSprites::Circle(124), Hex("#C9B6F0"));
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillOrigin = static_cast<int>(Image::Origin360::Top);
    back.gameObject().SetActive(false);
    // The handle is the fill, but the object switched off is the disc behind it. To show the
    // timer, activate the fill's parent; activating the fill alone shows nothing.
    hud.liftTimer = &fill;

    // Stands just above the timer, whose disc ends at 690, and is switched on separately from it.
    Image& hand = Card(canvas, "Hand Tutorial", kBottom, {0, 700}, {560, 84}, 42, Color(1, 1, 1, 0.78f));
    hand.raycastTarget = false;
    Label(*hand.rectTransform(), "Tap to peel the sheet off!", 40, kInk);
    hand.gameObject().SetActive(false);
    hud.handHint = &hand.gameObject();
}

}  // namespace

void ShowAskedStickers(const PlayHud& hud, const std::vector<std::string>& stickers) {
    RectTransform* row = hud.askedStickers.Get();
    if (!row) return;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the row at
    // once.
    for (int i = row->ChildCount() - 1; i >= 0; --i) World::Current().Destroy(row->GetChild(i)->gameObject());
    const int count = static_cast<int>(stickers.size());
    // The size is what is left after the gaps, shared out and capped at 64. Three stickers would
    // get 68.7 and are held to 64; four get (214 - 12) / 4 = 50.5. The test for zero avoids
    // dividing by an empty count.
    const float size = count == 0 ? 0.0f : std::min(kAskedSize, (kAskedRowWidth - kAskedGap * float(count - 1)) / float(count));
    for (int i = 0; i < count; ++i) {
        // Spreads the pictures evenly about the row's centre. Four of 50.5 stand at -81.75,
        // -27.25, 27.25 and 81.75, and their outer edges just reach the row's 214.
        const float x = (float(i) - float(count - 1) / 2.0f) * (size + kAskedGap);
        // The object's name must stay the sticker's name, because MarkPlacedStickers looks it up
        // among the placed decals.
        Image& picture = Picture(*row, stickers[size_t(i)], {0.5f, 0.5f}, {x, 0}, {size, size}, LoadSprite(stickers[size_t(i)]),
                                 Color::white);
        picture.preserveAspect = true;
    }
    // With no stickers asked for, the row is hidden and the colour chip takes its place again.
    row->gameObject().SetActive(count > 0);
    if (GameObject* chip = hud.chip.Get()) chip->SetActive(count == 0);
}

PlayHud BuildPlayHud(Scene& scene, RectTransform& canvas, Ref<Transform> camera) {
    PlayHud hud;
    hud.progress = ProgressBar(canvas);
    Badge(scene, canvas, camera, hud);
    CoverageBar(canvas, hud);
    LiftTimer(canvas, hud);

    // A radius of 62 on a square of 124 makes a circle. This shadow needs no holder of its own, as
    // the replay button is not hidden here.
    Shadow(canvas, {0, 1}, {36, -62}, {124, 124}, 62);
    Image& replayFace = Card(canvas, "Replay Button", {0, 1}, {36, -62}, {124, 124}, 62, kCard);
    Picture(*replayFace.rectTransform(), "Arrow", {0.5f, 0.5f}, Vector2::zero, {84, 84}, HudArt::ReplayArrow());
    Button& replay = replayFace.gameObject().AddComponent<Button>();
    replay.targetGraphic = Ref<Graphic>(replayFace);
    replayFace.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;
    // Replay sits on the button's own object; the listener checks its Ref, so a late click after
    // the HUD is gone is ignored.
    Ref<Replay> again(&replayFace.gameObject().AddComponent<Replay>());
    replay.onClick.AddListener([again] {
        if (again) again->PlayAgain();
    });
    hud.replay = &replay;

    // The shadow travels with the button: both sit under one holder that shows and hides.
    RectTransform& holder = Element("Next Button", canvas, kBottom, {0, 330}, {520, 160});
    Button& next = PillButton(holder, "Next Face", {0.5f, 0.5f}, Vector2::zero, {520, 150}, "Next", 72,
                              Hex("#A8E3CC"));
    // PopIn goes on the holder, so button and shadow scale as one. Activating the holder starts
    // the animation, which is why hud.next is the holder while hud.nextButton is the control
    // inside it.
    holder.gameObject().AddComponent<PopIn>();
    holder.gameObject().SetActive(false);
    hud.next = &holder.gameObject();
    hud.nextButton = &next;
    return hud;
}

SparkOffer BuildSparkOffer(Scene& scene, RectTransform& canvas) {
    (void)scene;  // UI objects go to the active scene, which is the one being built
    RectTransform& root = CreateUIObject("Sparkle Offer", Ref<Transform>(canvas));
    // Anchors at opposite corners with no size difference make the root cover the canvas, so the
    // children's anchors refer to the screen's edges.
    root.SetAnchors(Vector2::zero, Vector2::one);
    root.SetSizeDelta(Vector2::zero);

    // First child: the caption (with its shadow), which the offer hides once a sparkle is chosen.
    RectTransform& captionHolder = Element("Caption", root, kBottom, {0, 560}, {760, 160});
    Shadow(captionHolder, {0.5f, 0.5f}, Vector2::zero, {760, 150}, 75);
    Image& caption = Card(captionHolder, "Caption Card", {0.5f, 0.5f}, Vector2::zero, {760, 150}, 75, kCard);
    caption.raycastTarget = false;
    Picture(*caption.rectTransform(), "Star", {0.0f, 0.5f}, {60, 6}, {96, 96}, HudArt::SparkleStar());
    Label(*caption.rectTransform(), "Add some sparkle?", 54, kInk).rectTransform()->SetOffsetMin({110, 0});

    // The card ends at 510, which leaves 50 below the caption at 560. Its two buttons are 140 high
    // and 174 apart, with a gap of 34 between them.
    Image& card = Card(root, "Buttons", kBottom, {0, 110}, {760, 400}, 70, kCard);
    RectTransform& rect = *card.rectTransform();
    Button& sparkle = PillButton(rect, "Sparkle Button", {0.5f, 0.5f}, {0, 84}, {600, 140}, "Sparkle!", 60,
                                 Hex("#FFE3A3"), HudArt::SparkleStar());
    Button& noThanks =
        PillButton(rect, "No Thanks Button", {0.5f, 0.5f}, {0, -90}, {600, 140}, "No thanks", 52, Hex("#F7C6D0"));
    root.gameObject().SetActive(false);
    return {Ref<GameObject>(&root.gameObject()), Ref<Button>(&sparkle), Ref<Button>(&noThanks)};
}

}  // namespace bindery::content
