/*
 * Builds the results panel shown after a level and the animation that opens it. BuildWinScreen
 * creates the objects from the root down, stores references to them in the WinPanel, and leaves
 * the root inactive for its caller to show. WinReveal then reads the scores from GameState, fills
 * the badges and schedules the stars, while button presses go to the WinPanel. The order of the
 * badges, scores and star slots is shared between these parts by index alone. Delayed calls and
 * listeners hold Refs and test them, because the panel may be gone by the time they run.
 */
#include "content/prefabs/WinScreen.h"

#include <array>
#include <memory>
#include <string>

#include "content/prefabs/Props.h"
#include "content/prefabs/ResultsArt.h"
#include "content/prefabs/ResultsSounds.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiSprites.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMesh.h"
#include "game/core/audio/SoundButton.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/Storage.h"
#include "game/core/capture/TakeImage.h"
#include "game/play/GameState.h"
#include "game/results/CoinLabel.h"
#include "game/results/Reaction.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr int kPhotoSize = 512;
const Vector2 kCentre{0.5f, 0.5f};
const Color kCardColor = Hex("#FFF9F4");
// The same plum as kInk, at 16 percent opacity.
const Color kShadowColor{0.36f, 0.30f, 0.42f, 0.16f};
constexpr float kGoodScore = Reaction::GoodFrom;  // a badge that did this well earns its star
// Gap between two stars: three good badges send theirs at 0.55, 1.0 and 1.45 seconds.
constexpr float kStarStagger = 0.45f;
constexpr float kFirstStar = 0.55f;  // after the card has popped in
constexpr float kCoinsLand = 1.5f;   // a bonus paid to the first coins landing
constexpr int kSparkles = 10;

// Scene wiring: when the panel shows, the card pops in, each badge is judged from level
// play's score of its kind, and every badge that did well sends a star to the next slot.
class WinReveal : public Behaviour<WinReveal> {
public:
    Ref<WinPanel> panel;
    Ref<Transform> card;
    Ref<Image> dim;
    Ref<GameObject> playWallet;  // the play screen's wallet: the panel shows its own
    Ref<RectTransform> wallet;   // the panel's wallet, where a paid bonus sparkles

    // Hands the visitor each Ref this component holds; a new Ref field belongs in this list too.
    // The listener id is a plain number and stays out.
    void Refs(RefVisitor& visit) override { visit(panel, card, dim, playWallet, wallet); }

protected:
    // The coin event is reached through Storage, not through this panel, so the listener has to be
    // removed here. Left in place, it would still play the chime on each coin change after the
    // panel is gone.
    void OnDestroy() override { Storage::OnChangeCoin().RemoveListener(paid); }

    // Runs the opening once. The scores are read here and not again, so they must be in GameState
    // before the panel is shown.
    void Awake() override {
        if (GameObject* wallet = playWallet.Get()) wallet->SetActive(false);
        // A paid bonus: a chime at once, and a burst of sparkles as the coins land.
        paid = Storage::OnChangeCoin().AddListener([self = Ref<WinReveal>(this)](int) {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(ClaimSparkle());
            // The panel can be destroyed during this wait, so the call holds a Ref and tests it
            // before the burst.
            Tweens::DelayedCall(kCoinsLand, [self] {
                if (self) self->Burst();
            });
        });
        if (Transform* c = card.Get()) {
            c->SetLocalScale(Vector3::zero);
            // OutBack grows a little past full size and then settles, which makes the pop.
            DOScale(*c, Vector3::one, 0.45f).SetEase(Ease::OutBack);
        }
        if (Image* d = dim.Get()) {
            // The colour set by the builder is the fade's end value, so it has to be copied before
            // the alpha is cleared.
            const Color shown = d->color;
            d->color = Color(shown.r, shown.g, shown.b, 0.0f);
            Tweens::To([d = Ref<Image>(d)] { return d ? d->color : Color::clear; },
                       [d = Ref<Image>(d)](Color c) {
                           if (d) d->color = c;
                       },
                       shown, 0.35f);
        }
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(Sounds().whoosh);
        WinPanel* win = panel.Get();
        GameState* game = win ? win->gameState.Get() : nullptr;
        // The card and the backdrop are already animating by now, so a panel without a game state
        // still opens, only without judged badges and stars.
        if (!win || !game) return;
        float at = kFirstStar;
        // Badge i is judged by score i, and the loop stops at the shorter of the two lists.
        for (size_t i = 0; i < win->image.size() && i < game->scores.size(); ++i) {
            Reaction* badge = win->image[i].Get();
            if (!badge) continue;
            const float score = game->scores[i].amount;
            badge->UpdateImage(score);
            if (Image* fill = badge->GetFill()) {
                // The bar grows from empty to the score, capped at 1: a score of 1.2 fills it just
                // to the end, though UpdateImage received the full 1.2.
                fill->fillAmount = 0.0f;
                Tweens::To([fill = Ref<Image>(fill)] { return fill ? fill->fillAmount : 0.0f; },
                           [fill = Ref<Image>(fill)](float v) {
                               if (fill) fill->fillAmount = v;
                           },
                           std::min(score, 1.0f), 0.8f)
                    .SetDelay(0.3f);
            }
            // A score exactly at the threshold still earns its star.
            if (score < kGoodScore) continue;
            // The index passed on is the badge's, not the slot's: if the first and third badges
            // did well, the calls are for 0 and 2.
            Tweens::DelayedCall(at, [win = panel, i] {
                if (win) win->CreateStar(static_cast<int>(i));
            });
            // Time moves on only for a badge that earned a star, so a poor one leaves no gap: with
            // the first and third good, the stars leave at 0.55 and 1.0 seconds.
            at += kStarStagger;
        }
    }

private:
    // Plays the coin sound, punches the wallet and throws a ring of stars out from its icon. The
    // sparkles are the wallet's children and remove themselves.
    void Burst() {
        RectTransform* at = wallet.Get();
        if (!at) return;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(Sounds().coin);
        DOPunchScale(*at, {0.15f, 0.15f, 0.15f}, 0.4f);
        for (int i = 0; i < kSparkles; ++i) {
            // The same spot as the "Coins End" marker, 55 in from the wallet's left edge, so the
            // sparkles start where the coins land.
            RectTransform& spark = Element("Sparkle", *at, {0.0f, 0.5f}, {55, 0}, {54, 54});
            Image& image = spark.gameObject().AddComponent<Image>();
            image.sprite = ResultsArt::Star();
            image.raycastTarget = false;
            // Each sparkle has a 36 degree sector and strays over at most 0.6 of it. Number 3
            // lands between 108 and 129.6 degrees, and neighbours stay at least 14.4 degrees
            // apart, so the ring looks loose but never bunches.
            const float a = (static_cast<float>(i) + Random::Range(0.0f, 0.6f)) * 360.0f / kSparkles * Mathf::Deg2Rad;
            const float reach = Random::Range(110.0f, 190.0f);
            const Vector3 to = spark.LocalPosition() + Vector3(std::cos(a), std::sin(a), 0) * reach;
            DOLocalMove(spark, to, 0.6f).SetEase(Ease::OutQuad);
            // Shrinking takes as long as the flight, so the sparkle is down to nothing when it
            // arrives and can be destroyed then.
            DOScale(spark, Vector3::zero, 0.6f).SetEase(Ease::InQuad).OnComplete([s = Ref<RectTransform>(&spark)] {
                if (s) Destroy(s->gameObject());
            });
        }
    }

    // Id of the coin listener, kept so that OnDestroy can remove it; 0 until Awake subscribes.
    ListenerId paid = 0;
};

// A centred panel whose sprite is replaced by a rounded one of the given radius. That sprite is
// white and shared by radius, so the colour comes from the image's tint alone.
Image& Card(RectTransform& parent, std::string name, Vector2 at, Vector2 size, int radius, const Color& color) {
    Image& image = Panel(std::move(name), parent, kCentre, at, size, color);
    image.sprite = UiSprites::RoundedRect(radius);
    return image;
}

// A rich label (coin sprites inline) filling its parent.
TextMesh& CoinLabelText(RectTransform& parent, std::string text, float fontSize) {
    RectTransform& rect = CreateUIObject("Coin Text", Ref<Transform>(parent));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    TextMesh& label = rect.gameObject().AddComponent<TextMesh>();
    // The <sprite=0> tags in the label's text take their coin from this set.
    label.spriteSet = ResultsArt::CoinSprites();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = kInk;
    label.raycastTarget = false;
    label.horizontalAlignment = HorizontalAlignment::Center;
    label.verticalAlignment = VerticalAlignment::Middle;
    return label;
}

Image& Picture(RectTransform& parent, std::string name, Vector2 at, Vector2 size, std::shared_ptr<Sprite> sprite) {
    Image& image = Element(std::move(name), parent, kCentre, at, size).gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

// A pill with a soft shadow and a shine; the face takes the press.
Button& Pill(RectTransform& parent, std::string name, Vector2 at, Vector2 size, const Color& color) {
    // Half the height rounds the ends fully: a pill 130 high gets a radius of 65.
    const int radius = static_cast<int>(size.y * 0.5f);
    // Made before the face so that it lies behind it, and 8 units lower so that its bottom edge
    // shows.
    Card(parent, "Shadow", {at.x, at.y - 8.0f}, size, radius, kShadowColor).raycastTarget = false;
    Image& face = Card(parent, std::move(name), at, size, radius, color);
    RectTransform& rect = *face.rectTransform();
    // Hangs from the face's top edge, 10 units down. On a 520 by 130 pill it measures 460 by 39.
    Image& shine = Panel("Shine", rect, {0.5f, 1.0f}, {0, -10}, {size.x - 60.0f, size.y * 0.3f}, Color(1, 1, 1, 0.35f));
    shine.sprite = UiSprites::RoundedRect(radius / 3);
    shine.raycastTarget = false;
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(face);
    face.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;
    return button;
}

// A small tag on a button that pays only after a rewarded ad.
void AdTag(RectTransform& button, float x) {
    Image& tag = Panel("Ad Tag", button, {0.0f, 0.5f}, {x, 0}, {84, 52}, Hex("#8E7BD6"));
    tag.sprite = UiSprites::RoundedRect(26);
    // Lets a press on the tag through to the button beneath.
    tag.raycastTarget = false;
    Label(*tag.rectTransform(), "AD", 30.0f, Color::white);
}

// One column of the badge row: face, progress bar, verdict and the name of its kind. The Reaction
// gets pointers to the parts that change with the score; the kind's caption stays fixed.
Reaction& Badge(RectTransform& row, const char* name, float x, const char* kind) {
    RectTransform& rect = Element(name, row, kCentre, {x, 0}, {250, 300});
    Reaction& badge = rect.gameObject().AddComponent<Reaction>();
    // The position in this list is the mood number, so the faces must go in from 0 to 2.
    for (int mood = 0; mood < 3; ++mood) badge.sprites.push_back(ResultsArt::Face(mood));
    badge.emoji = &Picture(rect, "Emoji", {0, 60}, {150, 150}, ResultsArt::Face(1));
    Image& track = Card(rect, "Track", {0, -42}, {190, 24}, 12, Hex("#EFE4F2"));
    track.raycastTarget = false;
    // The fill lies over the track at the same size, and fillAmount decides how much of it shows:
    // 0.5 reveals 95 of the 190 units.
    Image& fill = Card(*track.rectTransform(), "Fill", {0, 0}, {190, 24}, 12, Hex("#B8E0C8"));
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.raycastTarget = false;
    badge.fill = &fill;
    RectTransform& words = Element("Words", rect, kCentre, {0, -92}, {250, 56});
    Text& text = Label(words, "", 40.0f, kInk);
    badge.text = &text;
    RectTransform& caption = Element("Kind", rect, kCentre, {0, -136}, {250, 40});
    Label(caption, kind, 30.0f, Color(kInk.r, kInk.g, kInk.b, 0.6f));
    return badge;
}

// The dial of zones and the needle that swings over it; returns the needle.
RectTransform& Dial(RectTransform& card, Vector2 at) {
    RectTransform& dial = Element("Dial", card, kCentre, at, {480, 255});
    // With the pivot in the middle of the bottom edge, `at` places the dial's base and not its
    // centre.
    dial.SetPivot({0.5f, 0.0f});
    Image& face = dial.gameObject().AddComponent<Image>();
    face.sprite = ResultsArt::Dial();
    face.raycastTarget = false;
    // Each zone's label at its middle angle, clockwise from the left end.
    const std::array<std::pair<float, const char*>, 4> zones = {
        {{27.6f, "x2"}, {81.2f, "x3"}, {128.1f, "x4"}, {164.5f, "x5"}}};
    for (const auto& [turn, text] : zones) {
        // Turns the clockwise angle from the left into the usual one from the right. For x2, 27.6
        // becomes 152.4 degrees, which puts the label about 142 left of the middle and 90 up.
        const float a = (180.0f - turn) * Mathf::Deg2Rad;
        RectTransform& rect = Element(std::string("Zone ") + text, dial, {0.5f, 0.0f},
                                      {std::cos(a) * 160.0f, 16.0f + std::sin(a) * 160.0f}, {90, 50});
        // Element put the pivot at the bottom, where the anchor is; centring it sets the middle of
        // the label on the computed point.
        rect.SetPivot(kCentre);
        Label(rect, text, 36.0f, kInk);
    }
    // At rest the needle points left from the dial's centre; it turns clockwise.
    RectTransform& needle = Element("Marker", dial, {0.5f, 0.0f}, {0, 16}, {230, 44});
    // The needle turns about a point 0.9 along its length: 207 units reach out to the left and 23
    // stick out behind. Its height of 16 matches the centre used for the zone labels.
    needle.SetPivot({0.9f, 0.5f});
    Image& picture = needle.gameObject().AddComponent<Image>();
    picture.sprite = ResultsArt::Needle();
    picture.raycastTarget = false;
    return needle;
}

// A second camera parented to the main one, so it follows the same view, but with its own field of
// view and a square texture as its target.
TakeImage& PhotoCamera(Scene& scene, Camera& main, float fov) {
    GameObject& lens = scene.CreateGameObject("Win Photo Camera", Ref<Transform>(main.transform()));
    Camera& camera = lens.AddComponent<Camera>();
    camera.fieldOfView = fov;
    camera.backgroundColor = Hex("#F3E8F4");
    camera.targetTexture = std::make_shared<RenderTexture>(kPhotoSize, kPhotoSize);
    camera.SetEnabled(false);  // renders only when the panel takes the photograph
    TakeImage& capture = lens.AddComponent<TakeImage>();
    capture.camera = &camera;
    return capture;
}

}  // namespace

Ref<WinPanel> BuildWinScreen(Scene& scene, RectTransform& canvas, GameState& game, Camera& mainCamera,
                             float photoFov, Ref<GameObject> playWallet) {
    RectTransform& root = CreateUIObject(kWinPanelName, Ref<Transform>(canvas));
    root.SetAnchors(Vector2::zero, Vector2::one);
    root.SetSizeDelta(Vector2::zero);
    Image& dim = root.gameObject().AddComponent<Image>();
    dim.color = Color(0.42f, 0.33f, 0.50f, 0.38f);  // catches every touch off the card

    RectTransform& card = *Card(root, "Card", {0, 60}, {940, 1400}, 80, kCardColor).rectTransform();
    // The card's top edge is at 700 and the ribbon spans 625 to 755, so it sticks out 55 above the
    // card.
    Card(card, "Ribbon", {0, 690}, {560, 130}, 65, Hex("#F7C6D0")).raycastTarget = false;
    RectTransform& title = Element("Title", card, kCentre, {0, 690}, {560, 130});
    Label(title, "Well done!", 72.0f, kInk);

    // The star slots, and the star that flies into them (template).
    RectTransform& slots = Element("Star Slots", card, kCentre, {0, 500}, {600, 170});
    WinPanel& panel = root.gameObject().AddComponent<WinPanel>();
    const std::array<float, 3> xs = {-180.0f, 0.0f, 180.0f};
    for (size_t i = 0; i < xs.size(); ++i) {
        const float lift = i == 1 ? 20.0f : 0.0f;  // the middle star sits a little higher
        Image& slot = Picture(slots, "Slot " + std::to_string(i + 1), {xs[i], lift}, {150, 150}, ResultsArt::StarSlot());
        // The slots are stored from left to right, and their order is the panel's slot order.
        panel.pos.push_back(Ref<Transform>(slot.transform()));
    }
    RectTransform& star = Element("Star", slots, kCentre, Vector2::zero, {150, 150});
    Image& starFace = star.gameObject().AddComponent<Image>();
    starFace.sprite = ResultsArt::Star();
    starFace.raycastTarget = false;
    star.gameObject().SetActive(false);
    panel.star = &star.gameObject();

    RectTransform& badges = Element("Badges", card, kCentre, {0, 240}, {900, 300});
    // This order has to match the order of GameState's scores, because WinReveal pairs the two
    // lists by index.
    panel.image = {Ref<Reaction>(&Badge(badges, "Colour Badge", -290.0f, "Colour")),
                   Ref<Reaction>(&Badge(badges, "Sticker Badge", 0.0f, "Stickers")),
                   Ref<Reaction>(&Badge(badges, "Binding Badge", 290.0f, "Binding"))};
    // One chime for each of the three slots.
    for (int i = 0; i < 3; ++i) panel.audioClips.push_back(StarChime(i));

    // The base reward: the counter, and where the flying coins start around it.
    RectTransform& reward = Element("Reward", card, kCentre, {0, 10}, {600, 120});
    panel.coin = &CoinLabelText(reward, "<sprite=0>00", 88.0f);
    panel.start = &Element("Coins Start", reward, kCentre, Vector2::zero, {10, 10});
    RectTransform& coin = Element("Flying Coin", reward, kCentre, Vector2::zero, {84, 84});
    Image& coinFace = coin.gameObject().AddComponent<Image>();
    coinFace.sprite = ResultsArt::Coin();
    coinFace.raycastTarget = false;
    coin.gameObject().SetActive(false);
    panel.coinPrefabs = &coin;

    // The multiplier: the dial, and the button that stops its needle.
    RectTransform& needle = Dial(card, {0, -330});
    // The pill's top is at -355, which leaves 25 units below the dial's base at -330.
    Button& multiplier = Pill(card, kMultiplierName, {0, -420}, {520, 130}, Hex("#FFE3A3"));
    BonusButton& bonus = multiplier.gameObject().AddComponent<BonusButton>();
    bonus.button = &multiplier;
    bonus.control = &needle;
    bonus.coinText = &CoinLabelText(*multiplier.GetComponent<RectTransform>(), "<sprite=0>40", 64.0f);
    AdTag(*multiplier.GetComponent<RectTransform>(), 36.0f);
    panel.buttonBonus = &bonus;

    // The preset bonus for an ad: its multiple and amount.
    Button& x2 = Pill(card, kBonusName, {0, -570}, {520, 110}, Hex("#CFE6F7"));
    RectTransform& x2Rect = *x2.GetComponent<RectTransform>();
    AdTag(x2Rect, 36.0f);
    RectTransform& multiple = Element("Multiple", x2Rect, {0.0f, 0.5f}, {140, 0}, {130, 90});
    panel.bonusText = &CoinLabelText(multiple, "X0", 48.0f);
    // Anchored and pivoted on the right, so the amount keeps its distance from that edge while the
    // multiple keeps to the left.
    RectTransform& amount = Element("Amount", x2Rect, {1.0f, 0.5f}, {-40, 0}, {240, 90});
    panel.coinBonus = &CoinLabelText(amount, "<sprite=0>0", 52.0f);
    x2.onClick.AddListener([p = Ref<WinPanel>(&panel)] {
        if (p) p->WatchVideo();
    });
    panel.buttonX2 = &x2;

    // A child of the root, not the card, so it does not scale with the card's pop. The card ends
    // at -640 and this button starts at -715. The callback is left empty here because the listener
    // is added below, with a Ref to the panel.
    Button& next = MakeButton(kContinueName, root, kCentre, {0, -770}, {420, 110}, "Continue", Hex("#FFF6FA"), {});
    next.GetComponent<Image>()->sprite = UiSprites::RoundedRect(55);
    next.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;
    next.onClick.AddListener([p = Ref<WinPanel>(&panel)] {
        if (p) p->Next();
    });
    panel.buttonContinue = &next;

    // The wallet on the panel, over the play screen's wallet label; the coins land on its icon.
    Image& wallet = Panel("Wallet", root, {1.0f, 1.0f}, {-40, -60}, {320, 110}, Hex("#FFF6FA"));
    wallet.sprite = UiSprites::RoundedRect(55);
    RectTransform& walletRect = *wallet.rectTransform();
    // Burst throws its sparkles from this same offset; move the two together.
    panel.end = &Element("Coins End", walletRect, {0.0f, 0.5f}, {55, 0}, {10, 10});
    panel.allCoin = &CoinLabelText(walletRect, "<sprite=0>0", 60.0f);

    panel.gameState = &game;
    panel.takeImage = &PhotoCamera(scene, mainCamera, photoFov);

    // Added once the panel and its parts exist, since it works only through the references set
    // below.
    WinReveal& reveal = root.gameObject().AddComponent<WinReveal>();
    reveal.panel = &panel;
    reveal.card = Ref<Transform>(card);
    reveal.dim = &dim;
    reveal.playWallet = std::move(playWallet);
    reveal.wallet = &walletRect;
    // The backdrop covers the whole canvas and catches touches, so the panel must stay off during
    // play.
    root.gameObject().SetActive(false);
    return Ref<WinPanel>(&panel);
}

// The wallet pill for the play screen. Its object can be passed to BuildWinScreen as playWallet,
// and WinReveal then switches it off so that only the panel's own wallet shows.
Ref<GameObject> BuildWalletLabel(RectTransform& canvas) {
    Image& pill = Panel("Wallet Label", canvas, {0.0f, 1.0f}, {40, -200}, {230, 86}, Hex("#FFF6FA"));
    pill.sprite = UiSprites::RoundedRect(45);
    pill.raycastTarget = false;
    CoinLabel& label = pill.gameObject().AddComponent<CoinLabel>();
    label.coin = &CoinLabelText(*pill.rectTransform(), "", 46.0f);
    return Ref<GameObject>(&pill.gameObject());
}

}  // namespace bindery::content
