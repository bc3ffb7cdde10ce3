#include "game/play/notebook/TriggerBox.h"

#include "game/play/notebook/MatrixCollider.h"

namespace bindery {

void TriggerBox::Init(MatrixCollider& matrixCollider, engine::BoxCollider& collider) {
    matrix = &matrixCollider;
    box = &collider;
}

void TriggerBox::Awake() {
    if (matrix) matrix->Register(*this);
}

void TriggerBox::Trigger() {
    // A cell whose collider is already off has been counted; a sweep that still lists
    // it (it was collected before the switch) must not count it twice.
    if (!box || !box->Enabled()) return;
    box->SetEnabled(false);
    if (matrix) matrix->Add();
}

}  // namespace bindery
