#pragma once
// Lines up the active children of its rect in sibling order, in a row or a column,
// so that code can clone items under a parent (palette buttons, progress icons)
// without placing them. Children keep their own size along the line; across it they
// are aligned, or stretched with controlChildCrossSize. With fitContent the group's
// own rect grows or shrinks along the line to hold them (a scroll view's content).
// Canvases arrange their groups, parents first, before each layout pass.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class LayoutGroup : public Behaviour<LayoutGroup> {
public:
    enum class Axis { Horizontal, Vertical };
    // Start is left for a row's line and top for a column's; across, Start is the
    // top of a row and the left of a column.
    enum class Align { Start, Center, End };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Axis axis = Axis::Horizontal;
    float spacing = 0.0f;
    Padding padding;
    Align alongAlignment = Align::Start;
    Align acrossAlignment = Align::Center;
    bool controlChildCrossSize = false;
    bool fitContent = false;

    void Arrange();

    // The groups that are on, in the order they came on: canvases arrange theirs
    // without walking their whole tree each frame.
    static const std::vector<LayoutGroup*>& OnGroups();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
