#pragma once
// Prints the main texture of a renderer's material onto the cover in one stamp: at the
// end of a texture-printing stencil, what was sprayed on the alternative cover layer
// goes onto the real one.
//
// When testPaint's decal replaces with its own texture (PaintBlend::ReplaceCustom),
// the printed texture is also what that mode reads, at each texel's own uv: a texture
// in the cover's uv layout then lands texel for texel wherever the stamp reaches.
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/play/StampToolApis.h"
#include "game/tools/painting/TestPaint.h"

namespace bindery {

class Fill : public engine::Behaviour<Fill, FillApi> {
public:
    engine::Ref<TestPaint> testPaint;
    engine::Ref<engine::Renderer> renderer;  // its material's main texture is printed

    void Paint() override;

    void Refs(engine::RefVisitor& visit) override { visit(testPaint, renderer); }
};

}  // namespace bindery
