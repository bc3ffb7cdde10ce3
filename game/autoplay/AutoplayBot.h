#pragma once
// The bot behind --autoplay (see Autoplay.h). It looks, then acts, then waits a
// person's reaction time before it looks again:
//   hub       opens the shop once a visit and buys, one at a time, every decoration
//             whose coin price shows (the wallet holds it), watching each grow in;
//             then opens the level list and taps the first level not done, scrolling
//             the list to it (when a few drags show none, every level is done: it
//             closes the list and rests); while a rewarded ad plays it watches
//   level     on an offer (sparkle, brush) or the end popup taps one of its buttons; when the next
//             button shows, taps it; in a paint step, taps the palette button whose
//             colour is the badge's swatch, then sprays the cover in zig-zag strokes
//             (press, a small move each frame, release) until the next button shows
//             (finishing the first zig-zag it is on, so no stripe stays white)
//   stickers  taps each sticker the level asks for in the list and drags it from where
//             it appears to a spot of its own on the cover; then taps next
//   stencil   picks the colour asked for, sprays the sheet in zig-zag passes, leaving
//             the screen alone after each so a covered sheet lifts; a lifted sheet (the
//             can put away) it presses and drags up off the book, which also peels the
//             transfer sheet; the last sheet ends the step by itself
//   clips     taps a cover picture at random; once it lies flat, on some plays changes
//             its mind for another one; then taps next, which prints it
//   end popup spring, then sewing the next time, and so on
//   force bar taps once, anywhere off the UI; every other punch it first waits until
//             the swinging handle is over the Perfect zone
//   hold hint (spring, needle) presses and holds; once the hint has gone (80 %),
//             every other time it lifts at once (the sparkle offer opens, the binding
//             ends by itself), else holds on a little before lifting
//   win panel continue, then the preset bonus, then the multiplier, and so on; a
//             rewarded ad it watches to the end
//   rate      dismisses the hub's rate prompt
//   cut       taps the screen (clear of the UI) each time the cutter's lamp glows green
//             and has stopped changing; then picks an inner page — on every second cut
//             phase a locked one first, watching the ad — and presses Next
// A stroke is steered by watching where the nozzle points: each frame the finger
// moves so that the paint point heads for the stroke's next point at a steady speed.
#include <cstdint>
#include <random>
#include <string>

#include "engine/math/Vector2.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/BotSight.h"
#include "game/autoplay/StrokePlan.h"

namespace bindery {
class GameState;
}

namespace bindery::autoplay {

class AutoplayBot {
public:
    static constexpr float PaintSpeed = 2.4f;    // world units a second the paint point moves
    static constexpr float Reached = 0.02f;      // a stroke point this close counts as reached
    static constexpr int FramesPerPoint = 120;   // then it gives up on a point it cannot reach
    static constexpr int MaxPasses = 6;          // zig-zags over one cover before it waits
    static constexpr float Glance = 0.1f;        // seconds between looks while nothing is to be done
    static constexpr float DragSpeed = 900.0f;   // pixels a second a dragging finger moves
    static constexpr float SheetSettles = 2.2f;  // a stencil sheet slides in and lies flat
    static constexpr float SheetLifts = 3.2f;    // hands off this long and a covered sheet lifts
    static constexpr float StickerSpot = 30.0f;  // pixels from its spot a sticker may lie
    static constexpr float AdOpens = 1.0f;       // a rewarded ad's overlay comes up (then the bot watches it)
    static constexpr int ScrollsToGiveUp = 6;    // list drags without a level to play
    static constexpr float AnswerTakes = 3.0f;   // an end popup answer not taken by then is given again
    static constexpr float HoldOn = 1.6f;        // held this long after the hold hint has gone
    static constexpr float HoldAtMost = 12.0f;   // a hold never lasts longer

    AutoplayBot(std::uint32_t seed, Landmarks landmarks);
    // Once a frame, after the frame's input has been read; queues the next frame's.
    void Tick(float deltaSeconds);

private:
    enum class Mode { Looking, Tapping, Spraying, Dragging, Holding };

    void Look();
    void LookAtLevel(GameState& game);
    void LookAtHub();
    // True when the win panel is on the screen (and answered).
    bool LookAtWinPanel();
    void LookAtStickers(GameState& game, bool nextShown);
    void LookAtStencil();
    // False when no clip chooser shows.
    bool LookAtClips(GameState& game, bool nextShown);
    // The cut phase, while it shows: true when it took the look.
    bool LookAtCut();
    void LookAtPages();
    void LookAtForceBar(const Sight::Bar& bar);
    void Holding(float deltaSeconds);
    // A point a press there reaches the game, not a control: the middle of the upper screen.
    engine::Vector2 OffUi() const;
    // Taps the palette button of the badge's colour if another one is selected.
    bool PickAskedColor();
    // Plans the next zig-zag over the cover; false when there is nothing to spray.
    bool PlanPass(bool wrap);
    // Press at from, move steadily to to, release.
    void Drag(engine::Vector2 from, engine::Vector2 to);
    void Dragging(float deltaSeconds);
    void TapOneOf(const engine::GameObject& panel);
    void Tap(engine::Vector2 at);
    void Spray(float deltaSeconds);
    void BeginStroke();
    // Waits between low and high seconds before the next look.
    void Pause(float low, float high);

    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 at);
    void LetGo();

    void LookAtShop();
    void LookAtLevelList();

    Sight sight;
    std::mt19937 random;
    Mode mode = Mode::Looking;
    float clock = 0.0f;
    float readyAt = 0.0f;
    std::string sceneName;
    bool shopSeen = false;  // the shop has been looked at during this hub visit
    int fruitlessScrolls = 0;  // list drags since a level to play was last in sight
    int bindings = 0;  // end popup answers given: even ones spring, odd ones sewing
    int clipPicks = 0;           // cover pictures tapped in the clip step on screen
    bool changesMind = false;    // this clip step: a second pick before confirming
    float answeredAt = -1.0f;  // when the shown end popup was answered; < 0 before
    int panels = 0;    // win panels seen: the way out turns with each
    int panelChoice = -1;  // this screen's way out, once its panel is seen

    bool fingerDown = false;
    engine::Vector2 commanded;  // the finger's position queued last tick (the game reads it this frame)
    engine::Vector2 previous;   // the one before, which made what the bot sees now

    bool planned = false;  // a plan exists for the current paint step
    StrokePlan plan;
    size_t point = 0;  // the stroke point being steered to
    int framesOnPoint = 0;

    bool rested = false;        // the hands-off wait after the last stencil pass is over
    float sheetReadyAt = -1.0f; // when the stencil sheet in play lies flat; < 0 before it came
    engine::Vector2 dragTo;

    std::optional<engine::Color> lastGlow;  // the lamp at the previous look
    int steadyLooks = 0;     // looks in a row the lamp has glowed green and unchanged
    int cutPhases = 0;       // choosers seen; every second one tries a locked page
    bool choosing = false;   // the chooser showed at the previous look
    bool triedLocked = false;
    float watchUntil = 0.0f;  // an ad asked for plays until then
    bool barTapped = false;  // the force bar of this play has had its tap
    int punches = 0;         // force bars tapped: odd ones wait for Perfect
    int holds = 0;           // holds begun: even ones lift as soon as the hint goes
    float heldFor = 0.0f;
    float hintGoneFor = -1.0f;  // seconds since the hold hint went; < 0 while it shows
};

}  // namespace bindery::autoplay
