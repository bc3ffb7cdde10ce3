#pragma once
// The notebook prefab of the gameplay scene, built hidden (level play shows it):
//   Notebook            NoteBookController (bindPos, durationToBind)
//     Pages             the block of paper under the cover
//     Cover             paint: rounded box, top face +Y, one unwrap of all faces; a
//                       1024² paintable texture starting white, shown through PaintUpload;
//                       mesh collider on the "Paint" layer
//     Cover Print       notPaint: the same cover, hidden, on the "NotPaint" layer
//     Cover Grid        MatrixCollider, 10 x 14 cells over the top face ("Box" layer)
//     Cover Stamp       TestPaint above the cover: pictures laid onto it (level play's testPaint)
//     Cover Fill        Fill with its own TestPaint: prints Cover Print onto Cover, uv for uv
// The controller's fill image (the coverage bar) belongs to the scene's UI: set
// NoteBookController::fill there.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/play/notebook/NoteBookController.h"
#include "game/tools/painting/Fill.h"
#include "game/tools/painting/TestPaint.h"

namespace bindery::content {

inline constexpr const char* PaintLayer = "Paint";        // the paintable cover
inline constexpr const char* NotPaintLayer = "NotPaint";  // the cover a replacement texture is sprayed on

struct NotebookParts {
    NoteBookController* controller = nullptr;
    TestPaint* stamp = nullptr;  // Cover Stamp
    Fill* fill = nullptr;        // Cover Fill
    engine::GameObject* pages = nullptr;  // Pages
};

NotebookParts BuildNotebook(engine::Scene& scene, engine::Ref<engine::Transform> parent = {});

// The part of the cover's painted texture (and so of a finished book's picture) that
// shows on its top: the book on a hub shelf shows just that.
engine::Rect CoverTopUv();

}  // namespace bindery::content
