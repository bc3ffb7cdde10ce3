#pragma once
// CutStep: strings the cut phase together around the blade. When every edge is cut
// the cutter and the machine leave, the sheets settle into a neat stack and the
// camera zooms onto it (onZoom: the inner page chooser shows). Each choice of an inner
// page shuffles the stack while the sheets take the new page. Next sends the cutting
// set away, swings the camera to the painting pose (onEnd: the first step begins) and
// switches the set off a second later.
//
// The sheets are the children of `paper` and share one material, so one texture
// change reaches them all. With n sheets, child i has stack rank b = n - 1 - i: child 0
// is the top sheet, the last child lies at `pos`.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "game/core/camera/CameraPreset.h"

namespace bindery {

class CutStep : public engine::Behaviour<CutStep> {
public:
    static constexpr float StepSeconds = 0.01f;   // between neighbouring sheets
    static constexpr float MoveSeconds = 0.25f;   // one sheet's move
    static constexpr float SpreadY = 0.03f;       // sheet spacing while shuffled

    engine::Ref<engine::Transform> paper;    // the stack
    engine::Ref<engine::Transform> blade;    // child 0 spins away, child 1 hides
    engine::Ref<engine::Transform> machine;
    engine::Vector3 pos;                     // local position of the bottom sheet
    float spaceY = 0.012f;
    engine::Event<> onZoom;
    engine::Vector3 endPos;                  // world position the set leaves to
    engine::Event<> onEnd;
    std::shared_ptr<const CameraPreset> zoomToPaper;
    std::shared_ptr<const CameraPreset> switchToPaint;

    void HideCut();
    void SortPaper(float delay);
    // onChange and onComplete may be empty.
    void SortAnimation(std::shared_ptr<engine::Texture> texture, std::function<void()> onChange,
                       std::function<void()> onComplete);
    // The same, with the sheets' picture asked for only when they turn to show it (a
    // page decoded meanwhile).
    void SortAnimation(std::function<std::shared_ptr<engine::Texture>()> texture, std::function<void()> onChange,
                       std::function<void()> onComplete);
    void Next();

    void Refs(engine::RefVisitor& visit) override { visit(paper, blade, machine); }

protected:
    void OnDisable() override;  // the shared sheet material lets go of the page

private:
    engine::Vector3 Stacked(int rank, float spacing) const;
};

}  // namespace bindery
