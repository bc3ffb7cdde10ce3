/*
 * A state machine that turns what Sight finds on the screen into pointer events. Tick runs once a
 * frame: it either carries on the gesture under way or, once readyAt has passed, calls Look, which
 * hands over to the routine for what is showing. That routine starts at most one gesture through
 * Press, Tap or Drag, and the mode it leaves behind tells Tick how to continue it on later frames
 * until LetGo. Press, MoveTo and LetGo alone queue events, and they keep fingerDown, commanded and
 * previous in step with them.
 */
#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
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

// Sum of the channel differences, 0 for equal colours. Alpha is left out; LookAtCut adds it where
// it matters.
float Difference(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Stays one pixel inside the edges: on a screen 1080 wide, x ends up between 1 and 1079.
Vector2 KeepOnScreen(Vector2 p) {
    return {std::clamp(p.x, 1.0f, float(engine::Screen::width) - 1.0f),
            std::clamp(p.y, 1.0f, float(engine::Screen::height) - 1.0f)};
}

}  // namespace

AutoplayBot::AutoplayBot(std::uint32_t seed, Landmarks landmarks) : sight(std::move(landmarks)), random(seed) {}

void AutoplayBot::Tick(float deltaSeconds) {
    // The bot's waits are points on this clock: readyAt, sheetReadyAt, answeredAt and watchUntil.
    // A negative sheetReadyAt or answeredAt means not set.
    clock += deltaSeconds;
    const std::string& scene = engine::World::Current().ActiveScene().Name();
    if (scene != sceneName) {
        // A new screen: let go of anything held and take it in first.
        sceneName = scene;
        sight.Refresh();
        // The counters that take turns (bindings, cutPhases, holds, punches, panels) are not reset
        // here, so the next level goes on with the next variation.
        LetGo();
        planned = false;
        sheetReadyAt = -1.0f;
        shopSeen = false;
        answeredAt = -1.0f;
        barTapped = false;
        panelChoice = -1;
        mode = Mode::Looking;
        Pause(0.8f, 1.2f);
        return;
    }
    switch (mode) {
        // The press was queued on the tick before, so the game gets press and release on separate
        // frames.
        case Mode::Tapping: {
            LetGo();
            mode = Mode::Looking;
            // A longer wait the tap asked for (a flight to watch) still holds.
            const float asked = readyAt;
            // Pause overwrites readyAt, so the wait set after the tap is put back if longer: a
            // purchase in LookAtShop asks for at least 2 seconds, which would otherwise shrink to
            // 0.7 or less.
            Pause(0.35f, 0.7f);
            readyAt = std::max(readyAt, asked);
            return;
        }
        case Mode::Spraying:
            Spray(deltaSeconds);
            return;
        case Mode::Dragging:
            Dragging(deltaSeconds);
            return;
        case Mode::Holding:
            Holding(deltaSeconds);
            return;
        case Mode::Looking:
            if (clock >= readyAt) Look();
            return;
    }
}

// The short default wait comes first, so a routine that returns without doing anything is simply
// tried again a glance later.
void AutoplayBot::Look() {
    Pause(Glance, Glance);  // what the look leads to may wait longer
    if (Sight::ScreenCovered() || Sight::AdPlaying()) return;
    // The win panel is looked for before the level or the hub, and while it is up neither of them
    // is acted on.
    if (LookAtWinPanel()) return;
    if (GameState* game = GameState::Instance())
        LookAtLevel(*game);
    else
        LookAtHub();
}

// Goes through the possible steps in a fixed order and acts on the first one that is showing.
// Offers and popups come before the work steps, so they are answered before the bot goes on
// playing.
void AutoplayBot::LookAtLevel(GameState& game) {
    if (Sight::Shown(game.sparkUI.Get())) {
        TapOneOf(*game.sparkUI);
        return;
    }
    if (engine::Transform* popup = game.endPopup.Get(); popup && Sight::Shown(&popup->gameObject())) {
        // Its choices in order: spring, then sewing. One answer per popup: it waits
        // until the popup has grown in, and while its answer is being taken; a tap
        // that did not take is given again after a while.
        const auto choices = Sight::ButtonsUnder(popup->gameObject());
        if (choices.empty() || !Sight::Settled(*popup)) return;
        if (answeredAt >= 0.0f && clock - answeredAt < AnswerTakes) return;
        // Counts only when this popup has no answer yet, so a repeated tap goes to the same
        // choice. With two choices, the first popup gets index 0, the second index 1 and the third
        // index 0 again.
        if (answeredAt < 0.0f) ++bindings;
        if (auto centre = Sight::CentreOf(*choices[size_t(bindings - 1) % choices.size()])) {
            answeredAt = clock;
            Tap(*centre);
        }
        return;
    }
    // No popup is up, so the next one counts as new.
    answeredAt = -1.0f;
    if (const engine::GameObject* offer = sight.BrushOffer()) {
        TapOneOf(*offer);
        return;
    }
    if (LookAtCut()) return;
    if (auto bar = sight.ForceBarShown()) {
        LookAtForceBar(*bar);
        return;
    }
    if (sight.HoldHintShown()) {
        Press(OffUi());
        mode = Mode::Holding;
        heldFor = 0.0f;
        // Minus one means the hint is still showing; Holding starts the count from zero once it
        // goes.
        hintGoneFor = -1.0f;
        ++holds;
        return;
    }
    const bool nextShown = Sight::Shown(game.nextButton.Get());
    if (LookAtClips(game, nextShown)) return;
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
            // Drops the plan, so the next paint step starts again at pass 0.
            planned = false;
            Tap(*centre);
        }
        return;
    }
    if (sight.PaletteButtons().empty() || !sight.CanShown()) return;  // no paint step on screen
    // The colour goes first: a tap on the palette uses up this look, and painting starts on a
    // later one.
    if (PickAskedColor()) return;
    // Planning fails when no cover is in sight or all MaxPasses passes have been sprayed; the bot
    // then waits for the screen to change.
    if ((!planned || plan.Done()) && !PlanPass(false)) {
        Pause(1.0f, 1.5f);
        return;
    }
    BeginStroke();
}

// Returns true while the page chooser or the lamp is showing, even when nothing was tapped, so
// that LookAtLevel tries no other step meanwhile.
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
    // Two steady looks in a row are needed, and the first look has nothing to compare with, so the
    // earliest tap comes on the third look. One look that is not green or not steady starts the
    // count again.
    steadyLooks = green && steady ? steadyLooks + 1 : 0;
    if (steadyLooks < 2) return true;
    // Takes the first of three spots that no control covers. Clearing the count and lastGlow
    // afterwards means the lamp must settle anew before another tap.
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

// Spreads the choice over several looks: take the row in, pick a page, then tap Next once a page
// is chosen. Every second chooser tries a locked page first.
void AutoplayBot::LookAtPages() {
    if (!choosing) {
        choosing = true;
        triedLocked = false;
        ++cutPhases;
        Pause(0.6f, 1.0f);  // the row slides in; take it in first
        return;
    }
    // Kept apart from readyAt, which each look overwrites.
    if (clock < watchUntil) return;
    const auto thumbs = sight.PageThumbs();
    const bool chosen = std::any_of(thumbs.begin(), thumbs.end(), [](const auto& t) { return t.chosen; });
    if (const engine::GameObject* next = sight.PagesNext(); chosen && Sight::Shown(next)) {
        if (auto centre = Sight::CentreOf(*next)) Tap(*centre);
        return;
    }
    // triedLocked limits this to one try per chooser. If no page is chosen after the wait, the
    // next look falls through to the open pages.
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
    // Without this, size() - 1 below would wrap around to a huge upper bound.
    if (open.empty()) return;
    Tap(open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(random)]);
}

// Compares the asked stickers with the placed ones in order and mends the first difference: a
// missing one is tapped in the row, a misplaced one is dragged to its spot. Each fix ends the
// look, so the next one starts from what the screen then shows. Next is tapped only when the whole
// list matches.
void AutoplayBot::LookAtStickers(GameState& game, bool nextShown) {
    const auto cover = sight.CoverOnDesk();
    if (!cover) return;
    const std::vector<std::string> wanted = sight.AskedStickers();
    const auto placed = Sight::PlacedStickers();
    // Each placed sticker answers for one asked sticker only. With the same picture asked twice
    // and placed once, the second request finds none left and taps the row again.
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
        // StickerSpot is the tolerance in screen pixels; anything closer counts as in place and is
        // not dragged again.
        if ((placed[p].centre - *target).Magnitude() > StickerSpot) {
            Drag(placed[p].centre, *target);
            return;
        }
    }
    if (nextShown)
        if (auto centre = Sight::CentreOf(*game.nextButton)) Tap(*centre);
}

bool AutoplayBot::LookAtClips(GameState& game, bool nextShown) {
    const auto thumbnails = sight.ClipThumbnails();
    if (thumbnails.empty()) return false;
    const auto framed = std::find_if(thumbnails.begin(), thumbnails.end(), [](const auto& t) { return t.framed; });
    // Draws an index and steps to the next one, wrapping, if it hits avoid: of three pictures,
    // drawing 2 while avoiding 2 gives 0. The 0.001 keeps the truncated draw below the size.
    auto another = [&](size_t avoid) {
        size_t pick = size_t(Between(random, 0.0f, float(thumbnails.size()) - 0.001f));
        if (pick == avoid) pick = (pick + 1) % thumbnails.size();
        return pick;
    };
    // No frame means no picture is picked yet. Passing the size as the index to avoid excludes
    // none.
    if (framed == thumbnails.end()) {
        // A person looks the pictures over before the first pick.
        clipPicks = 1;
        changesMind = Between(random, 0.0f, 1.0f) < 0.5f;
        const size_t pick = another(thumbnails.size());
        engine::Log("Autoplay: cover picture " + std::to_string(pick + 1));
        Tap(thumbnails[pick].centre);
        Pause(0.4f, 0.8f);
        return true;
    }
    if (!nextShown) return true;  // still rolling in
    // The second pick happens at most once, as clipPicks is then 2, and it needs another picture
    // to go to.
    if (changesMind && clipPicks == 1 && thumbnails.size() > 1) {
        clipPicks = 2;
        const size_t pick = another(size_t(framed - thumbnails.begin()));
        engine::Log("Autoplay: cover picture " + std::to_string(pick + 1) + " instead");
        Tap(thumbnails[pick].centre);
        return true;
    }
    if (auto centre = Sight::CentreOf(*game.nextButton)) {
        clipPicks = 0;
        Tap(*centre);
    }
    return true;
}

// Handles one sheet from its arrival to its lifting: wait for it to settle, pick the colour, spray
// a pass, then pause to see whether it lifts, and spray again if it is still there.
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
        // Sleeps until the sheet has settled; sheetReadyAt stays set, so later looks go past this
        // step until the can is put away.
        readyAt = sheetReadyAt;
        return;
    }
    if (PickAskedColor()) return;
    if (planned && plan.Done() && !rested) {
        rested = true;  // hands off: a covered sheet lifts; one that is not gets another pass
        Pause(SheetLifts, SheetLifts + 0.3f);
        return;
    }
    // Passes wrap around here, so planning fails only when no cover is in sight.
    if ((!planned || plan.Done()) && !PlanPass(true)) return;
    BeginStroke();
}

// Returns true only when it tapped, which tells the caller to end the look. Once the nearest
// colour is selected it returns false and painting can go on.
bool AutoplayBot::PickAskedColor() {
    const auto palette = sight.PaletteButtons();
    const auto asked = sight.AskedColor();
    if (palette.empty() || !asked) return false;
    // Takes the nearest colour rather than an equal one, so a small difference between badge and
    // button does not matter.
    auto match = std::min_element(palette.begin(), palette.end(), [&](const auto& a, const auto& b) {
        return Difference(a.color, *asked) < Difference(b.color, *asked);
    });
    if (match->selected) return false;
    Tap(match->centre);
    return true;
}

// Starts at pass 0 without a plan, otherwise goes one beyond the current pass. With wrap, the pass
// after MaxPasses - 1 is 0 again; without it, planning ends there.
bool AutoplayBot::PlanPass(bool wrap) {
    auto cover = sight.CoverOnDesk();
    int pass = planned ? plan.Pass() + 1 : 0;
    if (wrap) pass %= MaxPasses;
    if (!cover || pass >= MaxPasses) return false;
    plan = StrokePlan(*cover, pass, random);
    planned = true;
    // A new pass earns a new rest in LookAtStencil.
    rested = false;
    return true;
}

bool AutoplayBot::LookAtWinPanel() {
    const engine::GameObject* panel = sight.Named(sight.Marks().winPanel);
    const auto& choices = sight.Marks().winChoices;
    if (!panel || choices.empty()) return false;
    // Chosen once per panel and kept until the scene changes, so repeated looks go for the same
    // button. With three choices, successive panels get 0, 1, 2 and then 0.
    if (panelChoice < 0) panelChoice = panels++ % static_cast<int>(choices.size());
    // A claimed bonus leaves no way out to take: the hub comes by itself.
    const engine::GameObject* choice = sight.Named(choices[static_cast<size_t>(panelChoice)]);
    const auto usable = Sight::ButtonsUnder(*panel);
    // Taps the choice only while it is among the panel's usable buttons; until then the bot just
    // looks again after the pause.
    if (choice && std::find(usable.begin(), usable.end(), choice) != usable.end())
        if (auto centre = Sight::CentreOf(*choice)) Tap(*centre);
    Pause(0.6f, 1.0f);
    return true;
}

// Deals with what is open first: the rate prompt, then the shop, then the level list. With none of
// them open, shopSeen decides which button comes next, the shop before the levels.
void AutoplayBot::LookAtHub() {
    const Landmarks& names = sight.Marks();
    if (sight.Named(names.ratePanel)) {
        if (const engine::GameObject* dismiss = sight.Named(names.rateDismiss))
            if (auto centre = Sight::CentreOf(*dismiss)) Tap(*centre);
        return;
    }
    if (Sight::NamedShown(names.closeShop)) {
        LookAtShop();
        return;
    }
    if (Sight::NamedShown(names.closeList)) {
        LookAtLevelList();
        return;
    }
    const std::string& next = shopSeen ? names.levelsButton : names.shopButton;
    if (const engine::GameObject* button = Sight::NamedButton(next)) {
        if (auto centre = Sight::CentreOf(*button)) {
            shopSeen = true;
            Tap(*centre);
            Pause(0.6f, 0.8f);  // the panel grows open
        }
    }
}

// Buys the first offer that coins can pay for, one per visit to this routine. With none left it
// closes the shop and leaves shopSeen set, so the hub goes on to the levels.
void AutoplayBot::LookAtShop() {
    const auto offers = sight.ShopOffers();
    auto affordable = std::find_if(offers.begin(), offers.end(), [](const auto& o) { return o.forCoins; });
    if (affordable != offers.end()) {
        Tap(affordable->centre);
        shopSeen = false;  // the wallet may hold the next one too
        Pause(2.0f, 2.4f);  // the camera flies there and the decoration grows in
        return;
    }
    if (const engine::GameObject* close = Sight::NamedButton(sight.Marks().closeShop))
        if (auto centre = Sight::CentreOf(*close)) Tap(*centre);
}

void AutoplayBot::LookAtLevelList() {
    const auto choices = sight.LevelChoices();
    auto pick = std::find_if(choices.begin(), choices.end(), [](const auto& c) { return !c.done; });
    auto window = sight.ListCentre();
    if (pick != choices.end() && pick->inView) {
        fruitlessScrolls = 0;
        Tap(pick->centre);
        return;
    }
    // The count goes up only when no unfinished level is found at all; scrolling towards a known
    // one is not limited. After giving up, shopSeen is cleared, so the hub tries the shop again
    // first.
    if (pick == choices.end() && ++fruitlessScrolls > ScrollsToGiveUp) {
        fruitlessScrolls = 0;
        shopSeen = false;
        if (const engine::GameObject* close = Sight::NamedButton(sight.Marks().closeList))
            if (auto centre = Sight::CentreOf(*close)) Tap(*centre);
        Pause(5.0f, 6.0f);
        return;
    }
    if (!window) return;
    // Scroll towards it: up the list when it lies above the window, down otherwise
    // (and down when every row in sight is done).
    const bool above = pick != choices.end() && pick->centre.y > window->y;
    // The finger moves against the search: from a window centre at y 900 it drags to 520 to reach
    // rows above, or to 1280 for those below.
    const float stroke = above ? -380.0f : 380.0f;
    Drag(*window, {window->x, window->y + stroke});
}

void AutoplayBot::LookAtForceBar(const Sight::Bar& bar) {
    // One tap per scene, as only a change of scene clears this.
    if (barTapped) return;
    // Punches alternate: with a count of 0 the bot taps at once wherever the handle is, with 1 it
    // aims.
    if (punches % 2 == 1) {
        // Aim: tap once the handle is well inside the Perfect zone, watching every frame.
        const float margin = (bar.perfectRight - bar.perfectLeft) * 0.25f;
        // Keeps a quarter of the zone clear on either side: for a zone from 400 to 480 the tap
        // waits for a handle between 420 and 460. The zero pause replaces the glance, so the bar
        // is read again on the next tick.
        if (bar.handle.x < bar.perfectLeft + margin || bar.handle.x > bar.perfectRight - margin) {
            Pause(0.0f, 0.0f);
            return;
        }
    }
    barTapped = true;
    ++punches;
    Tap(OffUi());
}

// Ends the press in one of three ways: at once when the hint goes, HoldOn seconds after that, or
// after HoldAtMost in case the hint never goes.
void AutoplayBot::Holding(float deltaSeconds) {
    heldFor += deltaSeconds;
    if (hintGoneFor >= 0.0f)
        hintGoneFor += deltaSeconds;
    else if (!sight.HoldHintShown())
        hintGoneFor = 0.0f;
    // LookAtLevel has already counted this hold, so the first one is 1 and lifts at once, while
    // the second keeps holding.
    const bool liftNow = hintGoneFor >= 0.0f && holds % 2 == 1;
    if (liftNow || hintGoneFor >= HoldOn || heldFor >= HoldAtMost) {
        LetGo();
        mode = Mode::Looking;
        Pause(0.5f, 0.8f);
    }
}

// A spot for presses meant for the game rather than a control: on a 1080 by 1920 screen about
// (540, 1190), else (540, 864).
Vector2 AutoplayBot::OffUi() const {
    const Vector2 middle{float(engine::Screen::width) * 0.5f, float(engine::Screen::height) * 0.62f};
    if (Sight::FreeOfUi(middle)) return middle;
    return {float(engine::Screen::width) * 0.5f, float(engine::Screen::height) * 0.45f};
}

void AutoplayBot::TapOneOf(const engine::GameObject& panel) {
    const auto buttons = Sight::ButtonsUnder(panel);
    // Also guards the modulo below against a zero divisor.
    if (buttons.empty()) return;
    const size_t choice = random() % buttons.size();
    if (auto centre = Sight::CentreOf(*buttons[choice])) Tap(*centre);
}

void AutoplayBot::Tap(Vector2 at) {
    Press(at);
    mode = Mode::Tapping;  // the release goes with the next frame
}

// Only presses and stores the target; Dragging moves the finger there over the following ticks.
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
    // Moves by at most reach: with 300 pixels to go and a reach of 20, the offset is scaled by
    // 20/300. The last step lands exactly on dragTo, so the next tick finds nothing left to go and
    // releases.
    MoveTo(toGo.Magnitude() > reach ? commanded + toGo * (reach / toGo.Magnitude()) : dragTo);
}

// Puts the finger down for the plan's current stroke and leaves the movement to Spray. If no free
// spot is found the plan is untouched, so a later look can try the same stroke again.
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

// Steers the paint rather than the finger: it measures how far the paint point is from the next
// stroke point and moves the finger by that much on the cover's plane. If the finger's last move
// went from x 0.30 to 0.35 and the paint shows at 1.00, it is taken to be at 1.05; a stroke point
// at 1.10 then asks for a step of 0.05.
void AutoplayBot::Spray(float deltaSeconds) {
    auto cover = sight.CoverOnDesk();
    auto aim = cover ? sight.NozzleAim(cover->Top()) : std::nullopt;
    auto now = cover ? sight.OnPlane(commanded, cover->Top()) : std::nullopt;
    auto before = cover ? sight.OnPlane(previous, cover->Top()) : std::nullopt;
    // Losing sight of the cover or the can ends the press without advancing the plan, so the
    // stroke can be started again from its first point.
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
    // Height is ignored, so only the distance across the cover counts.
    toGo.y = 0.0f;
    // Several points close together can be passed in one tick. The frame limit gives up on a point
    // the paint cannot reach, such as one that would take the finger off the screen, so a stroke
    // cannot hang.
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
    // The step is added to the finger's own place on the plane, which keeps its offset from the
    // paint. If the result has no screen position, the finger stays where it is.
    auto next = sight.ScreenOf(*now + step);
    MoveTo(KeepOnScreen(next ? *next : commanded));
}

// Replaces any earlier wait instead of adding to it, so the last call in a look decides.
void AutoplayBot::Pause(float low, float high) { readyAt = clock + Between(random, low, high); }

void AutoplayBot::Press(Vector2 at) {
    at = KeepOnScreen(at);
    engine::Input::QueuePointer(engine::Input::PointerAction::Down, at);
    fingerDown = true;
    // Equal positions mean no movement yet, so the first Spray tick predicts no shift of the
    // paint.
    commanded = previous = at;
}

// Does not clamp: callers pass points already kept on the screen. The old position is saved for
// the prediction in Spray.
void AutoplayBot::MoveTo(Vector2 at) {
    engine::Input::QueuePointer(engine::Input::PointerAction::Move, at);
    previous = commanded;
    commanded = at;
}

void AutoplayBot::LetGo() {
    // Makes a second call harmless, so Tick can let go on a scene change without knowing the mode.
    if (!fingerDown) return;
    engine::Input::QueuePointer(engine::Input::PointerAction::Up, commanded);
    fingerDown = false;
}

}  // namespace bindery::autoplay
