#pragma once
// Sewing the spine. While the finger is held the needle runs along one stitch path
// after the other (one stitch a second) and draws the thread behind it; from the second
// stitch on, a stitch is left just past 85 % and the needle jumps to the next. From 80 %
// of the run it goes on by itself; at the end every stitch is pulled tight in a wave
// (stitch i after i x 0.25 s), then the threads freeze and go with the notebook. A
// finger lifted after 80 % opens the sparkle offer once.
//
//   waiting (hint) -> sewing while held -> automatic from 80 % -> tightening -> finished
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/geometry/Spline.h"
#include "engine/geometry/SplineFollower.h"
#include "engine/render/Renderer.h"
#include "game/tools/binding/PointGenerator.h"

namespace bindery {

class NeedleController : public engine::Behaviour<NeedleController> {
public:
    static constexpr float AutoFrom = 0.8f;    // of the whole run
    static constexpr float JumpFrom = 0.85f;   // of a stitch, from the second on
    static constexpr float WaveStep = 0.25f;   // between the tightening of two stitches

    std::vector<engine::Ref<PointGenerator>> pointGenerators;  // in sewing order; at least one
    engine::Ref<engine::Spline> currentSpline;
    engine::Ref<engine::SplineFollower> follower;
    float current = 0.0f;  // stitches sewn: index plus the fraction of the next
    bool ani = false;
    engine::Ref<engine::Renderer> len;  // the thread hanging from the needle
    engine::Ref<engine::GameObject> tutorial;
    bool isShow = true;
    bool isDone = false;

    void Refs(engine::RefVisitor& visit) override { visit(pointGenerators, currentSpline, follower, len, tutorial); }

protected:
    // On first showing: the level's thread colour on every stitch and on the hanging thread.
    void Start() override;
    void Update() override;

private:
    void Advance();
    void Finish();
    // The win came before the run ended (the sparkle offer answered early): every
    // stitch is drawn and pulled tight at once and goes with the notebook as it rises.
    void FinishNow();

    bool finished = false;
};

}  // namespace bindery
