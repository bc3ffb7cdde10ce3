#pragma once
// A level whose first step is the "Stencil/Star" stencil, played through the pointer:
// the world reads queued pointer events every frame, as the app does. The stand-ins
// record what the stencil step asks of the stencil, the can and the finishing tools.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "engine/input/Input.h"
#include "engine/paint/PaintMask.h"
#include "engine/ui/Button.h"
#include "game/play/StampToolApis.h"
#include "game/play/TransferSheetApi.h"

namespace bindery::test {

class RecordingSpray : public engine::Behaviour<RecordingSpray, SprayApi> {
public:
    std::vector<float> times;  // every ChangeTime
    int resets = 0;

    void ChangeTime(float t) override { times.push_back(t); }
    void ResetDefaultPos() override { ++resets; }
    void InitDecal(std::shared_ptr<engine::Texture>) override {}
    void PaintThrough(engine::PaintMask*) override {}
};

// Sheets that report what level play did with them. DragPaper completes at once.
class RecordingStencil : public engine::Behaviour<RecordingStencil, StencilApi> {
public:
    int sheets = 1;
    int current = -1;
    std::function<void(float)> report;  // the current sheet's coverage listener
    std::vector<std::string> calls;     // "Next", "OpenMode", "DragPaper"
    std::vector<float> openProgress;    // every ChangeOpenProgress
    engine::Ref<engine::GameObject> firstStep;

    bool IsMax() const override { return current >= sheets - 1; }
    void Next(std::function<void(float)> onChange) override {
        ++current;
        report = std::move(onChange);
        calls.push_back("Next");
    }
    float GetPercent() const override { return 0.0f; }
    void ResetPercent() override {}
    void OpenMode() override { calls.push_back("OpenMode"); }
    void ChangeOpenProgress(float amount) override { openProgress.push_back(amount); }
    void DragPaper(std::function<void()> onComplete) override {
        calls.push_back("DragPaper");
        if (onComplete) onComplete();
    }
    std::vector<engine::Color> colours;  // per sheet; blue for every sheet without one
    engine::Color GetColorRequire() const override {
        return current >= 0 && current < static_cast<int>(colours.size()) ? colours[size_t(current)] : engine::Color::blue;
    }
    void Hide(std::function<void()> onComplete) override {
        calls.push_back("Hide");
        if (onComplete) onComplete();
    }
    engine::GameObject* FirstStepObject() const override { return firstStep.Get(); }

    void Refs(engine::RefVisitor& visit) override { visit(firstStep); }
};

class RecordingToothbrush : public engine::Behaviour<RecordingToothbrush, ToothbrushApi> {
public:
    std::vector<std::shared_ptr<engine::Sprite>> given;
    std::function<void()> done;

    void Init(std::vector<std::shared_ptr<engine::Sprite>> sprites, std::function<void()> onComplete) override {
        given = std::move(sprites);
        done = std::move(onComplete);
    }
};

class RecordingStamp : public engine::Behaviour<RecordingStamp, TestPaintApi> {
public:
    std::vector<std::shared_ptr<engine::Texture>> printed;
    void Paint(std::shared_ptr<engine::Texture> texture, bool) override { printed.push_back(std::move(texture)); }
};

class RecordingFill : public engine::Behaviour<RecordingFill, FillApi> {
public:
    int prints = 0;
    void Paint() override { ++prints; }
};

class RecordingTransferSheet : public engine::Behaviour<RecordingTransferSheet, TransferSheetApi> {
public:
    std::function<void()> peeled;  // set by Init; the test peels by calling it
    void Init(std::function<void()> onComplete) override { peeled = std::move(onComplete); }
};

// What the design carries, beyond its sheets.
struct StarDesign {
    int sheets = 1;
    std::vector<engine::Color> colours;
    std::shared_ptr<engine::Texture> decal;
    std::shared_ptr<engine::Texture> replaceTexture;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::shared_ptr<const ColorTable> colorTable;
};

class StencilPlayFixture : public PlayFixture {
protected:
    StencilPlayFixture() {
        engine::Input::Reset();
        world->AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(kFrame); });
    }
    ~StencilPlayFixture() override { engine::Input::Reset(); }

    static void RegisterStar(const StarDesign& design) {
        Templates::Register("Stencil/Star", [design](engine::GameObject& root) {
            auto& stencil = root.AddComponent<RecordingStencil>();
            stencil.sheets = design.sheets;
            stencil.colours = design.colours;
            stencil.decal = design.decal;
            stencil.replaceTexture = design.replaceTexture;
            stencil.sprites = design.sprites;
            stencil.colorTable = design.colorTable;
            engine::GameObject& sheet =
                engine::CreateGameObject("Sheet 1", engine::Ref<engine::Transform>(root.transform()));
            sheet.AddComponent<engine::PaintMask>();
            stencil.firstStep = &sheet;
        });
    }

    // The level {Stencil, End} with the stand-ins in place, up to the stencil's first
    // sheet; the next button counts its clicks and moves on as the scene wires it.
    GameState& PlayStencil(const StarDesign& design,
                           std::vector<StateType> types = {StateType::Stencil, StateType::End}) {
        RegisterStar(design);
        GameState& gs = Build(MakeLevel(std::move(types)));
        can = &engine::CreateGameObject("Recording Can").AddComponent<RecordingSpray>();
        gs.brush = can;
        brush = &engine::CreateGameObject("Toothbrush").AddComponent<RecordingToothbrush>();
        gs.toothbrush = brush;
        stamp = &engine::CreateGameObject("Cover Stamp").AddComponent<RecordingStamp>();
        gs.testPaint = stamp;
        coverFill = &engine::CreateGameObject("Cover Fill").AddComponent<RecordingFill>();
        gs.fill = coverFill;
        nextButton->AddComponent<engine::Button>().onClick.AddListener([this, &gs] {
            ++clicks;
            gs.Next();
        });
        Frames(1);
        Seconds(noteBook->entrySeconds);
        return gs;
    }

    // The scene's transfer sheet: hidden, with its own look to dress.
    engine::GameObject& AddTransferSheet(GameState& gs) {
        engine::GameObject& sheet = engine::CreateGameObject("Fill Prefabs");
        sheet.transform().SetPosition({0.0f, 0.1f, 0.0f});
        transfer = &sheet.AddComponent<RecordingTransferSheet>();
        sheet.SetActive(false);
        gs.fillPrefabs = &sheet;
        return sheet;
    }

    RecordingStencil* Sheets() const { return dynamic_cast<RecordingStencil*>(gameState->stencil.Get()); }
    // The current sheet reports this coverage.
    void Cover(float covered) const { Sheets()->report(covered); }

    void Touch() {
        engine::Input::QueuePointer(engine::Input::PointerAction::Down, {300, 600});
        Frames(1);
    }
    void Release() {
        engine::Input::QueuePointer(engine::Input::PointerAction::Up, {300, 600});
        Frames(1);
    }

    RecordingSpray* can = nullptr;
    RecordingToothbrush* brush = nullptr;
    RecordingStamp* stamp = nullptr;
    RecordingFill* coverFill = nullptr;
    RecordingTransferSheet* transfer = nullptr;
    int clicks = 0;
};

}  // namespace bindery::test
