#pragma once
// The screen of a level play, over the desk:
//   Replay Button        top left: takes the play back and loads the level again
//   Progress             top centre: one icon per step (items copied from the hidden
//                        template "Step"), a tick on each finished one
//   Order Badge          top right: Require, with the level's preview picture, a
//                        notebook and a chip tinted with the colour asked for (in a
//                        sticker step, a row of the stickers asked for instead), a
//                        tick, and the happy and angry emoji bursts
//   Coverage             under the progress: the cover's coverage bar (and the stencil's),
//                        with the painting hint under it; shown while painting
//   Next Button          bottom centre, big and round: hidden until the step may end
//   Lift Timer           the spray's radial timer, hidden until it runs
// and, built separately so it draws above the palette, the sparkle offer. The scene
// wires what the controls do.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/Progress.h"
#include "game/play/Require.h"

namespace bindery::content {

// The badge's chip of the colour asked for: a player's (and the autoplay bot's) cue.
inline constexpr const char* kSwatchName = "Colour Swatch";
// The badge's row of the stickers asked for: one picture each, named after the
// sticker's resource path ("Stickers/heart"), in the order the level asks for them.
inline constexpr const char* kAskedStickersName = "Stickers Asked";

struct PlayHud {
    engine::Ref<Progress> progress;
    engine::Ref<Require> require;
    engine::Ref<engine::Image> swatch;        // kSwatchName: tint it with the colour asked for
    engine::Ref<engine::Image> notebook;      // the badge's notebook: tinted likewise
    engine::Ref<engine::GameObject> chip;     // the swatch with its ring
    engine::Ref<engine::RectTransform> askedStickers;  // kAskedStickersName, empty and hidden
    engine::Ref<engine::GameObject> coverage; // the coverage bar group
    engine::Ref<engine::Image> coverageFill;  // the notebook controller's fill
    engine::Ref<engine::Image> stencilFill;   // the stencil's coverage, hidden until a stencil step
    engine::Ref<engine::GameObject> hint;     // "Spray the cover!"
    engine::Ref<engine::GameObject> next;     // the next button's object, built hidden
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> replay;       // carries Replay
    engine::Ref<engine::Image> liftTimer;     // radial fill; its parent is what shows
    engine::Ref<engine::GameObject> handHint; // the stencil step's idle hint, hidden
};

// canvas: a full-screen rect of the scene's canvas at the reference size. camera: the
// main camera's transform, which carries the emoji bursts so they rise beside the
// badge wherever the camera goes.
PlayHud BuildPlayHud(engine::Scene& scene, engine::RectTransform& canvas, engine::Ref<engine::Transform> camera);

// Shows one picture per sticker (resource paths) on the badge in place of the colour
// chip; with none, the chip comes back.
void ShowAskedStickers(const PlayHud& hud, const std::vector<std::string>& stickers);

struct SparkOffer {
    engine::Ref<engine::GameObject> root;  // hidden; its first child is the caption
    engine::Ref<engine::Button> sparkle;   // "Sparkle!"
    engine::Ref<engine::Button> noThanks;  // "No thanks"
};

SparkOffer BuildSparkOffer(engine::Scene& scene, engine::RectTransform& canvas);

}  // namespace bindery::content
