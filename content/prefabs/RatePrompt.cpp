/*
 * Builds the hub's rate prompt as a hidden panel and wires its buttons to the panel's component.
 * Activating the panel replays the pop-in, a tap on a star passes its index to ChangeStar, and
 * either pill button reports the answer and then shrinks the card away. The callbacks hold
 * references that they check before use, so a panel or card that is gone is skipped.
 */
#include "content/prefabs/RatePrompt.h"

#include <string>

#include "content/prefabs/Props.h"
#include "content/prefabs/ResultsArt.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiSprites.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/SoundButton.h"
#include "game/results/RatePanel.h"
#include "game/results/RoomInitialized.h"

namespace bindery::content {

using namespace engine;

namespace {

const Vector2 kCentre{0.5f, 0.5f};
constexpr int kStars = 5;
constexpr float kStarStep = 150.0f;

// Scene wiring: the card pops in and its stars follow one by one.
class PopIn : public Behaviour<PopIn> {
public:
    Ref<Transform> card;
    std::vector<Ref<Transform>> stars;

    void Refs(RefVisitor& visit) override { visit(card, stars); }

protected:
    // Runs each time the panel is activated, so it also brings back a card that Close left at
    // scale zero.
    void OnEnable() override {
        if (Transform* c = card.Get()) {
            c->SetLocalScale(Vector3::zero);
            DOScale(*c, Vector3::one, 0.4f).SetEase(Ease::OutBack);
        }
        for (size_t i = 0; i < stars.size(); ++i)
            if (Transform* s = stars[i].Get()) {
                // Zeroed at once so the star stays unseen during its delay. The first starts at
                // 0.25 s, while the card is still growing, and the fifth at 0.25 + 4 * 0.08 = 0.57
                // s.
                s->SetLocalScale(Vector3::zero);
                DOScale(*s, Vector3::one, 0.3f).SetDelay(0.25f + 0.08f * static_cast<float>(i)).SetEase(Ease::OutBack);
            }
    }
};

void Close(const Ref<RatePanel>& panel, const Ref<Transform>& card) {
    Transform* c = card.Get();
    if (!c) {
        if (panel) panel->gameObject().SetActive(false);
        return;
    }
    // The panel is switched off only when the shrink has ended; doing it first would hide the card
    // at once, with no motion to see.
    DOScale(*c, Vector3::zero, 0.25f).SetEase(Ease::InBack).OnComplete([panel] {
        if (panel) panel->gameObject().SetActive(false);
    });
}

Button& PillButton(RectTransform& parent, const char* name, Vector2 at, const char* caption, const Color& color) {
    Button& button = MakeButton(name, parent, kCentre, at, {330, 120}, caption, color, {});
    // A radius of 60 is half the button's height of 120, which rounds the ends fully.
    button.GetComponent<Image>()->sprite = UiSprites::RoundedRect(60);
    button.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;
    return button;
}

}  // namespace

void BuildRatePrompt(Scene& scene, RectTransform& canvas) {
    RectTransform& root = CreateUIObject(kRatePanelName, Ref<Transform>(canvas));
    root.SetAnchors(Vector2::zero, Vector2::one);
    root.SetSizeDelta(Vector2::zero);
    root.gameObject().AddComponent<Image>().color = Color(0.42f, 0.33f, 0.50f, 0.38f);

    Image& card = Panel("Card", root, kCentre, {0, 40}, {900, 640}, Hex("#FFF9F4"));
    card.sprite = UiSprites::RoundedRect(70);
    RectTransform& cardRect = *card.rectTransform();
    Label(Element("Title", cardRect, kCentre, {0, 220}, {820, 100}), "Enjoying Bindery?", 64.0f, kInk);
    Label(Element("Ask", cardRect, kCentre, {0, 140}, {820, 70}), "Tap five stars to rate us", 40.0f,
          Color(kInk.r, kInk.g, kInk.b, 0.7f));

    RatePanel& panel = root.gameObject().AddComponent<RatePanel>();
    PopIn& pop = root.gameObject().AddComponent<PopIn>();
    pop.card = Ref<Transform>(cardRect);
    const Ref<RatePanel> self(&panel);
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on the card: x runs -300, -150, 0, 150, 300, and slots 130 wide leave
        // gaps of 20.
        const float x = (static_cast<float>(i) - 2.0f) * kStarStep;
        RectTransform& slot = Element("Star " + std::to_string(i + 1), cardRect, kCentre, {x, 10}, {130, 130});
        Image& outline = slot.gameObject().AddComponent<Image>();
        outline.sprite = ResultsArt::StarSlot();
        RectTransform& lit = Element("Lit", slot, kCentre, Vector2::zero, {130, 130});
        Image& star = lit.gameObject().AddComponent<Image>();
        star.sprite = ResultsArt::Star();
        // The lit star lies over the slot's outline, so it leaves the taps to that outline, which
        // is the button's graphic.
        star.raycastTarget = false;
        // Pushed in slot order, so entry i is the star whose button sends i, counted from zero.
        // The panel gets the lit picture but PopIn gets the slot around it, which keeps the pop-in
        // and the tap's punch on different transforms.
        panel.stars.push_back(Ref<Image>(&star));
        pop.stars.push_back(Ref<Transform>(slot));
        Button& button = slot.gameObject().AddComponent<Button>();
        button.targetGraphic = Ref<Graphic>(outline);
        slot.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().plop;
        button.onClick.AddListener([self, i, star = Ref<Transform>(lit)] {
            if (!self) return;
            self->ChangeStar(i);
            if (Transform* s = star.Get()) DOPunchScale(*s, {0.25f, 0.25f, 0.25f}, 0.3f);
        });
    }
    const Ref<Transform> cardRef(cardRect);
    PillButton(cardRect, kRateDismissName, {-185, -200}, "Not now", Hex("#F7C6D0")).onClick.AddListener([self, cardRef] {
        if (self) self->UnRate();
        Close(self, cardRef);
    });
    PillButton(cardRect, kRateButtonName, {185, -200}, "Rate", Hex("#FFE3A3")).onClick.AddListener([self, cardRef] {
        if (self) self->Rate();
        Close(self, cardRef);
    });
    root.gameObject().SetActive(false);

    // This object stands outside the panel, so hiding the panel does not switch it off too.
    scene.CreateGameObject("Room Initialized").AddComponent<RoomInitialized>().rate = self;
}

}  // namespace bindery::content
