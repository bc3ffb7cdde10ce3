#pragma once
// FillDecal: the transfer sheet of a stencil step with a decal picture (level play
// reaches it as its TransferSheetApi). Bent by a bend modifier, it peels off the
// cover to uncover the decal printed under it: Init opens it to OpenPercent, then the
// player's press peels it the rest of the way. The peel moves the bend's gizmo along
// x from min (peel 0) to max (peel 1).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/geometry/Bend.h"
#include "game/play/TransferSheetApi.h"

namespace bindery {

class FillDecal : public engine::Behaviour<FillDecal, TransferSheetApi> {
public:
    static constexpr float OpenPercent = 0.3f;  // how far Init opens the sheet
    static constexpr float Duration = 0.5f;     // of the opening, and of the peel

    engine::Ref<engine::Bend> bend;
    std::function<void()> onComplete;  // when the peel has finished
    float min = 0.0f;                  // gizmo x at peel 0
    float max = 0.0f;                  // gizmo x at peel 1
    float percent = 0.0f;              // the peel now, 0..1
    bool canDrag = false;              // the sheet waits for the player's press

    // Opens the sheet; a press after that peels it, then action runs.
    void Init(std::function<void()> action) override;

    void Refs(engine::RefVisitor& visit) override { visit(bend); }

protected:
    void Update() override;

private:
    void SetPercent(float value);
    // A tween of the peel from `from` to `to` over Duration, in the default ease.
    void PeelTo(float from, float to, std::function<void()> done);
};

}  // namespace bindery
