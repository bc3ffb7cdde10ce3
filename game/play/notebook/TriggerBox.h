#pragma once
// One cell of a coverage grid (MatrixCollider): a trigger box that counts once. The
// spray's sweep calls Trigger on every cell it touches; the first call counts the cell
// and switches its collider off, so later sweeps pass through it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace bindery {

class MatrixCollider;

class TriggerBox : public engine::Behaviour<TriggerBox> {
public:
    engine::Ref<MatrixCollider> matrix;
    engine::Ref<engine::BoxCollider> box;

    void Init(MatrixCollider& matrixCollider, engine::BoxCollider& collider);
    // Counts this cell on its grid and turns its collider off.
    void Trigger();

    void Refs(engine::RefVisitor& visit) override { visit(matrix, box); }

protected:
    // The cell joins its grid the first time it is active.
    void Awake() override;
};

}  // namespace bindery
