#pragma once
// The sticker step's prefabs and the transfer sheet of stencil steps with a decal.
//
// BuildStickerList (on the scene's canvas, full-screen rect at the reference size):
//   Unselect Panel      clear, full screen: a tap off every sticker calls
//                       ListDecal::UnSelect; shown exactly while the list is
//   Sticker Layer       full screen; placed stickers live here, over the cover
//     Sticker           the sticker template (inactive Decal), centred
//   Sticker List        ListDecal, inactive (the sticker step's start hook shows it);
//                       a card at the bottom scrolling sideways, the "Decal Table" set
//     Viewport/Content  the items, in a row
//       Sticker Item    the item template (inactive ItemDecal)
// The unselect panel takes every press that reaches it: build the list before the
// controls the sticker step must still reach (the next button) so those draw over it.
//
// BuildTransferSheet: a sheet the size of the cover lying flat, facing up, with its
// own material; its bend (about Z) peels it from the right-hand edge to the left and
// folds it back over itself and off the cover.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/tools/stickers/FillDecal.h"
#include "game/tools/stickers/ListDecal.h"

namespace bindery::content {

struct StickerTemplates {
    engine::Ref<engine::GameObject> item;     // inactive, under the list's content
    engine::Ref<engine::GameObject> sticker;  // inactive, under the sticker layer
};

// The two templates: the sticker beside where its copies go, the item (which clones
// that sticker) under the list's content.
StickerTemplates BuildStickerTemplates(engine::Scene& scene, engine::RectTransform& stickerLayer,
                                       engine::RectTransform& listContent);

struct StickerList {
    engine::Ref<ListDecal> list;                // level play's sticker step: show it, Bind it
    engine::Ref<engine::GameObject> layer;      // where placed stickers are
    engine::Ref<engine::GameObject> unselectPanel;
    StickerTemplates templates;
};

StickerList BuildStickerList(engine::Scene& scene, engine::RectTransform& canvas);

// parent: where the sheet lies on the cover (the notebook's root); hidden until level
// play shows it as its fillPrefabs.
FillDecal& BuildTransferSheet(engine::Scene& scene, engine::Ref<engine::Transform> parent);

}  // namespace bindery::content
