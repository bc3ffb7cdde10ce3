/*
 * Builds the settings button and the card it unfolds, with the gear toggle's value as the one
 * state that says whether the panel is open. A change of that value plays the whoosh and goes
 * through a ToggleEvent, which shows the panel and fades the backdrop in, or fades it out and then
 * hides the panel. The close button and the backdrop only switch the gear off, so every way of
 * closing takes the same path. Listeners hold Refs and test them before use, since an object may
 * be gone when an event arrives.
 */
#include "content/prefabs/SettingsPanel.h"
#include "content/prefabs/UiParts.h"

#include <memory>
#include <string>

#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiSprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "game/core/audio/PlaySound.h"
#include "game/core/audio/SettingSound.h"
#include "game/core/audio/SoundButton.h"
#include "game/core/audio/ToggleAnimation.h"
#include "game/core/audio/ToggleEvent.h"
#include "game/core/audio/ToggleNew.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr float kCardWidth = 820.0f;
constexpr float kCardHeight = 760.0f;
constexpr float kBackdropAlpha = 0.45f;
// The knob is 84 wide on a track of 200: at 54 from the middle its edge reaches 54 + 42 = 96,
// which leaves a rim of 4.
constexpr float kKnobTravel = 54.0f;

// The colours are parsed whenever a Palette is made, so BuildSettingsPanel makes one and passes it
// to each row.
struct Palette {
    Color cream = Hex("#FFF7F0");
    Color rowFill = Hex("#F4ECFA");
    Color ink = kInk;
    Color softInk = Hex("#A394B0");
    Color gearFill = Hex("#C9B6F2");
    Color closeFill = Hex("#F7B7C4");
    Color switchOn = Hex("#9ED9C4");
    Color switchOff = Hex("#D9D3DE");
    Color backdrop = Hex("#3B2F4A");
};





// One row: a label and a sliding switch whose track is the toggle.
Toggle& SettingRow(Scene& scene, Ref<Transform> card, const char* title, SettingSound::Type type, float y,
                   const Palette& colors) {
    RectTransform& row = Centred(scene, std::string(title) + " Row", card, {0, y}, {kCardWidth - 120, 150});
    Picture(row, UiSprites::RoundedRect(36), colors.rowFill, Image::Type::Sliced).raycastTarget = false;
    Caption(scene, "Label", row, {-170, 0}, {300, 100}, title, 56, colors.ink, HorizontalAlignment::Left);

    RectTransform& track = Centred(scene, std::string(title) + " Switch", row, {200, 0}, {200, 100});
    // The colours are drawn into the two sprites, so the image's tint must stay white or it would
    // multiply them.
    auto onSprite = UiSprites::RoundedRect(46, colors.switchOn);
    auto offSprite = UiSprites::RoundedRect(46, colors.switchOff);
    Image& trackImage = Picture(track, offSprite, Color::white, Image::Type::Sliced);
    Text& state = Caption(scene, "State", row, {40, 0}, {100, 80}, "Off", 34, colors.softInk, HorizontalAlignment::Right);
    // The two end markers have no size because only their positions count. The knob starts on the
    // off marker, in keeping with the off sprite and the caption "Off".
    RectTransform& knobOn = Centred(scene, "Knob On", track, {kKnobTravel, 0}, {0, 0});
    RectTransform& knobOff = Centred(scene, "Knob Off", track, {-kKnobTravel, 0}, {0, 0});
    RectTransform& knob = Centred(scene, "Knob", track, {-kKnobTravel, 0}, {84, 84});
    Picture(knob, UiSprites::Circle(84), Color::white).raycastTarget = false;

    GameObject& go = track.gameObject();
    Toggle& toggle = go.AddComponent<Toggle>();
    ToggleNew& look = go.AddComponent<ToggleNew>();
    look.target = knob;
    look.targetOn = knobOn;
    look.targetOff = knobOff;
    look.duration = 0.18f;
    look.ease = Ease::OutBack;
    look.graphic = trackImage;
    look.on = onSprite;
    look.off = offSprite;
    look.info = state;
    SettingSound& setting = go.AddComponent<SettingSound>();
    setting.type = type;
    setting.customToggle = look;
    PlaySound& click = go.AddComponent<PlaySound>();
    click.audioClip = Sounds().click;

    Ref<ToggleNew> lookRef(look);
    toggle.onValueChanged.AddListener([lookRef](bool on) {
        if (lookRef) lookRef->ChangeValue(on);
    });
    // On the press, not the change: showing the stored state at start-up stays quiet.
    Ref<PlaySound> clickRef(click);
    // The event reports the release as well; only the press may click, or each tap would sound
    // twice.
    toggle.onPressChanged.AddListener([clickRef](bool pressed) {
        if (pressed && clickRef) clickRef->Play();
    });
    return toggle;
}

// A round button with an icon.
RectTransform& RoundButton(Scene& scene, std::string name, Ref<Transform> parent, float size,
                           std::shared_ptr<Sprite> icon, const Color& fill) {
    // Makes only the look: the caller adds the Toggle or Button to the returned rect. The icon is
    // no raycast target, so a press on it lands on the circle behind, where that component sits.
    RectTransform& rect = Ui(scene, std::move(name), parent);
    rect.SetSizeDelta({size, size});
    Picture(rect, UiSprites::Circle(static_cast<int>(size)), fill);
    RectTransform& glyph = Centred(scene, "Icon", rect, {0, 0}, {size * 0.62f, size * 0.62f});
    Picture(glyph, std::move(icon), Color::white).raycastTarget = false;
    return rect;
}

// Opening shows the panel and fades the backdrop in; closing fades it out and hides the
// panel once the card has folded away.
void WireBackdrop(Toggle& gear, Ref<GameObject> root, Ref<Image> backdrop) {
    // Both fades use the backdrop's id as their key, so starting one kills the other and two
    // tweens never write the alpha at once. It dereferences backdrop unchecked, so a caller must
    // test the Ref first.
    auto fade = [backdrop](float alpha, float seconds) {
        Tweens::Kill(backdrop->InstanceId().Key());
        return Tweens::To([backdrop] { return backdrop->color.a; }, [backdrop](float a) { backdrop->color.a = a; },
                          alpha, seconds)
            .SetTarget(backdrop->InstanceId().Key(), [backdrop] { return static_cast<bool>(backdrop); });
    };
    // The ToggleEvent sits on the gear, outside the root it switches off, so it is still there to
    // open the panel again.
    ToggleEvent& events = gear.gameObject().AddComponent<ToggleEvent>();
    events.toggle = gear;
    events.toggleOn.AddListener([root, backdrop, fade] {
        if (!root || !backdrop) return;
        // The root must be active before the fade, or the backdrop would change its alpha unseen.
        root->SetActive(true);
        fade(kBackdropAlpha, 0.25f);
    });
    events.toggleOff.AddListener([root, backdrop, fade] {
        if (!root || !backdrop) return;
        // The fade out borrows the card animation's duration, so hiding the root at its end does
        // not cut the folding short, even if that duration is changed.
        fade(0.0f, ToggleAnimation::kDuration).OnComplete([root] {
            if (root) root->SetActive(false);
        });
    });
    Ref<ToggleEvent> eventsRef(events);
    gear.onValueChanged.AddListener([eventsRef](bool on) {
        if (eventsRef) eventsRef->InvokeEvent(on);
    });
}

}  // namespace

SettingsPanel BuildSettingsPanel(Scene& scene, Ref<Transform> canvasParent) {
    const Palette colors;
    SettingsPanel panel;

    RectTransform& gearRect = RoundButton(scene, "Settings Button", canvasParent, 132,
                                          UiSprites::Gear(96), colors.gearFill);
    gearRect.SetAnchors({0, 1}, {0, 1});
    // 66 is half the button's 132, so the margin to the left and top edges is 40.
    gearRect.SetAnchoredPosition({40 + 66, -(40 + 66)});
    // The gear is a toggle, on while the panel is open.
    Toggle& gear = gearRect.gameObject().AddComponent<Toggle>();
    PlaySound& whooshSound = gearRect.gameObject().AddComponent<PlaySound>();
    whooshSound.audioClip = Sounds().whoosh;

    RectTransform& root = Ui(scene, "Settings Panel", canvasParent);
    root.SetAnchors(Vector2::zero, Vector2::one);
    root.SetSizeDelta(Vector2::zero);

    RectTransform& backdropRect = Ui(scene, "Backdrop", root);
    backdropRect.SetAnchors(Vector2::zero, Vector2::one);
    backdropRect.SetSizeDelta(Vector2::zero);
    Image& backdrop = Picture(backdropRect, nullptr, colors.backdrop);
    // The backdrop starts clear, as after a finished closing; opening raises the alpha to
    // kBackdropAlpha.
    backdrop.color.a = 0.0f;
    Button& backdropButton = backdropRect.gameObject().AddComponent<Button>();
    backdropButton.colors.pressedColor = Color::white;  // a tap outside closes; it need not flash

    // The card starts folded, with no height; unfold below takes it between yOff 0 and yOn 760.
    // The mask added here hides the rows and the title wherever the card is not yet tall enough to
    // cover them.
    RectTransform& card = Centred(scene, "Card", root, {0, 0}, {kCardWidth, 0});
    Picture(card, UiSprites::RoundedRect(56), colors.cream, Image::Type::Sliced);
    card.gameObject().AddComponent<RectMask>();
    Caption(scene, "Title", card, {0, 280}, {600, 110}, "Settings", 76, colors.ink, HorizontalAlignment::Center);

    // Rows are 150 tall and 175 apart, which leaves gaps of 25. The lowest ends at -240 - 75 =
    // -315, 65 above the bottom edge of the open card at -380.
    panel.sound = SettingRow(scene, card, "Sound", SettingSound::Type::Sfx, 110, colors);
    panel.music = SettingRow(scene, card, "Music", SettingSound::Type::Music, -65, colors);
    panel.vibrate = SettingRow(scene, card, "Vibration", SettingSound::Type::Vibrate, -240, colors);

    RectTransform& closeRect = RoundButton(scene, "Close Button", card, 104, UiSprites::Cross(72), colors.closeFill);
    // Measured from the card's middle: 410 - 80 = 330 across and 380 - 90 = 290 up. With a radius
    // of 52 the button ends 28 short of the right edge and 38 short of the top.
    closeRect.SetAnchoredPosition({kCardWidth / 2 - 80, kCardHeight / 2 - 90});
    Button& close = closeRect.gameObject().AddComponent<Button>();
    closeRect.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;

    ToggleAnimation& unfold = gear.gameObject().AddComponent<ToggleAnimation>();
    unfold.rect = card;
    unfold.yOn = kCardHeight;
    unfold.yOff = 0.0f;

    Ref<Toggle> gearRef(gear);
    Ref<PlaySound> whoosh(whooshSound);
    // The value is ignored on purpose: opening and closing make the same sound.
    gear.onValueChanged.AddListener([whoosh](bool) {
        if (whoosh) whoosh->Play();
    });
    // Hiding the root here instead would leave the gear on, and the next tap on it would then
    // close a panel that is already gone.
    auto shut = [gearRef] {
        if (gearRef) gearRef->SetIsOn(false);
    };
    close.onClick.AddListener(shut);
    backdropButton.onClick.AddListener(shut);
    WireBackdrop(gear, root.gameObject(), backdrop);
    // Hidden only once everything beneath it is built and wired; the ToggleEvent's on listener is
    // what shows it again.
    root.gameObject().SetActive(false);

    panel.gear = gear;
    panel.root = root.gameObject();
    panel.card = card;
    panel.close = close;
    return panel;
}

}  // namespace bindery::content
