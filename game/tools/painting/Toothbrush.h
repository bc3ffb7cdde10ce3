#pragma once
// The splatter finish of a stencil step: the toothbrush flicks its bristles over the
// cover once per splatter shape, and each flick prints its shape through testPaint.
// Between flicks it moves to a random spot near the centre; after the last it leaves
// to the right and switches itself off. Flicks need no touch: each starts as soon as
// the brush is ready, unless a touch is using the UI.
//
//   inactive -> Init: to the centre -> ready -> flick -> to a random spot -> ready ...
//            -> last flick: onComplete at once, leaving to x = 5 -> inactive
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "game/play/StampToolApis.h"
#include "game/tools/painting/TestPaint.h"

namespace bindery {

class Toothbrush : public engine::Behaviour<Toothbrush, ToothbrushApi> {
public:
    using Callback = std::function<void()>;

    static constexpr float MoveSeconds = 1.0f;
    static constexpr float SpotRange = 0.4f;   // random spots within ±this of the centre
    static constexpr float LeaveX = 5.0f;
    static constexpr float FadeSeconds = 0.25f;  // the splatter shape fading in before it prints

    engine::Ref<engine::Transform> rot;         // the pivot that tilts for a flick
    bool canClick = false;                      // ready for the next flick
    engine::Ref<engine::Renderer> spriteRenderer;  // shows the shape briefly before it prints
    engine::Ref<TestPaint> testPaint;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // one shape per flick, in order
    Callback onComplete;                        // after the last flick
    int currentStep = 0;                        // the next shape; Init does not reset it

    // Switches the brush on and sends it to the centre; it is ready when it gets there.
    // sr must hold at least one shape.
    void Init(std::vector<std::shared_ptr<engine::Sprite>> sr, Callback complete) override;
    // Logs "move to pos: (x, y, z)" and moves to (pos.x, current y, pos.z) in 1 s with
    // the default ease; then complete, when given.
    void MoveToPaintPos(const engine::Vector3& pos, Callback complete = {});
    // One flick printing sprite; complete when the brush is back in its pose.
    void MakeColor(std::shared_ptr<engine::Sprite> sprite, Callback complete);

    void Refs(engine::RefVisitor& visit) override { visit(rot, spriteRenderer, testPaint); }

protected:
    void Update() override;

private:
    // The shape fades in on spriteRenderer, then prints and hides.
    void ShowSplatter(std::shared_ptr<engine::Sprite> sprite);
    void FlickDone();
};

}  // namespace bindery
