#include "content/prefabs/FirstUseTutorial.h"

#include <cmath>
#include <memory>

#include "content/prefabs/FakeHand.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiSprites.h"
#include "engine/core/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/ui/LineAnimation.h"
#include "game/core/ui/Tutorials.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr float kGuideDelay = 0.9f;
constexpr float kPopSeconds = 0.3f;
// Where the words stand (their top edge, or their bottom edge): high, clear of the badge,
// the next button and the lists below (the painting hint steps aside for them); or low,
// just over the force bar and where the binding tools' own hints stand.
const Vector2 kHighHint{-40.0f, -300.0f};
const Vector2 kLowHint{0.0f, 575.0f};

std::string_view KeyOf(Tool tool) {
    switch (tool) {
        case Tool::Spray: break;
        case Tool::Stickers: return PrefKeys::TutorialStickers;
        case Tool::Stencil: return PrefKeys::TutorialStencil;
        case Tool::Clip: return PrefKeys::TutorialClip;
        case Tool::Toothbrush: return PrefKeys::TutorialToothbrush;
        case Tool::Blade: return PrefKeys::TutorialBlade;
        case Tool::ForceBar: return PrefKeys::TutorialForceBar;
        case Tool::Spring: return PrefKeys::TutorialSpring;
        case Tool::Needle: return PrefKeys::TutorialNeedle;
    }
    return PrefKeys::TutorialSpray;
}

const char* WordsOf(Tool tool) {
    switch (tool) {
        case Tool::Spray: break;
        case Tool::Stickers: return "Tap a sticker, then drag it onto the cover!";
        case Tool::Stencil: return "Spray through the sheet, then let go!";
        case Tool::Clip: return "Tap a picture for the cover, then Next to print it!";
        case Tool::Toothbrush: return "Hands off: the toothbrush flicks splatter on!";
        case Tool::Blade: return "Tap when the blade glows green!";
        case Tool::ForceBar: return "Tap when the handle is on green!";
        case Tool::Spring: return "Hold to wind!";
        case Tool::Needle: return "Hold to sew!";
    }
    return "Slide your finger to spray!";
}

std::size_t IndexOf(Tool tool) { return static_cast<std::size_t>(tool); }

// Soft dashes with arrow heads pointing along +u; repeated along the line.
std::shared_ptr<Texture> DashTexture() {
    constexpr int w = 64, h = 16;
    Bitmap picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float across = std::abs((static_cast<float>(y) + 0.5f) / h - 0.5f) * 2.0f;  // 0 in the middle
            const float along = (static_cast<float>(x) + 0.5f) / w;
            // A chevron: the dash's tip leans forward as it leaves the middle line.
            const bool inked = along < 0.7f && along > 0.15f + across * 0.3f && along < 0.45f + across * 0.25f + 0.3f;
            std::uint8_t* p = &picture.pixels[(static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 4];
            p[0] = 255, p[1] = 255, p[2] = 255;
            p[3] = inked && across < 0.9f ? static_cast<std::uint8_t>(230 * (1.0f - across * across)) : 0;
        }
    auto texture = std::make_shared<Texture>(picture);
    texture->name = "Stroke Guide";
    texture->wrapMode = TextureWrapMode::Repeat;
    return texture;
}

}  // namespace

bool FirstUseTutorial::Show(Tool tool, Demo demo) const {
    if (Prefs::GetInt(KeyOf(tool), 0) == 1) return false;
    GameObject* shown = root.Get();
    FirstUseMemory* remembered = memory.Get();
    if (!shown || !remembered) return false;
    if (remembered->showing == tool && shown->activeSelf()) return true;
    remembered->met[IndexOf(tool)] = true;
    remembered->showing = tool;
    if (Text* words = text.Get()) words->text = WordsOf(tool);
    if (RectTransform* hint = card.Get()) {
        const Vector2 edge = demo.low ? Vector2(0.5f, 0.0f) : Vector2(0.5f, 1.0f);
        hint->SetAnchors(edge, edge);
        hint->SetPivot(edge);
        hint->SetAnchoredPosition(demo.low ? kLowHint : kHighHint);
        // A touch may have hidden it when the last tutorial went; it pops in afresh.
        hint->gameObject().SetActive(true);
        hint->SetLocalScale(Vector3(0.8f, 0.8f, 1.0f));
        DOScale(*hint, 1.0f, kPopSeconds).SetEase(Ease::OutBack);
    }
    if (GestureHand* gesture = hand.Get()) {
        gesture->gameObject().SetActive(static_cast<bool>(demo.spot));
        gesture->Play(demo.gesture, std::move(demo.spot), std::move(demo.moment));
    }
    if (GameObject* guide = strokeGuide.Get()) guide->SetActive(false);
    shown->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(Sounds().whoosh);
    // The guide sweeps once the camera has come down to the cover (the paint preset's move).
    if (tool == Tool::Spray)
        Tweens::DelayedCall(kGuideDelay, [guide = strokeGuide, shown = root, remembered = memory] {
            if (guide && shown && shown->activeSelf() && remembered && remembered->showing == Tool::Spray)
                guide->SetActive(true);
        });
    return true;
}

bool FirstUseTutorial::Showing(Tool tool) const {
    const GameObject* shown = root.Get();
    const FirstUseMemory* remembered = memory.Get();
    return shown && shown->activeSelf() && remembered && remembered->showing == tool;
}

void FirstUseTutorial::Hide() const {
    if (FirstUseMemory* remembered = memory.Get()) remembered->showing.reset();
    if (GameObject* shown = root.Get()) shown->SetActive(false);
    if (GameObject* guide = strokeGuide.Get()) guide->SetActive(false);
}

void FirstUseTutorial::Finish(Tool tool) const {
    FirstUseMemory* remembered = memory.Get();
    if (!remembered) return;
    if (remembered->met[IndexOf(tool)]) {
        // Saved before the call returns: a kill from here on keeps the tool known.
        Prefs::SetInt(KeyOf(tool), 1);
        remembered->met[IndexOf(tool)] = false;
    }
    if (remembered->showing == tool) Hide();
}

FirstUseTutorial BuildFirstUseTutorial(Scene& scene, RectTransform& canvas, Ref<Transform> book) {
    RectTransform& root = Element("First Use Tutorial", canvas, {0.5f, 0.5f}, Vector2::zero, Vector2::zero);
    root.SetAnchors(Vector2::zero, Vector2::one);
    root.SetSizeDelta(Vector2::zero);
    // Where the painting hint sits (it steps aside for this one), clear of the badge, the
    // next button and the lists below.
    Image& card = Panel("Tutorial Hint", root, {0.5f, 1.0f}, {-40, -300}, {600, 110}, Color(1, 1, 1, 0.85f));
    card.sprite = UiSprites::RoundedRect(48);
    card.raycastTarget = false;
    Text& words = Label(*card.rectTransform(), "", 34.0f, kInk);
    words.rectTransform()->SetSizeDelta({-56, -12});  // lines wrap inside the rounded ends
    root.gameObject().AddComponent<Tutorials>().go = &card.gameObject();
    FirstUseMemory& memory = root.gameObject().AddComponent<FirstUseMemory>();
    GestureHand& gesture = BuildGestureHand(scene, Ref<Transform>(root));
    BuildFakeHand(scene, Ref<Transform>(root));  // last: the finger's own hand is on top
    root.gameObject().SetActive(false);

    // A dashed line across the cover's middle; it sweeps along and fades after a second.
    GameObject& guide = scene.CreateGameObject("Stroke Guide", book);
    guide.transform().SetLocalPosition({0.0f, 0.096f, 0.0f});
    guide.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    guide.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>(MeshKit::Quad({1.2f, 0.12f})));
    auto look = std::make_shared<Material>(ShaderKind::UnlitTransparent, Color(0.56f, 0.48f, 0.84f, 1.0f));
    look->mainTexture = DashTexture();
    look->mainTextureScale = {6.0f, 1.0f};
    look->doubleSided = true;
    guide.AddComponent<MeshRenderer>().SetSharedMaterial(look);
    guide.AddComponent<LineAnimation>().material = look;
    guide.SetActive(false);
    return {Ref<GameObject>(&root.gameObject()), Ref<Text>(words), Ref<RectTransform>(*card.rectTransform()),
            Ref<GestureHand>(gesture), Ref<GameObject>(&guide), Ref<FirstUseMemory>(memory)};
}

}  // namespace bindery::content
