/*
 * Builds the shop's button, its dimmed backdrop and its card of slots, and wires their clicks.
 * Slot makes the look of one offer and gives its ItemUpgrade the labels, picture and button it
 * works with. BuildShop then ties the slots to one ListItemUpgrade and lets a MenuController open
 * and close the panel. The decorations have to be in the scene before this runs, because the list
 * is set up here.
 */
#include "content/prefabs/HubShop.h"

#include <string>

#include "content/prefabs/HubArt.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/ResultsArt.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/UiSprites.h"
#include "engine/ui/TextMesh.h"
#include "game/core/audio/SoundButton.h"

namespace bindery::content {

using namespace engine;

namespace {

// Three slots of 300 with gaps of 20 take 940 of the 1000 units, leaving 30 at either side.
constexpr Vector2 kCard{1000, 700};
constexpr Vector2 kSlot{300, 470};

struct Colors {
    Color cream = Hex("#FFF7F0");
    Color slot = Hex("#EAF6EE");
    Color adSlot = Hex("#E6F2FB");
    Color price = Hex("#FFE9A8");
    Color ad = Hex("#CBE8F8");
    Color open = Hex("#BFE3CF");
    Color close = Hex("#F7B7C4");
    Color backdrop = Hex("#3B2F4A");
};

// A text label that can show coin sprites within its line. It ignores raycasts so that a tap on
// the text reaches the button behind it.
TextMesh& RichLabel(Scene& scene, const char* name, Ref<Transform> parent, Vector2 at, Vector2 size, float fontSize) {
    TextMesh& label = Centred(scene, name, parent, at, size).gameObject().AddComponent<TextMesh>();
    label.fontSize = fontSize;
    label.color = kInk;
    label.horizontalAlignment = HorizontalAlignment::Center;
    label.verticalAlignment = VerticalAlignment::Middle;
    label.wrap = false;
    label.raycastTarget = false;
    label.spriteSet = ResultsArt::CoinSprites();
    return label;
}

// Makes one offer at its place in the row. The texts and picture set here are blanks, and the
// ItemUpgrade keeps references to them for filling in.
ItemUpgrade& Slot(Scene& scene, Ref<Transform> card, int index, const Colors& c) {
    const bool adOnly = index == kShopSlots - 1;
    // Centres the row on the card: indices 0, 1 and 2 give x = -320, 0 and 320.
    const float x = (static_cast<float>(index) - (kShopSlots - 1) / 2.0f) * (kSlot.x + 20);
    RectTransform& rect = Centred(scene, "Shop Slot " + std::to_string(index + 1), card, {x, -50}, kSlot);
    Image& back = Picture(rect, UiSprites::RoundedRect(40), adOnly ? c.adSlot : c.slot, Image::Type::Sliced);
    Button& button = rect.gameObject().AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(back);
    rect.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().coin;

    RectTransform& pictureRect = Centred(scene, "Picture", rect, {0, 70}, {220, 220});
    Image& picture = Picture(pictureRect, nullptr, Color::white);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    TextMesh& name = RichLabel(scene, "Name", rect, {0, -85}, {280, 70}, 38);
    // Long names shrink to fit the box, but not below 24.
    name.autoSize = true;
    name.fontSizeMin = 24;
    name.fontSizeMax = 40;

    RectTransform& priceRect = Centred(scene, "Price Tag", rect, {0, -175}, {230, 84});
    Picture(priceRect, UiSprites::RoundedRect(40), c.price, Image::Type::Sliced).raycastTarget = false;
    TextMesh& price = RichLabel(scene, "Price", priceRect, {0, 0}, {230, 84}, 46);
    (void)price;
    // The badge has the same place and size as the price tag and comes later among the children,
    // so it covers the tag while both are active.
    RectTransform& adRect = Centred(scene, "Ad Badge", rect, {0, -175}, {230, 84});
    Picture(adRect, UiSprites::RoundedRect(40), c.ad, Image::Type::Sliced).raycastTarget = false;
    Picture(Centred(scene, "Icon", adRect, {-60, 0}, {70, 70}), HubArt::Picture("ad"), Color::white).raycastTarget = false;
    Caption(scene, "Text", adRect, {30, 0}, {120, 70}, "Free", 40, kInk);

    ItemUpgrade& slot = rect.gameObject().AddComponent<ItemUpgrade>();
    slot.nameText = name;
    // The price label sits on its tag: the tag shows and hides with it.
    slot.priceText = priceRect.gameObject().GetComponentInChildren<TextMesh>();
    slot.image = picture;
    // This is the whole badge object, so switching it takes the icon and the caption along.
    slot.adsLabel = adRect.gameObject();
    slot.button = button;
    slot.overridePrice = adOnly;
    return slot;
}

}  // namespace

// The canvas has to carry a RectTransform, since the cast below does not check it.
ShopPanel BuildShop(Scene& scene, Ref<Transform> canvas) {
    const Colors c;
    ShopPanel shop;

    // The button hangs on the canvas and not on the shop's root, so it stays on screen while the
    // panel is inactive.
    Image& openImage = Panel(kShopButton, static_cast<RectTransform&>(*canvas), {0.5f, 0}, {250, 70}, {440, 170}, c.open);
    Button& open = openImage.gameObject().AddComponent<Button>();
    open.targetGraphic = Ref<Graphic>(openImage);
    openImage.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().whoosh;
    Picture(Centred(scene, "Icon", *openImage.rectTransform(), {-130, 0}, {110, 110}), HubArt::Picture("bag"),
            Color::white)
        .raycastTarget = false;
    Caption(scene, "Text", *openImage.rectTransform(), {50, 0}, {260, 120}, "Shop", 60, kInk);

    RectTransform& root = Stretched(scene, "Shop", canvas);
    RectTransform& backdrop = Stretched(scene, "Backdrop", root);
    Image& dim = Picture(backdrop, nullptr, c.backdrop);
    dim.color.a = 0.35f;
    Button& backdropButton = backdrop.gameObject().AddComponent<Button>();
    // White leaves a multiplied colour unchanged, so pressing the backdrop gives no flash.
    backdropButton.colors.pressedColor = Color::white;

    // Created after the backdrop under the same parent, so the card is drawn above the dimming.
    RectTransform& card = Ui(scene, "Card", root);
    card.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot on the lower edge, the card stands 280 above the screen's bottom and any
    // scaling grows it upwards from there.
    card.SetPivot({0.5f, 0});
    card.SetAnchoredPosition({0, 280});
    card.SetSizeDelta(kCard);
    Picture(card, UiSprites::RoundedRect(56), c.cream, Image::Type::Sliced);
    Caption(scene, "Title", card, {0, kCard.y / 2 - 75}, {600, 100}, "Decorate", 70, kInk);
    RectTransform& closeRect = Ui(scene, kCloseShopButton, card);
    closeRect.SetSizeDelta({100, 100});
    // Half the card less 75 gives (425, 275). With a button of 100, that leaves 25 to the card's
    // top and right edges.
    closeRect.SetAnchoredPosition({kCard.x / 2 - 75, kCard.y / 2 - 75});
    Picture(closeRect, UiSprites::Circle(100), c.close);
    Picture(Centred(scene, "Icon", closeRect, {0, 0}, {62, 62}), UiSprites::Cross(62), Color::white).raycastTarget = false;
    Button& close = closeRect.gameObject().AddComponent<Button>();
    closeRect.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;

    GameObject& listObject = scene.CreateGameObject("Shop List");
    ListItemUpgrade& list = listObject.AddComponent<ListItemUpgrade>();
    // The list is prepared before any slot is attached; the loop below adds the slots.
    list.InitList();
    list.InitID();
    list.audioClip = Sounds().plop;

    MenuController& menu = root.gameObject().AddComponent<MenuController>();  // it opens any panel
    menu.listLevel = root.gameObject();
    menu.card = Ref<Transform>(card);
    menu.dim = Ref<Graphic>(dim);
    // The listeners keep a Ref and test it at each click, so a click that comes after the menu is
    // gone does nothing.
    Ref<MenuController> menuRef(menu);
    auto shut = [menuRef] {
        if (menuRef) menuRef->ToggleListLevel(false);
    };
    // Slot and list get to know each other here, with the list in left-to-right order. Each slot's
    // button also shuts the panel, so a choice leaves the room in view.
    for (int i = 0; i < kShopSlots; ++i) {
        ItemUpgrade& slot = Slot(scene, card, i, c);
        slot.listItemUpgrade = list;
        list.itemUpgrades.emplace_back(slot);
        slot.button->onClick.AddListener(shut);
    }
    open.onClick.AddListener([menuRef] {
        if (menuRef) menuRef->ToggleListLevel(true);
    });
    close.onClick.AddListener(shut);
    backdropButton.onClick.AddListener(shut);
    // Hidden last, once everything is wired, so the shop starts closed and waits for the open
    // button.
    root.gameObject().SetActive(false);

    shop.root = root.gameObject();
    shop.open = open;
    shop.close = close;
    shop.list = list;
    return shop;
}

}  // namespace bindery::content
