#pragma once
// A coverage grid: small trigger boxes (TriggerBox cells) laid over a paintable surface.
// Every cell the spray passes through counts once, and the grid reports the fraction
// of its cells hit so far. It only counts up; a new level play loads a new scene.
//
// The cells lie in the grid's local XY plane: cell (x, y) sits at
// ((x, y, 0) - (size.x / 2, size.y / 2, 0)) * ratio, so content turns and places the
// grid object over the surface it measures.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/play/notebook/TriggerBox.h"

namespace bindery {

class MatrixCollider : public engine::Behaviour<MatrixCollider> {
public:
    static constexpr const char* BoxLayer = "Box";  // the layer of every cell

    engine::Vector2 size;     // columns (x) and rows (y)
    engine::Vector3 boxSize;  // each cell's box
    float ratio = 0.0f;       // local units per cell
    std::vector<engine::Ref<TriggerBox>> triggerBoxes;  // in the order they registered
    int totalTriggered = 0;
    bool showPreview = false;
    // Authoring settings of the editor preview; the game never reads them.
    bool showDemo = false;
    float demoRatio = 0.005f;
    engine::Vector3 demoOffset{-0.8f, 0.6f, -1.31f};
    int demoStep = 22;
    int customRange = 22;
    int range = 14;
    // The covered fraction, after every new hit.
    engine::Event<float> onChangeValue;

    // A cell joins the grid; a cell already listed is not added again (a copied grid
    // lists its copied cells before they wake).
    void Register(TriggerBox& triggerBox);
    // One more cell hit.
    void Add();
    // The fraction of registered cells hit; 0 without cells.
    float Covered() const;

    // Authoring: rebuilds the cells as children named "Box" on the "Box" layer, columns
    // in the outer loop.
    void Generator();
    // Authoring: removes every child object at once (they stop counting now and are
    // destroyed at the end of the frame), with the cells' count.
    void Clear();
    // Authoring preview of a stencil sheet: shows the sheet's paint texture on its
    // preview object. Only for a grid inside a stencil.
    void ShowDemo();

    void Refs(engine::RefVisitor& visit) override { visit(triggerBoxes); }
};

}  // namespace bindery
