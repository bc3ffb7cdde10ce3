#pragma once
// The clip step's prefabs: the cover picture chooser on the scene's canvas and the
// rolling sheet over the cover.
//
// BuildClipChooser:
//   Clip List           ListClip, inactive (the clip step's start hook shows it): a card
//                       at the bottom scrolling sideways, one thumbnail per picture
//     Viewport/Content  the thumbnails, in a row
//       Clip Item       the thumbnail template (inactive ItemClip): picture, frame
//     Page Curl         CurlEf: the card's top-right corner turned over, breathing
//   Clip Sheet          ClipImageController on a world-space sheet 1.4 x 2 over the
//                       cover, inactive until the list shows it; bent about Z so that
//                       offset 0 winds it into a roll at its left edge and -11 lays it flat
//   Clip Stamp          TestPaint above the cover's centre (under the notebook), on both
//                       cover layers: whichever one shows takes the print
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/tools/clips/ClipImageController.h"
#include "game/tools/clips/CurlEf.h"
#include "game/tools/clips/ListClip.h"

namespace bindery::content {

struct ClipChooser {
    engine::Ref<ListClip> list;
    engine::Ref<ClipImageController> sheet;
    engine::Ref<CurlEf> curl;
};

// book: the notebook's root, which the stamp rides on.
ClipChooser BuildClipChooser(engine::Scene& scene, engine::RectTransform& canvas, engine::Ref<engine::Transform> book);

// A page-curl picture at a corner of `page` (a UI rect), turned inwards, its corner
// drawn on a gentle endless loop. size: how far the corner travels, reference units.
CurlEf& BuildPageCurl(engine::Scene& scene, engine::RectTransform& page, const engine::Color& paper, float size);

}  // namespace bindery::content
