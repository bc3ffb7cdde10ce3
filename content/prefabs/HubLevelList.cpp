/*
 * Builds the hub's level list: the button that opens it, a dimmed backdrop, and a card with a
 * scrolling column of rows, two levels to a row. One row is built as a template in an inactive
 * holder and handed to LevelScroller, which is given the RecyclingList and the level table.
 * MenuController sits on the list's root and is reached through the buttons' listeners. The panel
 * goes back to the caller with the root hidden, so the open button lives on the canvas and not
 * under the root.
 */
#include "content/prefabs/HubLevelList.h"

#include <string>

#include "content/prefabs/HubArt.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/UiKit.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/UiSprites.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/audio/SoundButton.h"
#include "game/hub/ItemLevel.h"
#include "game/hub/LevelScroller.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr Vector2 kCard{980, 1580};
constexpr Vector2 kView{920, 1340};

// Made once per build and passed down, so the hex strings are parsed there and not for each part.
struct Colors {
    Color cream = Hex("#FFF7F0");
    Color half = Hex("#F4ECFA");
    Color special = Hex("#FFCDB2");
    Color legend = Hex("#FFE08A");
    Color ad = Hex("#DDF1FB");
    Color open = Hex("#F7B7C4");
    Color close = Hex("#F7B7C4");
    Color backdrop = Hex("#3B2F4A");
};

// Fills the given share of the parent, less inset on each side. With a 920 wide row and inset 16,
// a half is 460 - 32 = 428 wide.
RectTransform& Anchored(Scene& scene, const char* name, Ref<Transform> parent, Vector2 min, Vector2 max, float inset) {
    RectTransform& rect = Ui(scene, name, parent);
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({-2 * inset, -2 * inset});
    return rect;
}

GameObject& Ribbon(Scene& scene, const char* name, Ref<Transform> half, const char* text, const Color& fill, float y) {
    RectTransform& rect = Centred(scene, name, half, {-110, y}, {190, 64});
    // Raycasts are off for the badge so that a tap on it reaches the card's button.
    Picture(rect, UiSprites::RoundedRect(30), fill, Image::Type::Sliced).raycastTarget = false;
    Caption(scene, "Text", rect, {0, 0}, {190, 64}, text, 34, kInk);
    return rect.gameObject();
}

// One half of a row: the card is the button; the pictures and badges lie on it.
struct HalfParts {
    Ref<Image> image, imageDone;
    Ref<Button> button;
    Ref<GameObject> ads, special, legend;
};

// Builds one level's card with its pictures still empty and returns the pieces that ItemLevel
// needs. Children added later draw on top, so the badges come after the pictures.
HalfParts Half(Scene& scene, RectTransform& half, const Colors& c) {
    HalfParts parts;
    Image& card = Picture(half, UiSprites::RoundedRect(44), c.half, Image::Type::Sliced);
    Button& button = half.gameObject().AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(card);
    button.colors.disabledColor = Color::white;  // a done level keeps its colours; its tick says it is done
    half.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;

    RectTransform& silhouette = Centred(scene, "Silhouette", half, {0, 0}, {290, 414});
    Image& image = Picture(silhouette, nullptr, Color::white);
    image.preserveAspect = true;
    image.raycastTarget = false;
    RectTransform& snapshot = Centred(scene, "Snapshot", half, {0, 0}, {380, 420});
    Image& done = Picture(snapshot, nullptr, Color::white);
    done.preserveAspect = true;
    done.raycastTarget = false;
    // Child of the snapshot, so it shows and hides with it.
    RectTransform& tick = Centred(scene, "Done Tick", snapshot, {150, -170}, {96, 96});
    Picture(tick, HubArt::Picture("tick"), Color::white).raycastTarget = false;

    RectTransform& ads = Centred(scene, "Ad Badge", half, {0, -190}, {200, 72});
    Picture(ads, UiSprites::RoundedRect(34), c.ad, Image::Type::Sliced).raycastTarget = false;
    RectTransform& icon = Centred(scene, "Icon", ads, {-50, 0}, {64, 64});
    Picture(icon, HubArt::Picture("ad"), Color::white).raycastTarget = false;
    Caption(scene, "Text", ads, {30, 0}, {110, 64}, "Free", 34, kInk);

    // Both ribbons have the same place, so showing the two at once would cover one.
    parts.special = Ribbon(scene, "Special", half, "Special", c.special, 200);
    parts.legend = Ribbon(scene, "Legend", half, "Legend", c.legend, 200);
    parts.image = image;
    parts.imageDone = done;
    parts.button = button;
    parts.ads = ads.gameObject();
    return parts;
}

ItemLevel& RowTemplate(Scene& scene, Ref<Transform> holder, const Colors& c) {
    RectTransform& row = Ui(scene, "Row", holder);
    // The height comes from LevelScroller so that the row and the scroller agree on it.
    row.SetSizeDelta({kView.x, LevelScroller::RowSize});
    ItemLevel& item = row.gameObject().AddComponent<ItemLevel>();
    RectTransform& left = Anchored(scene, "Left Level", row, {0, 0}, {0.5f, 1}, 16);
    RectTransform& right = Anchored(scene, "Right Level", row, {0.5f, 0}, {1, 1}, 16);
    const HalfParts l = Half(scene, left, c);
    // The right half is the silhouette's parent: it hides as a whole when the row has no right level.
    const HalfParts r = Half(scene, right, c);
    // The left half goes to the plain fields and the right half to those ending in 2; a mix-up
    // would put one level's picture on the other's button.
    item.image = l.image;
    item.imageDone = l.imageDone;
    item.button = l.button;
    item.ads = l.ads;
    item.labelSpecial = l.special;
    item.labelLegend = l.legend;
    item.image2 = r.image;
    item.imageDone2 = r.imageDone;
    item.button2 = r.button;
    item.ads2 = r.ads;
    item.labelSpecial2 = r.special;
    item.labelLegend2 = r.legend;
    item.questionImage = HubArt::Picture("Cards/question");
    return item;
}

// Leaves the anchors and position to the caller. The icon takes 60 percent of the size: 66 for a
// 110 button.
RectTransform& RoundButton(Scene& scene, const char* name, Ref<Transform> parent, float size,
                           std::shared_ptr<Sprite> icon, const Color& fill) {
    RectTransform& rect = Ui(scene, name, parent);
    rect.SetSizeDelta({size, size});
    Picture(rect, UiSprites::Circle(static_cast<int>(size)), fill);
    RectTransform& glyph = Centred(scene, "Icon", rect, {0, 0}, {size * 0.6f, size * 0.6f});
    Picture(glyph, std::move(icon), Color::white).raycastTarget = false;
    rect.gameObject().AddComponent<Button>();
    rect.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().click;
    return rect;
}

}  // namespace

// canvas must be set, and its transform must be a RectTransform, because the code dereferences and
// casts it.
LevelListPanel BuildLevelList(Scene& scene, Ref<Transform> canvas, std::shared_ptr<const LevelTable> levels) {
    const Colors c;
    LevelListPanel panel;

    // The bottom bar's left button opens the list.
    Image& openImage = Panel(kLevelsButton, static_cast<RectTransform&>(*canvas), {0.5f, 0}, {-250, 70}, {440, 170}, c.open);
    Button& open = openImage.gameObject().AddComponent<Button>();
    open.targetGraphic = Ref<Graphic>(openImage);
    openImage.gameObject().AddComponent<SoundButton>().buttonSound = Sounds().whoosh;
    RectTransform& openIcon = Centred(scene, "Icon", *openImage.rectTransform(), {-130, 0}, {110, 110});
    Picture(openIcon, HubArt::Picture("books"), Color::white).raycastTarget = false;
    Caption(scene, "Text", *openImage.rectTransform(), {50, 0}, {260, 120}, "Levels", 60, kInk);

    // Made after the open button on the same canvas, so the list draws over it.
    RectTransform& root = Stretched(scene, "Level List", canvas);
    RectTransform& backdrop = Stretched(scene, "Backdrop", root);
    Image& dim = Picture(backdrop, nullptr, c.backdrop);
    dim.color.a = 0.4f;
    Button& backdropButton = backdrop.gameObject().AddComponent<Button>();
    // No tint when pressed: the backdrop spans the screen and would flash.
    backdropButton.colors.pressedColor = Color::white;

    // Added after the backdrop, so it lies on top and a tap on the card does not close the list.
    RectTransform& card = Centred(scene, "Card", root, {0, -20}, kCard);
    Picture(card, UiSprites::RoundedRect(56), c.cream, Image::Type::Sliced);
    Caption(scene, "Title", card, {0, kCard.y / 2 - 90}, {600, 110}, "Notebooks", 76, kInk);
    RectTransform& closeRect =
        RoundButton(scene, kCloseListButton, card, 110, UiSprites::Cross(72), c.close);
    // Gives (405, 705), which leaves 85 - 55 = 30 between the round button and the card's edges.
    closeRect.SetAnchoredPosition({kCard.x / 2 - 85, kCard.y / 2 - 85});

    // Spans y -730 to 610 on the card, below the title, which ends at 645.
    RectTransform& view = Centred(scene, "Scroll View", card, {0, -60}, kView);
    Picture(view, nullptr, Color::clear);  // catches the drags between rows; draws nothing
    // Cuts off rows that stick out at the top and bottom.
    view.gameObject().AddComponent<RectMask>();
    RectTransform& content = Ui(scene, "Content", view);
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = content;
    scroll.vertical = true;
    scroll.horizontal = false;
    RecyclingList& list = view.gameObject().AddComponent<RecyclingList>();
    list.scrollRect = scroll;
    list.paddingStart = 10;
    list.paddingEnd = 10;
    LevelScroller& scroller = view.gameObject().AddComponent<LevelScroller>();
    scroller.levelTable = std::move(levels);
    scroller.scroller = list;

    GameObject& templates = scene.CreateGameObject<RectTransform>("Templates", Ref<Transform>(root));
    ItemLevel& row = RowTemplate(scene, templates.transform(), c);
    row.levelScroller = scroller;
    scroller.cellViewPrefab = row;
    // Only the holder is switched off; the row itself stays active, so a copy under an active
    // parent can show at once.
    templates.SetActive(false);

    MenuController& menu = root.gameObject().AddComponent<MenuController>();
    menu.listLevel = root.gameObject();
    menu.card = Ref<Transform>(card);
    menu.dim = Ref<Graphic>(dim);
    // The listeners hold this Ref and test it, since the open button sits outside the root and can
    // outlast the menu.
    Ref<MenuController> menuRef(menu);
    open.onClick.AddListener([menuRef] {
        if (menuRef) menuRef->ToggleListLevel(true);
    });
    auto shut = [menuRef] {
        if (menuRef) menuRef->ToggleListLevel(false);
    };
    closeRect.gameObject().GetComponent<Button>()->onClick.AddListener(shut);
    backdropButton.onClick.AddListener(shut);
    root.gameObject().SetActive(false);

    panel.root = root.gameObject();
    panel.open = open;
    panel.close = closeRect.gameObject().GetComponent<Button>();
    panel.menu = menu;
    return panel;
}

}  // namespace bindery::content
