/*
 * Replaces the notebook, the spray tools and the stencil with recorders that a test can read and
 * steer. Each fake implements one of the game's interfaces, writes down what it was asked in
 * public fields, and answers from values the test sets beforehand. The notebook answers its timed
 * calls through delayed tweens, so their callbacks run as the test lets time pass. The stencil
 * keeps its hide callback until FinishHide, which leaves the test to decide when a step may end.
 */
#pragma once
// Stand-ins for the notebook and the step tools, recording what level play asks of
// them. The notebook's poses and measurement take their real durations (tweens), so
// the timing of a play is what a player would see.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "game/play/BrushRewardApi.h"
#include "game/play/NoteBookApi.h"
#include "game/play/SprayApi.h"
#include "game/play/SprayListApi.h"
#include "game/play/StencilApi.h"

namespace bindery::test {

// InitState, GetResult and ShowSuccess finish after their set seconds; the other methods act at
// once. Change a duration before the call, since it is read when the tween is made.
class FakeNoteBook : public engine::Behaviour<FakeNoteBook, NoteBookApi> {
public:
    float entrySeconds = 1.5f;  // the entry without the cut
    float measureSeconds = 1.0f;
    float successSeconds = 0.5f;
    float coverage = 0.0f;  // what GetResult reports
    engine::Color counted;
    std::vector<std::string> calls;  // "InitState", "Init", "GetResult", "ShowSuccess", "Active"
    engine::Event<float> col;        // the cover grid

    void InitState(Callback onComplete) override {
        calls.push_back("InitState");
        engine::Tweens::DelayedCall(entrySeconds, std::move(onComplete));
    }
    void Init(const engine::Color& color) override {
        calls.push_back("Init");
        counted = color;
    }
    void GetResult(std::function<void(float)> onComplete) override {
        calls.push_back("GetResult");
        // The coverage is copied when the call is made, so changing the field during the
        // measurement doesn't alter the result.
        engine::Tweens::DelayedCall(measureSeconds, [onComplete, value = coverage] { onComplete(value); });
    }
    std::shared_ptr<engine::Texture> GetImage() override {
        // Each call makes a new texture, so no two callers share one.
        auto cover = std::make_shared<engine::Texture>(256, 256);
        cover->SetPixel(0, 0, engine::Color::red);
        return cover;
    }
    void ShowSuccess(Callback action) override {
        calls.push_back("ShowSuccess");
        engine::Tweens::DelayedCall(successSeconds, std::move(action));
    }
    void Active(bool paint, bool notPaint) override {
        // Each flag becomes one digit, paint first: Active(false, true) is recorded as "Active
        // 01".
        calls.push_back(std::string("Active ") + (paint ? "1" : "0") + (notPaint ? "1" : "0"));
    }
    // Returning the field by reference means that a test invoking col reaches the listeners that
    // level play added.
    engine::Event<float>& CoverChanged() override { return col; }
};

class FakeSprayList : public engine::Behaviour<FakeSprayList, SprayListApi> {
public:
    std::vector<std::string> calls;  // "Clear", "Init"
    std::shared_ptr<const ColorTable> shown;

    void Clear() override { calls.push_back("Clear"); }
    void Init(std::shared_ptr<const ColorTable> table) override {
        calls.push_back("Init");
        shown = std::move(table);
    }
};

// Only the decal texture is kept, for the stencil test to compare; the other calls have no effect.
class FakeSpray : public engine::Behaviour<FakeSpray, SprayApi> {
public:
    std::shared_ptr<engine::Texture> decal;

    void ChangeTime(float) override {}
    void ResetDefaultPos() override {}
    void InitDecal(std::shared_ptr<engine::Texture> texture) override { decal = std::move(texture); }
    void PaintThrough(engine::PaintMask*) override {}
};

class FakeBrushReward : public engine::Behaviour<FakeBrushReward, BrushRewardApi> {
public:
    int tries = 0;

    // Counts the request and answers that nothing is shown.
    void GetTry(bool& isShow) override {
        ++tries;
        isShow = false;
    }
};

// A stencil of `subSteps` sheets; Hide waits until the test calls FinishHide.
class FakeStencil : public engine::Behaviour<FakeStencil, StencilApi> {
public:
    engine::Color sheetColor = engine::Color::blue;
    int subSteps = 2;
    int current = -1;  // the sheet being painted
    float percent = 0.0f;
    std::function<void(float)> onChange;
    std::function<void()> onHidden;
    int hideCalls = 0;
    engine::Ref<engine::GameObject> firstStep;  // holds the sheet's paint mask

    // With two sheets this is false at -1 and 0, and true from 1 on, when the last sheet is being
    // painted.
    bool IsMax() const override { return current >= subSteps - 1; }
    // Moves on one sheet and replaces the callback; there is no upper bound, and percent keeps its
    // value until ResetPercent.
    void Next(std::function<void(float)> report) override {
        ++current;
        onChange = std::move(report);
    }
    float GetPercent() const override { return percent; }
    void ResetPercent() override { percent = 0.0f; }
    void OpenMode() override {}
    void ChangeOpenProgress(float) override {}
    // Unlike Hide, dragging completes within the call, so the callback must not be empty.
    void DragPaper(std::function<void()> onComplete) override { onComplete(); }
    engine::Color GetColorRequire() const override { return sheetColor; }
    // Only the latest callback is kept: a second Hide before FinishHide would drop the first one.
    void Hide(std::function<void()> onComplete) override {
        ++hideCalls;
        onHidden = std::move(onComplete);
    }
    engine::GameObject* FirstStepObject() const override { return firstStep.Get(); }

    void FinishHide() {
        // The callback is moved to a local first, so it may call Hide again and leave a new
        // callback in onHidden. Without a Hide before it, FinishHide does nothing.
        auto done = std::move(onHidden);
        if (done) done();
    }

    // The reference to the sheet has to be handed to the visitor; the printing stencil test
    // expects a copy's firstStep to be the copy's own sheet.
    void Refs(engine::RefVisitor& visit) override { visit(firstStep); }
};

}  // namespace bindery::test
