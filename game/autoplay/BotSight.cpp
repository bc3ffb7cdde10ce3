#include "game/autoplay/BotSight.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/FadeImage.h"
#include "game/services/ads/RewardedAdOverlay.h"
#include "game/play/notebook/NoteBookController.h"
#include "game/tools/pages/ItemClip.h"
#include "game/tools/stickers/Decal.h"
#include "game/tools/stickers/ItemDecal.h"
#include "game/tools/stickers/ListDecal.h"
#include "game/tools/painting/spray/BrushReward.h"
#include "game/tools/painting/spray/ItemSpray.h"
#include "game/tools/painting/spray/Spray.h"
#include "game/tools/painting/spray/SprayList.h"

namespace bindery::autoplay {

using engine::Vector2;
using engine::Vector3;

namespace {

// The text shown on a control (its first label).
std::string Caption(const engine::GameObject& control) {
    const engine::Text* label = control.GetComponentInChildren<engine::Text>();
    return label ? label->text : std::string();
}

std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    if (prefix.empty() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace

void Sight::Refresh() {
    eye = engine::Camera::main();
    book = engine::FindObjectOfType<NoteBookController>(true);
    can = engine::FindObjectOfType<Spray>(true);
    palette = engine::FindObjectOfType<SprayList>(true);
    offer = engine::FindObjectOfType<BrushReward>(true);
    stickers = engine::FindObjectOfType<ListDecal>(true);
    swatch = {};
    for (engine::Image* image : engine::World::Current().FindObjectsOfType<engine::Image>(true))
        if (image->gameObject().Name() == landmarks.swatch) swatch = image;
    askedStickers = {};
    for (engine::RectTransform* rect : engine::World::Current().FindObjectsOfType<engine::RectTransform>(true))
        if (rect->gameObject().Name() == landmarks.askedStickers) askedStickers = rect;
    named.clear();
    std::vector<std::string> wanted = landmarks.winChoices;
    wanted.insert(wanted.end(), {landmarks.winPanel, landmarks.ratePanel, landmarks.rateDismiss});
    for (engine::RectTransform* rect : engine::World::Current().FindObjectsOfType<engine::RectTransform>(true))
        if (std::find(wanted.begin(), wanted.end(), rect->gameObject().Name()) != wanted.end())
            named.push_back(engine::Ref<engine::GameObject>(&rect->gameObject()));
    bladeGlow = pageChooser = pagesNext = {};
    for (const auto& object : engine::World::Current().ActiveScene().Objects()) {
        const std::string& name = object->Name();
        if (name == landmarks.bladeGlow) bladeGlow = object.get();
        if (name == landmarks.pageChooser) pageChooser = object.get();
        if (name == landmarks.pagesNext) pagesNext = object.get();
    }
}

const engine::GameObject* Sight::Named(const std::string& name) const {
    for (const auto& object : named)
        if (object && object->Name() == name && Shown(object.Get())) return object.Get();
    return nullptr;
}

bool Sight::AdPlaying() {
    for (RewardedAdOverlay* overlay : engine::World::Current().FindObjectsOfType<RewardedAdOverlay>(false))
        if (overlay->IsPlaying()) return true;
    return false;
}

bool Sight::Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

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

bool Sight::ScreenCovered() {
    const FadeImage* fader = FadeImage::Instance();
    const engine::Image* cover = fader ? fader->image.Get() : nullptr;
    return cover && Shown(&cover->gameObject()) && (cover->raycastTarget || cover->color.a > 0.05f);
}

bool Sight::FreeOfUi(Vector2 screen) { return engine::UI::Raycast(screen) == nullptr; }

bool Sight::OnScreen(Vector2 screen) {
    constexpr float margin = 4.0f;
    return screen.x > margin && screen.y > margin && screen.x < float(engine::Screen::width) - margin &&
           screen.y < float(engine::Screen::height) - margin;
}

std::optional<Vector2> Sight::ScreenOf(const Vector3& world) const {
    if (!eye) return std::nullopt;
    const Vector3 p = eye->WorldToScreenPoint(world);
    if (p.z <= 0.0f) return std::nullopt;
    return Vector2{p.x, p.y};
}

std::optional<Vector3> Sight::OnPlane(Vector2 screen, float y) const {
    if (!eye) return std::nullopt;
    const engine::Ray ray = eye->ScreenPointToRay({screen.x, screen.y, 0.0f});
    if (std::abs(ray.direction.y) < 1e-4f) return std::nullopt;
    const float t = (y - ray.origin.y) / ray.direction.y;
    if (t <= 0.0f) return std::nullopt;
    return ray.origin + ray.direction * t;
}

std::vector<Sight::LevelButton> Sight::LevelButtons() const {
    std::vector<LevelButton> found;
    for (engine::Button* button : engine::World::Current().FindObjectsOfType<engine::Button>()) {
        const engine::GameObject& object = button->gameObject();
        auto number = NumberAfter(object.Name(), landmarks.levelButtonPrefix);
        auto centre = CentreOf(object);
        // A button below the screen's edge cannot be pressed.
        if (!number || !centre || !OnScreen(*centre) || !button->Interactable()) continue;
        const bool done = !landmarks.doneMark.empty() && Caption(object).find(landmarks.doneMark) != std::string::npos;
        found.push_back({*number, done, *centre});
    }
    std::sort(found.begin(), found.end(), [](const LevelButton& a, const LevelButton& b) { return a.number < b.number; });
    return found;
}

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

std::optional<Sight::Cover> Sight::CoverOnDesk() const {
    // A printing stencil sprays the other layer of the cover, which shows instead.
    const engine::GameObject* cover = book ? book->paint.Get() : nullptr;
    if (!Shown(cover) && book) cover = book->notPaint.Get();
    const engine::Renderer* look = Shown(cover) ? cover->GetComponent<engine::Renderer>() : nullptr;
    if (!look) return std::nullopt;
    const engine::Bounds bounds = look->GetBounds();
    return Cover{bounds.Min(), bounds.Max()};
}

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
        if (item && centre && Shown(&entry) && OnScreen(*centre)) found.push_back({item->SpriteName(), *centre});
    }
    return found;
}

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

std::vector<Sight::Sticker> Sight::PlacedStickers() {
    std::vector<Sticker> found;
    for (const engine::Ref<Decal>& decal : ListDecal::Decals) {
        if (!decal || !Shown(&decal->gameObject())) continue;
        if (auto centre = CentreOf(decal->gameObject())) found.push_back({decal->SpriteName(), *centre});
    }
    return found;
}

bool Sight::CanShown() const { return can && Shown(&can->gameObject()); }

std::optional<Vector3> Sight::NozzleAim(float y) const {
    if (!CanShown() || !can->start || !can->end) return std::nullopt;
    const Vector3 from = can->start->Position();
    const Vector3 along = can->end->Position() - from;
    if (along.y > -1e-4f) return std::nullopt;
    return from + along * ((y - from.y) / along.y);
}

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
