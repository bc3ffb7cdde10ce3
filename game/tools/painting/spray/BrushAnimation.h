#pragma once
// BrushAnimation: a brush model under the spray can. Its animator blends tilt poses by
// the floats "X" and "Y" (the direction the can moves in), and the spray tints the
// listed material of each of its two renderers with the chosen colour.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace bindery {

class BrushAnimation : public engine::Behaviour<BrushAnimation> {
public:
    // The animator's parameter ids, computed once for the class.
    static inline const int Y = engine::Animator::StringToHash("Y");
    static inline const int X = engine::Animator::StringToHash("X");

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Renderer> renderer;   // either may be absent
    engine::Ref<engine::Renderer> renderer2;
    int index = 0;   // material slot to tint in renderer
    int index2 = 0;  // and in renderer2

    void SetAnimation(float x, float y);
    // For authored event lists.
    void SetBool(std::string_view key, bool value);

    void Refs(engine::RefVisitor& visit) override { visit(animator, renderer, renderer2); }
};

}  // namespace bindery
