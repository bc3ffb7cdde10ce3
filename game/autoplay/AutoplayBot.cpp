#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/autoplay/BotRandom.h"
#include "game/autoplay/BotSight.h"
#include "game/autoplay/StickerSpots.h"
#include "game/play/GameState.h"

namespace bindery::autoplay {

using engine::Vector2;
using engine::Vector3;

namespace {

float Difference(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Vector2 KeepOnScreen(Vector2 p) {
    return {std::clamp(p.x, 1.0f, float(engine::Screen::width) - 1.0f),
            std::clamp(p.y, 1.0f, float(engine::Screen::height) - 1.0f)};
}

}  // namespace

AutoplayBot::AutoplayBot(std::uint32_t seed, Landmarks landmarks) : sight(std::move(landmarks)), random(seed) {}

void AutoplayBot::Tick(float deltaSeconds) {
    clock += deltaSeconds;
    const std::string& scene = engine::World::Current().ActiveScene().Name();
    if (scene != sceneName) {
        // A new screen: let go of anything held and take it in first.
        sceneName = scene;
        sight.Refresh();
        LetGo();
        planned = false;
        sheetReadyAt = -1.0f;
        panelChoice = -1;
        mode = Mode::Looking;
        Pause(0.8f, 1.2f);
        return;
    }
    switch (mode) {
        case Mode::Tapping:
            LetGo();
            mode = Mode::Looking;
            Pause(0.35f, 0.7f);
            return;
        case Mode::Spraying:
            Spray(deltaSeconds);
            return;
        case Mode::Dragging:
            Dragging(deltaSeconds);
            return;
        case Mode::Looking:
            if (clock >= readyAt) Look();
            return;
    }
}

void AutoplayBot::Look() {
    Pause(Glance, Glance);  // what the look leads to may wait longer
    if (Sight::ScreenCovered() || Sight::AdPlaying()) return;
    if (LookAtWinPanel()) return;
    if (GameState* game = GameState::Instance())
        LookAtLevel(*game);
    else
        LookAtHub();
}

void AutoplayBot::LookAtLevel(GameState& game) {
    if (Sight::Shown(game.sparkUI.Get())) {
        TapOneOf(*game.sparkUI);
        return;
    }
    if (engine::Transform* popup = game.endPopup.Get(); popup && Sight::Shown(&popup->gameObject())) {
        // Its choices in order: spring, then sewing.
        const auto choices = Sight::ButtonsUnder(popup->gameObject());
        if (choices.empty()) return;
        const engine::GameObject& choice = *choices[size_t(bindings) % choices.size()];
        // A choice still popping in (it and the popup grow from nothing) is too small to
        // hit: a person waits for it. Scales are taken against the popup's parent.
        const engine::Transform* above = popup->ParentPtr();
        const float outside = above ? above->LossyScale().x : 1.0f;
        if (outside <= 0.0f || choice.transform().LossyScale().x < 0.99f * outside) return;
        if (auto centre = Sight::CentreOf(choice)) {
            ++bindings;
            Tap(*centre);
        }
        return;
    }
    if (const engine::GameObject* offer = sight.BrushOffer()) {
        TapOneOf(*offer);
        return;
    }
    if (LookAtCut()) return;
    const bool nextShown = Sight::Shown(game.nextButton.Get());
    if (!sight.StickerItems().empty()) {
        LookAtStickers(game, nextShown);
        return;
    }
    if (Sight::Shown(game.fillStencil ? &game.fillStencil->gameObject() : nullptr)) {
        LookAtStencil();
        return;
    }
    // Next may show before the first zig-zag is over; a tidy player finishes it first.
    const bool finishing = nextShown && planned && !plan.Done() && plan.Pass() == 0 && sight.CanShown();
    if (nextShown && !finishing) {
        if (auto centre = Sight::CentreOf(*game.nextButton)) {
            planned = false;
            Tap(*centre);
        }
        return;
    }
    if (sight.PaletteButtons().empty() || !sight.CanShown()) return;  // no paint step on screen
    if (PickAskedColor()) return;
    if ((!planned || plan.Done()) && !PlanPass(false)) {
        Pause(1.0f, 1.5f);
        return;
    }
    BeginStroke();
}

bool AutoplayBot::LookAtCut() {
    if (!sight.PageThumbs().empty()) {
        LookAtPages();
        return true;
    }
    choosing = false;
    const std::optional<engine::Color> glow = sight.BladeGlow();
    if (!glow) {
        lastGlow.reset();
        steadyLooks = 0;
        return false;
    }
    // Green, lit and the same as a glance ago: the lamp has settled, so the blade is ready.
    const bool green = glow->g > glow->r + 0.25f && glow->a > 0.5f;
    const bool steady = lastGlow && Difference(*glow, *lastGlow) + std::abs(glow->a - lastGlow->a) < 0.004f;
    lastGlow = glow;
    steadyLooks = green && steady ? steadyLooks + 1 : 0;
    if (steadyLooks < 2) return true;
    for (const Vector2 at : {Vector2(0.5f, 0.45f), Vector2(0.3f, 0.4f), Vector2(0.7f, 0.55f)}) {
        const Vector2 screen(at.x * float(engine::Screen::width), at.y * float(engine::Screen::height));
        if (!Sight::FreeOfUi(screen)) continue;
        steadyLooks = 0;
        lastGlow.reset();
        Tap(screen);
        return true;
    }
    return true;
}

void AutoplayBot::LookAtPages() {
    if (!choosing) {
        choosing = true;
        triedLocked = false;
        ++cutPhases;
        Pause(0.6f, 1.0f);  // the row slides in; take it in first
        return;
    }
    if (clock < watchUntil) return;
    const auto thumbs = sight.PageThumbs();
    const bool chosen = std::any_of(thumbs.begin(), thumbs.end(), [](const auto& t) { return t.chosen; });
    if (const engine::GameObject* next = sight.PagesNext(); chosen && Sight::Shown(next)) {
        if (auto centre = Sight::CentreOf(*next)) Tap(*centre);
        return;
    }
    if (cutPhases % 2 == 0 && !triedLocked) {
        auto locked = std::find_if(thumbs.begin(), thumbs.end(), [](const auto& t) { return t.locked; });
        if (locked != thumbs.end()) {
            triedLocked = true;
            Tap(locked->centre);
            watchUntil = clock + AdOpens;  // and then watches the ad to its end
            return;
        }
    }
    std::vector<Vector2> open;
    for (const auto& t : thumbs)
        if (!t.locked) open.push_back(t.centre);
    if (open.empty()) return;
    Tap(open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(random)]);
}

void AutoplayBot::LookAtStickers(GameState& game, bool nextShown) {
    const auto cover = sight.CoverOnDesk();
    if (!cover) return;
    const std::vector<std::string> wanted = sight.AskedStickers();
    const auto placed = Sight::PlacedStickers();
    std::vector<bool> taken(placed.size(), false);
    const auto spots = StickerSpots(*cover, int(wanted.size()));
    for (size_t i = 0; i < wanted.size(); ++i) {
        const auto target = sight.ScreenOf(spots[i]);
        if (!target) return;
        size_t p = 0;
        while (p < placed.size() && (taken[p] || placed[p].sprite != wanted[i])) ++p;
        if (p == placed.size()) {
            const auto items = sight.StickerItems();
            auto item = std::find_if(items.begin(), items.end(), [&](const auto& s) { return s.sprite == wanted[i]; });
            if (item != items.end()) Tap(item->centre);
            return;
        }
        taken[p] = true;
        if ((placed[p].centre - *target).Magnitude() > StickerSpot) {
            Drag(placed[p].centre, *target);
            return;
        }
    }
    if (nextShown)
        if (auto centre = Sight::CentreOf(*game.nextButton)) Tap(*centre);
}

void AutoplayBot::LookAtStencil() {
    const auto cover = sight.CoverOnDesk();
    if (!cover) return;
    if (!sight.CanShown()) {
        // The can is put away while a sheet is lifted or peeled: pull it up off the book.
        planned = false;
        sheetReadyAt = -1.0f;
        if (auto centre = sight.ScreenOf(cover->Centre()); centre && Sight::FreeOfUi(*centre))
            Drag(*centre, *centre + Vector2(0.0f, float(engine::Screen::height) * 0.35f));
        Pause(0.6f, 0.9f);
        return;
    }
    if (sheetReadyAt < 0.0f) {
        sheetReadyAt = clock + SheetSettles;  // a new sheet is coming in
        readyAt = sheetReadyAt;
        return;
    }
    if (PickAskedColor()) return;
    if (planned && plan.Done() && !rested) {
        rested = true;  // hands off: a covered sheet lifts; one that is not gets another pass
        Pause(SheetLifts, SheetLifts + 0.3f);
        return;
    }
    if ((!planned || plan.Done()) && !PlanPass(true)) return;
    BeginStroke();
}

bool AutoplayBot::PickAskedColor() {
    const auto palette = sight.PaletteButtons();
    const auto asked = sight.AskedColor();
    if (palette.empty() || !asked) return false;
    auto match = std::min_element(palette.begin(), palette.end(), [&](const auto& a, const auto& b) {
        return Difference(a.color, *asked) < Difference(b.color, *asked);
    });
    if (match->selected) return false;
    Tap(match->centre);
    return true;
}

bool AutoplayBot::PlanPass(bool wrap) {
    auto cover = sight.CoverOnDesk();
    int pass = planned ? plan.Pass() + 1 : 0;
    if (wrap) pass %= MaxPasses;
    if (!cover || pass >= MaxPasses) return false;
    plan = StrokePlan(*cover, pass, random);
    planned = true;
    rested = false;
    return true;
}

bool AutoplayBot::LookAtWinPanel() {
    const engine::GameObject* panel = sight.Named(sight.Marks().winPanel);
    const auto& choices = sight.Marks().winChoices;
    if (!panel || choices.empty()) return false;
    if (panelChoice < 0) panelChoice = panels++ % static_cast<int>(choices.size());
    // A claimed bonus leaves no way out to take: the hub comes by itself.
    const engine::GameObject* choice = sight.Named(choices[static_cast<size_t>(panelChoice)]);
    const auto usable = Sight::ButtonsUnder(*panel);
    if (choice && std::find(usable.begin(), usable.end(), choice) != usable.end())
        if (auto centre = Sight::CentreOf(*choice)) Tap(*centre);
    Pause(0.6f, 1.0f);
    return true;
}

void AutoplayBot::LookAtHub() {
    if (sight.Named(sight.Marks().ratePanel)) {
        if (const engine::GameObject* dismiss = sight.Named(sight.Marks().rateDismiss))
            if (auto centre = Sight::CentreOf(*dismiss)) Tap(*centre);
        return;
    }
    const auto buttons = sight.LevelButtons();
    if (buttons.empty()) return;
    auto pick = std::find_if(buttons.begin(), buttons.end(), [](const auto& b) { return !b.done; });
    if (pick == buttons.end())
        pick = std::find_if(buttons.begin(), buttons.end(), [this](const auto& b) { return b.number > lastLevel; });
    if (pick == buttons.end()) pick = buttons.begin();
    lastLevel = pick->number;
    Tap(pick->centre);
}

void AutoplayBot::TapOneOf(const engine::GameObject& panel) {
    const auto buttons = Sight::ButtonsUnder(panel);
    if (buttons.empty()) return;
    const size_t choice = random() % buttons.size();
    if (auto centre = Sight::CentreOf(*buttons[choice])) Tap(*centre);
}

void AutoplayBot::Tap(Vector2 at) {
    Press(at);
    mode = Mode::Tapping;  // the release goes with the next frame
}

void AutoplayBot::Drag(Vector2 from, Vector2 to) {
    Press(from);
    dragTo = KeepOnScreen(to);
    mode = Mode::Dragging;
}

void AutoplayBot::Dragging(float deltaSeconds) {
    const Vector2 toGo = dragTo - commanded;
    const float reach = DragSpeed * deltaSeconds;
    if (toGo.Magnitude() <= 0.5f) {
        LetGo();  // it has been held still at the end for a frame
        mode = Mode::Looking;
        Pause(0.3f, 0.5f);
        return;
    }
    MoveTo(toGo.Magnitude() > reach ? commanded + toGo * (reach / toGo.Magnitude()) : dragTo);
}

void AutoplayBot::BeginStroke() {
    auto cover = sight.CoverOnDesk();
    if (!cover) return;
    // Press where the paint lands now, so the finger and the paint move together; the
    // middle of the cover when that spot is off screen or under a control.
    std::optional<Vector2> at;
    if (auto aim = sight.NozzleAim(cover->Top())) at = sight.ScreenOf(*aim);
    if (!at || !Sight::OnScreen(*at) || !Sight::FreeOfUi(*at)) at = sight.ScreenOf(cover->Centre());
    if (!at || !Sight::FreeOfUi(*at)) {
        Pause(0.3f, 0.5f);
        return;
    }
    Press(*at);
    point = 0;
    framesOnPoint = 0;
    mode = Mode::Spraying;
}

void AutoplayBot::Spray(float deltaSeconds) {
    auto cover = sight.CoverOnDesk();
    auto aim = cover ? sight.NozzleAim(cover->Top()) : std::nullopt;
    auto now = cover ? sight.OnPlane(commanded, cover->Top()) : std::nullopt;
    auto before = cover ? sight.OnPlane(previous, cover->Top()) : std::nullopt;
    if (!aim || !now || !before || plan.Done()) {
        LetGo();
        mode = Mode::Looking;
        return;
    }
    // The game has read last tick's move but not shown it yet: the paint point will
    // have moved with the finger by then.
    const Vector3 predicted = *aim + (*now - *before);
    const auto& stroke = plan.Stroke();
    Vector3 toGo = stroke[point] - predicted;
    toGo.y = 0.0f;
    while (toGo.Magnitude() < Reached || ++framesOnPoint > FramesPerPoint) {
        framesOnPoint = 0;
        if (++point == stroke.size()) {
            LetGo();
            plan.NextStroke();
            mode = Mode::Looking;
            Pause(0.05f, 0.12f);
            return;
        }
        toGo = stroke[point] - predicted;
        toGo.y = 0.0f;
    }
    const float reach = PaintSpeed * deltaSeconds;
    const Vector3 step = toGo.Magnitude() > reach ? toGo * (reach / toGo.Magnitude()) : toGo;
    auto next = sight.ScreenOf(*now + step);
    MoveTo(KeepOnScreen(next ? *next : commanded));
}

void AutoplayBot::Pause(float low, float high) { readyAt = clock + Between(random, low, high); }

void AutoplayBot::Press(Vector2 at) {
    at = KeepOnScreen(at);
    engine::Input::QueuePointer(engine::Input::PointerAction::Down, at);
    fingerDown = true;
    commanded = previous = at;
}

void AutoplayBot::MoveTo(Vector2 at) {
    engine::Input::QueuePointer(engine::Input::PointerAction::Move, at);
    previous = commanded;
    commanded = at;
}

void AutoplayBot::LetGo() {
    if (!fingerDown) return;
    engine::Input::QueuePointer(engine::Input::PointerAction::Up, commanded);
    fingerDown = false;
}

}  // namespace bindery::autoplay
