#pragma once
// The palette row at the bottom of the gameplay screen (one spray-can button per
// colour, made by SprayList from its template), the photo booth that pictures the can
// in each colour for the buttons, and the brush offer panel.
#include <vector>

#include "content/prefabs/SprayCan.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/capture/TakeImage.h"
#include "game/tools/painting/spray/BrushReward.h"
#include "game/tools/painting/spray/ItemSpray.h"
#include "game/tools/painting/spray/SprayList.h"

namespace bindery::content {

struct Palette {
    engine::Ref<SprayList> sprayList;              // on the row; level play's sprayList
    engine::Ref<engine::GameObject> row;           // shown and hidden by level play
    engine::Ref<ItemSpray> item;                   // the inactive button template
    engine::Ref<TakeImage> booth;                  // the palette's own capture (not Instance)
};

// canvas: a full-screen rect of the scene's canvas at the reference size. The buttons
// colour `can`'s spray.
Palette BuildPalette(engine::Scene& scene, engine::Ref<engine::Transform> canvas, const SprayCan& can);

struct BrushOffer {
    engine::Ref<BrushReward> brushReward;  // level play's brushReward; the panel's object
    engine::Ref<engine::Button> claim;     // watch an ad for the brush
    engine::Ref<engine::Button> close;     // no thanks
};

// The offer panel (inactive until an offer) over the canvas. The offered model shows
// in front of the main camera, between the title and the buttons; hiddenWhileShown
// are the objects the panel hides while it is up (the palette row, the can...).
BrushOffer BuildBrushOffer(engine::Scene& scene, engine::Ref<engine::Transform> canvas, const SprayCan& can,
                           std::vector<engine::Ref<engine::GameObject>> brushTemplates,
                           std::vector<engine::Ref<engine::GameObject>> hiddenWhileShown);

}  // namespace bindery::content
