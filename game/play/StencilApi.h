#pragma once
// What level play asks of the stencil of a Stencil step (Stencil). The step's template
// (Templates.h) carries a component implementing it; level play instantiates the
// template when the step starts and talks to the copy through this.
//
// Callbacks run on the main thread.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/levels/ColorTable.h"

namespace engine {
class Texture;
}

namespace bindery {

class StencilApi : public engine::Component {
public:
    // The design's data.
    std::shared_ptr<engine::Texture> decal;           // transfer sheet picture, or none
    std::shared_ptr<engine::Texture> replaceTexture;  // printed instead of a colour, or none
    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // toothbrush splatter, or none
    std::shared_ptr<const ColorTable> colorTable;     // palette of a colour stencil

    // The current sub-step is the last one.
    virtual bool IsMax() const = 0;
    // Moves to the next sub-step; onChange gets its covered fraction (0..1) whenever
    // it changes.
    virtual void Next(std::function<void(float)> onChange) = 0;
    // Overall progress for the fill bar, and its reset for a new sub-step.
    virtual float GetPercent() const = 0;
    virtual void ResetPercent() = 0;
    // Puts the current sheet into its lift animation, then sets how far it is lifted.
    virtual void OpenMode() = 0;
    virtual void ChangeOpenProgress(float amount) = 0;
    // Pulls the sheet off; onComplete once it is gone.
    virtual void DragPaper(std::function<void()> onComplete) = 0;
    // The colour the current sheet asks for.
    virtual engine::Color GetColorRequire() const = 0;
    // Removes the stencil; onComplete once.
    virtual void Hide(std::function<void()> onComplete) = 0;
    // The first sub-step's object, which holds the painting mask; nullptr without steps.
    virtual engine::GameObject* FirstStepObject() const = 0;
};

}  // namespace bindery
