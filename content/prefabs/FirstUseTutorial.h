#pragma once
// The first time a player meets a tool (the spray, the stickers, a stencil, the cover
// pictures) a hint says
// what to do and a cartoon hand follows their finger; the hint steps aside while the
// screen is touched. Once that step is finished the tool is known for good (a saved
// flag per tool) and the tutorial never shows for it again. For the spray a dashed line
// also sweeps across the cover and fades, showing the stroke.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bindery::content {

enum class Tool { Spray, Stickers, Stencil, Clip };

struct FirstUseTutorial {
    engine::Ref<engine::GameObject> root;         // hidden; carries Tutorials
    engine::Ref<engine::Text> text;               // the hint's words
    engine::Ref<engine::GameObject> strokeGuide;  // the spray's dashed line over the cover, hidden

    // Shows the tool's tutorial when the player has not finished a step with it yet;
    // whether it shows.
    bool Show(Tool tool) const;
    // The step with the tool is finished: known for good; the tutorial goes away.
    void Finish(Tool tool) const;
};

// The hint and hand on `canvas` (over the HUD), the stroke guide on the cover under `book`.
FirstUseTutorial BuildFirstUseTutorial(engine::Scene& scene, engine::RectTransform& canvas,
                                       engine::Ref<engine::Transform> book);

}  // namespace bindery::content
