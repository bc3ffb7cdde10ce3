#include "game/tools/stencil/StencilSpray.h"

#include "game/play/GameState.h"
#include "game/tools/painting/spray/Spray.h"

namespace bindery {

void PaintThrough(engine::PaintMask* mask) {
    GameState* state = GameState::Instance();
    auto* spray = state ? dynamic_cast<Spray*>(state->brush.Get()) : nullptr;
    if (!spray) return;
    spray->sphere.mask = mask;
    spray->decal.mask = mask;
}

}  // namespace bindery
