#pragma once
// The bot behind --autoplay (see Autoplay.h). It looks, then acts, then waits a
// person's reaction time before it looks again:
//   hub       taps the first level button not marked done (all done: the one after
//             the level it played last)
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
//   end popup spring, then sewing the next time, and so on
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

    AutoplayBot(std::uint32_t seed, Landmarks landmarks);
    // Once a frame, after the frame's input has been read; queues the next frame's.
    void Tick(float deltaSeconds);

private:
    enum class Mode { Looking, Tapping, Spraying, Dragging };

    void Look();
    void LookAtLevel(GameState& game);
    void LookAtHub();
    // True when the win panel is on the screen (and answered).
    bool LookAtWinPanel();
    void LookAtStickers(GameState& game, bool nextShown);
    void LookAtStencil();
    // The cut phase, while it shows: true when it took the look.
    bool LookAtCut();
    void LookAtPages();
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

    Sight sight;
    std::mt19937 random;
    Mode mode = Mode::Looking;
    float clock = 0.0f;
    float readyAt = 0.0f;
    std::string sceneName;
    int lastLevel = 0;
    int bindings = 0;  // end popup answers given: even ones spring, odd ones sewing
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
};

}  // namespace bindery::autoplay
