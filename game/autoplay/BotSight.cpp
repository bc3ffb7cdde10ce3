/*
 * Answers the bot's questions about what shows and where, from two sources. Refresh searches the
 * scene once and stores handles; most member queries start from those and test at the moment of
 * the call whether the object shows. Level rows, shop slots, buttons looked up by name and ads are
 * searched for afresh on each call instead. After a scene change Refresh has to run before the
 * handle-based queries can answer, and an empty handle gives nothing, false or an empty list.
 * ScreenOf and OnPlane convert between pixels and the world through the camera handle, and
 * OverCover builds on OnPlane.
 */
#include "game/autoplay/BotSight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/FadeImage.h"
#include "game/hub/ItemLevel.h"
#include "game/hub/ItemUpgrade.h"
#include "game/services/ads/RewardedAdOverlay.h"
#include "game/play/notebook/NoteBookController.h"
#include "game/tools/clips/ListClip.h"
#include "game/tools/pages/ItemClip.h"
#include "game/tools/stickers/Decal.h"
#include "game/tools/stickers/ItemDecal.h"
#include "game/tools/stickers/ListDecal.h"
#include "game/tools/painting/spray/BrushReward.h"
#include "game/tools/painting/spray/ItemSpray.h"
#include "game/tools/painting/spray/Spray.h"
#include "game/tools/painting/spray/SprayList.h"
#include "game/tools/binding/Area.h"
#include "game/tools/binding/ForceBar.h"
#include "game/tools/binding/NeedleController.h"
#include "game/tools/binding/Springs.h"

namespace bindery::autoplay {

using engine::Vector2;
using engine::Vector3;

// Panels that open later in the scene have to be found now, while they are still hidden, so the
// searches for them pass true to include inactive objects. A stored handle therefore says nothing
// about visibility, and the queries test Shown themselves.
void Sight::Refresh() {
    eye = engine::Camera::main();
    book = engine::FindObjectOfType<NoteBookController>(true);
    can = engine::FindObjectOfType<Spray>(true);
    palette = engine::FindObjectOfType<SprayList>(true);
    offer = engine::FindObjectOfType<BrushReward>(true);
    stickers = engine::FindObjectOfType<ListDecal>(true);
    clips = engine::FindObjectOfType<ListClip>(true);
    // Emptied first because the loop assigns only on a match; without this a scene that has no
    // such image would keep the handle from the scene before. If several images carry the name,
    // the last one found wins.
    swatch = {};
    for (engine::Image* image : engine::World::Current().FindObjectsOfType<engine::Image>(true))
        if (image->gameObject().Name() == landmarks.swatch) swatch = image;
    askedStickers = {};
    for (engine::RectTransform* rect : engine::World::Current().FindObjectsOfType<engine::RectTransform>(true))
        if (rect->gameObject().Name() == landmarks.askedStickers) askedStickers = rect;
    bar = engine::FindObjectOfType<ForceBar>(true);
    // The cast leaves this empty when the zone has no RectTransform, and ForceBarShown then
    // reports no bar at all, since it could not give the zone's span.
    perfectZone = {};
    for (Area* area : engine::World::Current().FindObjectsOfType<Area>(true))
        if (area->areaType == AreaType::Perfect) perfectZone = dynamic_cast<engine::RectTransform*>(&area->transform());
    spring = engine::FindObjectOfType<Springs>(true);
    needle = engine::FindObjectOfType<NeedleController>(true);
    named.clear();
    // A copy, so that adding the panel names does not lengthen the landmarks' own list on each new
    // scene.
    std::vector<std::string> wanted = landmarks.winChoices;
    wanted.insert(wanted.end(), {landmarks.winPanel, landmarks.ratePanel, landmarks.rateDismiss});
    for (engine::RectTransform* rect : engine::World::Current().FindObjectsOfType<engine::RectTransform>(true))
        if (std::find(wanted.begin(), wanted.end(), rect->gameObject().Name()) != wanted.end())
            named.push_back(engine::Ref<engine::GameObject>(&rect->gameObject()));
    // These three are matched by name over the scene's whole object list, whatever components they
    // have: the lamp is later read through its Renderer, not through a rect. Emptied together
    // first, so a landmark this scene lacks does not keep its old handle.
    bladeGlow = pageChooser = pagesNext = {};
    for (const auto& object : engine::World::Current().ActiveScene().Objects()) {
        const std::string& name = object->Name();
        if (name == landmarks.bladeGlow) bladeGlow = object.get();
        if (name == landmarks.pageChooser) pageChooser = object.get();
        if (name == landmarks.pagesNext) pagesNext = object.get();
    }
}

// Needs the bar shown, its slider with a handle, and the Perfect zone; if one is missing there is
// no answer rather than a partly filled Bar.
std::optional<Sight::Bar> Sight::ForceBarShown() const {
    const ForceBar* shown = bar.Get();
    if (!shown || !Shown(&shown->gameObject()) || !shown->slider || !shown->slider->handleRect || !perfectZone)
        return std::nullopt;
    const auto handle = CentreOf(shown->slider->handleRect->gameObject());
    if (!handle) return std::nullopt;
    // Corner 0 is the bottom left and corner 2 the top right, so their x values are the zone's two
    // ends. With corners at x 300 and 420, a handle at x 360 is inside the zone and one at 450 is
    // past it.
    const auto corners = perfectZone->GetWorldCorners();
    return Bar{*handle, corners[0].x, corners[2].x};
}

// A scene may have the spring, the needle, both or neither, so each is tested for null before its
// hint is read, and either hint is enough.
bool Sight::HoldHintShown() const {
    const Springs* s = spring.Get();
    const NeedleController* n = needle.Get();
    return (s && Shown(s->tutorial.Get())) || (n && Shown(n->tutorial.Get()));
}

// A hidden object with the right name does not end the search, so a shown namesake further on is
// still found. Names that were not in the list built by Refresh give null here even if such an
// object is on the screen.
const engine::GameObject* Sight::Named(const std::string& name) const {
    for (const auto& object : named)
        if (object && object->Name() == name && Shown(object.Get())) return object.Get();
    return nullptr;
}

// Searched on each call and not kept as a handle, so an overlay that came up after the last
// Refresh is noticed too.
bool Sight::AdPlaying() {
    for (RewardedAdOverlay* overlay : engine::World::Current().FindObjectsOfType<RewardedAdOverlay>(false))
        if (overlay->IsPlaying()) return true;
    return false;
}

// Accepts null, which lets callers pass an empty handle's pointer straight in. An object that is
// active itself but sits under an inactive parent counts as hidden.
bool Sight::Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

// Compares local x and y scales with 1, give or take 0.01: 0.995 passes, 0.95 does not. It looks
// at the element and its direct children, not deeper, and a parent that is still growing goes
// unnoticed. A child whose resting scale is not 1 keeps the element unsettled.
bool Sight::Settled(const engine::Transform& element) {
    auto full = [](const engine::Transform& t) {
        const engine::Vector3 scale = t.LocalScale();
        return std::abs(scale.x - 1.0f) <= 0.01f && std::abs(scale.y - 1.0f) <= 0.01f;
    };
    if (!full(element)) return false;
    for (int i = 0; i < element.ChildCount(); ++i)
        if (const engine::Transform* child = element.GetChild(i).Get(); child && !full(*child)) return false;
    return true;
}

// The midpoint of two opposite corners, which does not depend on where the element's pivot is:
// corners (100, 200) and (300, 260) give (200, 230).
std::optional<Vector2> Sight::CentreOf(const engine::GameObject& element) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&element.transform());
    if (!rect) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    return Vector2{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

std::vector<engine::GameObject*> Sight::ButtonsUnder(const engine::GameObject& root) {
    std::vector<engine::GameObject*> found;
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
        if (button->IsActiveAndEnabled() && button->Interactable()) found.push_back(&button->gameObject());
    return found;
}

// Two signs count, either one enough: the cover takes presses, even while it is still transparent,
// or it is more than 5 % opaque, even if presses pass through. A scene without a fader is never
// covered.
bool Sight::ScreenCovered() {
    const FadeImage* fader = FadeImage::Instance();
    const engine::Image* cover = fader ? fader->image.Get() : nullptr;
    return cover && Shown(&cover->gameObject()) && (cover->raycastTarget || cover->color.a > 0.05f);
}

bool Sight::FreeOfUi(Vector2 screen) { return engine::UI::Raycast(screen) == nullptr; }

// Keeps a 4 pixel border out, with strict comparisons: on a screen 1080 wide, x has to be above 4
// and below 1076.
bool Sight::OnScreen(Vector2 screen) {
    constexpr float margin = 4.0f;
    return screen.x > margin && screen.y > margin && screen.x < float(engine::Screen::width) - margin &&
           screen.y < float(engine::Screen::height) - margin;
}

std::optional<Vector2> Sight::ScreenOf(const Vector3& world) const {
    if (!eye) return std::nullopt;
    const Vector3 p = eye->WorldToScreenPoint(world);
    // z is the depth in front of the camera. A point behind it would still yield x and y, but they
    // would not be a place where it can be seen.
    if (p.z <= 0.0f) return std::nullopt;
    return Vector2{p.x, p.y};
}

// Solves origin.y + t * direction.y = y for t. From a height of 10 with direction.y -0.5, the
// plane y = 2 is met at t = (2 - 10) / -0.5 = 16. A ray almost level with the plane is refused
// before the division, and a t of zero or less means the plane lies behind the viewer.
std::optional<Vector3> Sight::OnPlane(Vector2 screen, float y) const {
    if (!eye) return std::nullopt;
    const engine::Ray ray = eye->ScreenPointToRay({screen.x, screen.y, 0.0f});
    if (std::abs(ray.direction.y) < 1e-4f) return std::nullopt;
    const float t = (y - ray.origin.y) / ray.direction.y;
    if (t <= 0.0f) return std::nullopt;
    return ray.origin + ray.direction * t;
}

// Passes over a button that shows but cannot be used, and goes on to another of the same name.
// NamedShown leaves that test out, so it can be true while this returns null.
engine::GameObject* Sight::NamedButton(const std::string& name) {
    for (engine::Button* button : engine::World::Current().FindObjectsOfType<engine::Button>())
        if (button->gameObject().Name() == name && button->Interactable()) return &button->gameObject();
    return nullptr;
}

bool Sight::NamedShown(const std::string& name) {
    for (engine::Button* button : engine::World::Current().FindObjectsOfType<engine::Button>())
        if (button->gameObject().Name() == name) return true;
    return false;
}

std::vector<Sight::LevelChoice> Sight::LevelChoices() const {
    std::vector<LevelChoice> found;
    for (ItemLevel* row : engine::World::Current().FindObjectsOfType<ItemLevel>()) {
        // The window is two levels above a row: the row's parent is what scrolls, and that one's
        // parent is the frame that stays put. A row without both is skipped.
        const auto* window = row->transform().ParentPtr() ? row->transform().ParentPtr()->ParentPtr() : nullptr;
        const auto* view = dynamic_cast<const engine::RectTransform*>(window);
        if (!view || row->DataIndex() < 0) continue;
        const auto box = view->GetWorldCorners();
        int side = 0;
        for (const engine::Button* half : {row->button.Get(), row->button2.Get()}) {
            // Counted before the test below can skip a half, so a missing left half does not shift
            // the right one's number. Row 3 gives 6 for the left and 7 for the right.
            const int order = row->DataIndex() * 2 + side++;
            if (!half || !half->IsActiveAndEnabled()) continue;
            const auto corners = static_cast<const engine::RectTransform&>(half->transform()).GetWorldCorners();
            // Only the vertical extent is compared, with a pixel of slack for rounding: in a
            // window from y 200 to 1000, a half starting at 199.5 is in view and one starting at
            // 198 is not.
            const bool inView = corners[0].y >= box[0].y - 1 && corners[2].y <= box[2].y + 1;
            auto centre = CentreOf(half->gameObject());
            if (centre) found.push_back({order, !half->Interactable(), inView, *centre});
        }
    }
    // The search does not promise the rows in list order, so the order numbers restore it.
    std::sort(found.begin(), found.end(), [](const LevelChoice& a, const LevelChoice& b) { return a.order < b.order; });
    return found;
}

// The first row that has a window decides. With no rows in the scene there is nothing to drag, and
// so no point to give.
std::optional<Vector2> Sight::ListCentre() const {
    for (ItemLevel* row : engine::World::Current().FindObjectsOfType<ItemLevel>())
        if (const auto* window = row->transform().ParentPtr() ? row->transform().ParentPtr()->ParentPtr() : nullptr)
            return CentreOf(window->gameObject());
    return std::nullopt;
}

std::vector<Sight::ShopOffer> Sight::ShopOffers() const {
    std::vector<ShopOffer> found;
    for (ItemUpgrade* slot : engine::World::Current().FindObjectsOfType<ItemUpgrade>()) {
        auto centre = CentreOf(slot->gameObject());
        // A slot whose button is missing or cannot be pressed is left out altogether, while one
        // without a visible price stays in with forCoins false.
        if (!centre || !slot->button || !slot->button->Interactable()) continue;
        const bool priced = slot->priceText && Shown(&slot->priceText->gameObject());
        found.push_back({priced, *centre});
    }
    std::sort(found.begin(), found.end(), [](const ShopOffer& a, const ShopOffer& b) { return a.centre.x < b.centre.x; });
    return found;
}

// Walks the children of the palette's content, skipping those without an ItemSpray, and sorts by
// centre so that the result follows the screen and not the child order.
std::vector<Sight::PaletteButton> Sight::PaletteButtons() const {
    std::vector<PaletteButton> found;
    const engine::Transform* row = palette ? palette->content.Get() : nullptr;
    if (!row || !Shown(&row->gameObject())) return found;
    for (int i = 0; i < row->ChildCount(); ++i) {
        const engine::GameObject& button = row->GetChild(i)->gameObject();
        const ItemSpray* item = button.GetComponent<ItemSpray>();
        auto centre = CentreOf(button);
        if (!item || !centre || !Shown(&button)) continue;
        found.push_back({item->color, Shown(item->mask.Get()), *centre});
    }
    std::sort(found.begin(), found.end(),
              [](const PaletteButton& a, const PaletteButton& b) { return a.centre.x < b.centre.x; });
    return found;
}

std::optional<engine::Color> Sight::AskedColor() const {
    if (!swatch || !Shown(&swatch->gameObject())) return std::nullopt;
    return swatch->color;
}

const engine::GameObject* Sight::BrushOffer() const {
    return offer && Shown(&offer->gameObject()) ? &offer->gameObject() : nullptr;
}

// The renderer's bounds form an upright box in world space, so for a cover lying at an angle the
// box is larger than the cover itself. Without a book, or with neither layer showing, there is no
// cover.
std::optional<Sight::Cover> Sight::CoverOnDesk() const {
    // A printing stencil sprays the other layer of the cover, which shows instead.
    const engine::GameObject* cover = book ? book->paint.Get() : nullptr;
    if (!Shown(cover) && book) cover = book->notPaint.Get();
    const engine::Renderer* look = Shown(cover) ? cover->GetComponent<engine::Renderer>() : nullptr;
    if (!look) return std::nullopt;
    const engine::Bounds bounds = look->GetBounds();
    return Cover{bounds.Min(), bounds.Max()};
}

// The pixel is carried to the plane of the cover's top and compared there in world units, so
// perspective needs no separate handling. With a cover from x -1 to 1 and a margin of 0.1, a hit
// at x 0.85 counts and one at 0.95 does not.
bool Sight::OverCover(Vector2 screen, const Cover& cover, float margin) const {
    auto at = OnPlane(screen, cover.Top());
    return at && at->x > cover.min.x + margin && at->x < cover.max.x - margin && at->z > cover.min.z + margin &&
           at->z < cover.max.z - margin;
}

std::vector<Sight::Sticker> Sight::StickerItems() const {
    std::vector<Sticker> found;
    const engine::Transform* row = stickers && Shown(&stickers->gameObject()) ? stickers->content.Get() : nullptr;
    if (!row) return found;
    for (int i = 0; i < row->ChildCount(); ++i) {
        const engine::GameObject& entry = row->GetChild(i)->gameObject();
        const ItemDecal* item = entry.GetComponent<ItemDecal>();
        auto centre = CentreOf(entry);
        // The list can reach past the screen's edge, so an item counts when its centre, the point
        // given to the caller, is on the screen; its edges may be cut off.
        if (item && centre && Shown(&entry) && OnScreen(*centre)) found.push_back({item->SpriteName(), *centre});
    }
    return found;
}

std::vector<Sight::Thumbnail> Sight::ClipThumbnails() const {
    std::vector<Thumbnail> found;
    const engine::Transform* row = clips && Shown(&clips->gameObject()) ? clips->content.Get() : nullptr;
    if (!row) return found;
    for (int i = 0; i < row->ChildCount(); ++i) {
        const engine::GameObject& entry = row->GetChild(i)->gameObject();
        const ItemClip* item = entry.GetComponent<ItemClip>();
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&entry.transform());
        if (!item || !rect || !Shown(&entry)) continue;
        const auto corners = rect->GetWorldCorners();
        // Stricter than the sticker list: both opposite corners have to be on the screen, so a
        // half-visible thumbnail is left out even if its centre could be tapped.
        if (!OnScreen({corners[0].x, corners[0].y}) || !OnScreen({corners[2].x, corners[2].y})) continue;
        // CentreOf has a value here, since it fails only without a rect and that was ruled out
        // above.
        found.push_back({*CentreOf(entry), Shown(item->mask.Get())});
    }
    return found;
}

// Gives the game objects' names, whereas StickerItems and PlacedStickers give the name from
// SpriteName. The two can be matched only while the badge's pictures are named after their
// sprites.
std::vector<std::string> Sight::AskedStickers() const {
    std::vector<std::string> asked;
    const engine::Transform* row = askedStickers.Get();
    if (!row || !Shown(&row->gameObject())) return asked;
    for (int i = 0; i < row->ChildCount(); ++i) {
        const engine::GameObject& picture = row->GetChild(i)->gameObject();
        if (Shown(&picture)) asked.push_back(picture.Name());
    }
    return asked;
}

// Reads the list that ListDecal shares between all callers, not a handle from Refresh, so stickers
// placed since then are included. Empty entries and hidden stickers are skipped.
std::vector<Sight::Sticker> Sight::PlacedStickers() {
    std::vector<Sticker> found;
    for (const engine::Ref<Decal>& decal : ListDecal::Decals) {
        if (!decal || !Shown(&decal->gameObject())) continue;
        if (auto centre = CentreOf(decal->gameObject())) found.push_back({decal->SpriteName(), *centre});
    }
    return found;
}

bool Sight::CanShown() const { return can && Shown(&can->gameObject()); }

// Extends the line from the can's start through its end down to the plane. With start at height 3,
// end at 2 and y = 1, the factor is (1 - 3) / -1 = 2, twice the step from start to end.
std::optional<Vector3> Sight::NozzleAim(float y) const {
    if (!CanShown() || !can->start || !can->end) return std::nullopt;
    const Vector3 from = can->start->Position();
    const Vector3 along = can->end->Position() - from;
    // The nozzle has to point downwards; a level or rising one gives no aim, and this also keeps
    // the division below away from zero.
    if (along.y > -1e-4f) return std::nullopt;
    return from + along * ((y - from.y) / along.y);
}

// Each step hands null on to the next, so a hidden lamp, one without a renderer and one without a
// material all end as no colour.
std::optional<engine::Color> Sight::BladeGlow() const {
    const engine::GameObject* glow = bladeGlow.Get();
    const auto* lamp = Shown(glow) ? glow->GetComponent<engine::Renderer>() : nullptr;
    const auto material = lamp ? lamp->sharedMaterial() : nullptr;
    if (!material) return std::nullopt;
    return material->color;
}

std::vector<Sight::PageThumb> Sight::PageThumbs() const {
    std::vector<PageThumb> found;
    const engine::GameObject* chooser = pageChooser.Get();
    if (!Shown(chooser)) return found;
    // The limits below scale with the screen: at a width of 1080, centres from x 108 to 972 are
    // kept.
    const float width = float(engine::Screen::width);
    for (const ItemClip* item : chooser->GetComponentsInChildren<ItemClip>()) {
        const auto centre = CentreOf(item->gameObject());
        // Only those well inside the row: the ends are cut off by its edges.
        if (!centre || centre->x < width * 0.1f || centre->x > width * 0.9f) continue;
        found.push_back({*centre, Shown(item->lockIcon.Get()), Shown(item->mask.Get())});
    }
    return found;
}

const engine::GameObject* Sight::PagesNext() const {
    const engine::GameObject* next = pagesNext.Get();
    return Shown(next) ? next : nullptr;
}

}  // namespace bindery::autoplay
