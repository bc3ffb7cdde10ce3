#pragma once
// What level play asks of the notebook being crafted. The notebook component
// (NoteBookController) implements it; level play holds it as a handle, so it never
// needs the notebook's painting and coverage machinery to build or to be tested.
//
// Every callback runs once, on the main thread, unless the notebook is destroyed
// first (then never).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {
class Texture;
}

namespace bindery {

class NoteBookApi : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Shows the notebook and plays its entry pose; onComplete when it has settled.
    virtual void InitState(Callback onComplete) = 0;
    // The colour whose coverage of the cover is measured.
    virtual void Init(const engine::Color& color) = 0;
    // About 1 s later: matching texels / 64000, nominally 0..1, not clamped.
    virtual void GetResult(std::function<void(float)> onComplete) = 0;
    // The painted cover, 256 x 256.
    virtual std::shared_ptr<engine::Texture> GetImage() = 0;
    // Plays the success pose; action when it ends.
    virtual void ShowSuccess(Callback action) = 0;
    // Shows the paintable cover layer and the alternative (texture-printing) one.
    virtual void Active(bool paint, bool notPaint) = 0;
    // The cover grid's covered fraction, after every new cell hit (its onChangeValue).
    virtual engine::Event<float>& CoverChanged() = 0;
};

}  // namespace bindery
