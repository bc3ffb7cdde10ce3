/*
 * Passes a stencil's mask on to the brush that GameState currently holds, if any.
 */
#include "game/tools/stencil/StencilSpray.h"

#include "game/play/GameState.h"

namespace bindery {

void PaintThrough(engine::PaintMask* mask) {
    GameState* state = GameState::Instance();
    if (SprayApi* spray = state ? state->brush.Get() : nullptr) spray->PaintThrough(mask);
}

}  // namespace bindery
