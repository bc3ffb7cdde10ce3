#pragma once
// The cut phase's set: a paper trimmer on the desk (the machine's base, a cutter head
// whose round blade glows when it is ready, a clear ruler along the cut), a stack of
// sheets in a holder that turns each edge under the blade in turn, and the inner page
// chooser on the screen. Built under `root` (the level play's cut group, inactive).
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/tools/cutting/Blade.h"
#include "game/tools/cutting/CutStep.h"
#include "game/tools/pages/ListInner.h"

namespace bindery::content {

// What the bot knows these by.
inline constexpr const char* kBladeGlowName = "Blade Glow";
inline constexpr const char* kPageChooserName = "Inner Chooser";
inline constexpr const char* kPagesNextName = "Pages Next Button";

struct CutSet {
    engine::Ref<CutStep> step;
    engine::Ref<Blade> blade;
    engine::Ref<engine::GameObject> chooser;  // the chooser panel, hidden until the stack is ready
    engine::Ref<ListInner> list;
    engine::Ref<engine::Button> next;         // the chooser's Next, hidden until a first choice
};

CutSet BuildCutSet(engine::Scene& scene, engine::GameObject& root, engine::RectTransform& canvas);

}  // namespace bindery::content
