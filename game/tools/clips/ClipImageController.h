#pragma once
// ClipImageController: the paper sheet that carries the chosen cover picture. It
// slides in rolled up from the left, unrolls over the cover, rolls up again and leaves
// to the right when the player picks another picture, and on the player's
// confirmation prints its picture onto the cover and goes away.
//
// The roll is the bend's offset along X: RolledUp (0) is wound tight, Flat (-11) lies
// flat; the sheet's mesh and bend are built so (content/prefabs/ClipSheet).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/geometry/Bend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/play/StampToolApis.h"

namespace bindery {

class ClipImageController : public engine::Behaviour<ClipImageController> {
public:
    using Callback = std::function<void()>;

    static constexpr float RolledUp = 0.0f;  // bend offset along X
    static constexpr float Flat = -11.0f;
    static constexpr float EnterX = -3.0f;   // world X the sheet slides in from
    static constexpr float LeaveX = 3.0f;    // and leaves to

    engine::Ref<engine::Bend> bend;
    engine::Ref<TestPaintApi> testPaint;  // prints the picture onto the cover
    engine::Ref<engine::Renderer> renderer;  // the sheet; its own material's main texture is the picture
    bool haveOld = false;                 // a picture has been rolled in
    float durationTransition = 0.5f;      // each half of a roll, seconds

    // The sheet shows this texture now.
    bool IsSameOld(const std::shared_ptr<engine::Texture>& texture);
    // The sheet shows the texture.
    ClipImageController& Init(std::shared_ptr<engine::Texture> texture);
    void OnChangeValue(float x);
    // From EnterX (Z = 0), rolled, to X = 0, then unrolled; onComplete once at the end.
    void RollDown(Callback onComplete = nullptr);
    // Rolled up where it lies, then off to LeaveX; onComplete once at the end.
    void RollUp(Callback onComplete = nullptr);
    // Prints the shown picture onto the cover and hides the sheet. When the level's
    // stencil replaces the cover's paint, the print goes on the unpainted cover.
    void Paint();

    void Refs(engine::RefVisitor& visit) override { visit(bend, testPaint, renderer); }

private:
    std::shared_ptr<engine::Texture> Shown();
    // A value tween of the roll from one offset to another over durationTransition.
    void Roll(float from, float to, Callback done);
};

}  // namespace bindery
