#pragma once
// GameState: the controller of one level play, once per gameplay scene. It takes the
// level to play, walks its steps in order, fires the authored hooks of each step's
// type, keeps a score per scored step type and runs the win sequence. The step tools
// do their work and report back through Instance().
//
// The tools and the notebook are reached through the interfaces beside this file
// (NoteBookApi, SprayListApi, SprayApi, StencilApi, BrushRewardApi, StampToolApis,
// TransferSheetApi), analytics through game/services/analytics, and the sticker list's
// selection through the onTurnOffDecal list. Content fills the fields and wires the lists.
//
// Main thread only. Callbacks that may outlive the scene (the notebook's, the "Win"
// timer) check that the controller still exists.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/camera/CameraPreset.h"
#include "game/levels/ColorTable.h"
#include "game/levels/Level.h"
#include "game/levels/LevelTable.h"
#include "game/play/BrushRewardApi.h"
#include "game/play/NoteBookApi.h"
#include "game/play/Progress.h"
#include "game/play/Require.h"
#include "game/play/SprayApi.h"
#include "game/play/SprayListApi.h"
#include "game/play/StampToolApis.h"
#include "game/play/StencilApi.h"

namespace bindery {

class RatePanel;  // game/results; held for the scene, never called from here

class GameState : public engine::Behaviour<GameState> {
public:
    // What happens in the scene when a step of one type starts and when it is left.
    struct Event {
        engine::Event<> onStart;
        engine::Event<> onNext;
    };
    // The hooks of one step type; sprite is its icon in the progress bar.
    struct State {
        StateType type = StateType::Paint;
        GameState::Event Event;
        std::shared_ptr<engine::Sprite> sprite;
    };
    // The score of one scored step type, nominally 0..1, never clamped.
    struct Score {
        StateType type = StateType::Paint;
        float amount = 0.0f;
    };
    // A handle on an entry of `states`. A copy of the controller starts without one:
    // its own Start picks it from its own list.
    class StateRef {
    public:
        StateRef() = default;
        StateRef(const StateRef&) {}
        StateRef& operator=(const StateRef&) = delete;
        StateRef& operator=(State* value) {
            state = value;
            return *this;
        }
        State* Get() const { return state; }
        State* operator->() const { return state; }
        explicit operator bool() const { return state != nullptr; }

    private:
        State* state = nullptr;
    };

    static constexpr float PaintScoreCoverage = 0.85f;  // this coverage scores 1
    static constexpr float CoveredEnough = 0.9f;        // a surface counts as covered above this
    static constexpr float WinDelay = 2.0f;             // success pose to onWin
    static constexpr float SparkDelay = 3.0f;           // sparkle shown to Win
    static constexpr const char* WinTimerId = "Win";

    // --- fields, in the order the scene lists them ---------------------------------
    std::shared_ptr<Level> level;  // empty: LevelManager's currentLevel at start
    std::shared_ptr<const LevelTable> levelTable;
    std::shared_ptr<const ColorTable> colorTable;  // the palette the spray list offers now
    engine::Ref<NoteBookApi> noteBook;
    engine::Ref<Require> require;
    engine::Ref<engine::GameObject> nextButton;  // its click is wired to Next
    engine::Ref<engine::GameObject> nextSubButton;
    engine::Ref<SprayListApi> sprayList;
    engine::Ref<SprayApi> brush;
    int indexState = 0;  // the current step in level->states
    engine::Ref<Progress> progress;
    bool isWin = false;  // the spring binding is complete
    engine::Ref<engine::GameObject> winEffect;
    float amountSpring = 0.0f;
    engine::Ref<StencilApi> stencil;  // the current stencil's copy
    engine::Ref<engine::Image> fillStencil;
    engine::Ref<engine::GameObject> handTutorials;
    engine::Ref<ToothbrushApi> toothbrush;
    engine::Event<> onWin;     // the end of the win sequence
    engine::Event<> onPreWin;  // the start of the win sequence
    engine::Event<> onStencilSheet;  // a stencil's next sheet comes in front: its colour is asked for
    std::array<Score, 3> scores = {Score{StateType::Paint}, Score{StateType::Decal}, Score{StateType::Punch}};
    Score currentScore;
    StateRef currentState;       // the hooks of the current step's type
    std::vector<State> states;   // one entry per step type
    static inline bool CanPaint = false;  // the spray may paint this frame
    engine::Ref<engine::Transform> endPopup;
    engine::AudioClip winClip;
    std::shared_ptr<const CameraPreset> paperCoverPreset;
    std::shared_ptr<const CameraPreset> cutPaperPreset;
    engine::Ref<engine::GameObject> cut;  // root of the paper-cutting sequence
    engine::Ref<engine::GameObject> sparkUI;
    engine::Ref<engine::ParticleSystem> cloneSpark;
    bool isUp = false;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> fillPrefabs;
    engine::Ref<TestPaintApi> testPaint;
    engine::Ref<FillApi> fill;
    engine::Ref<RatePanel> ratePanel;
    engine::Ref<BrushRewardApi> brushReward;
    bool canShowSpark = false;
    // A binding was chosen and the end popup is closing: its buttons take no second choice.
    bool bindingChosen = false;
    bool canNextStencil = false;
    float progressStencil = 0.0f;
    bool canDrag = false;
    float rate = 0.0f;
    float rateNext = 0.0f;
    bool dragDecal = false;
    // Next asks the sticker list to drop its selection frame (content: Decal::TurnOff).
    engine::Event<> onTurnOffDecal;

    // The controller of the loaded gameplay scene; nullptr once it is gone.
    static GameState* Instance() { return instance.Get(); }

    // --- the step machine -------------------------------------------------------
    // The first entry of states with that type, or nullptr.
    State* GetState(StateType type);
    void InitEvent();
    void InitUI();
    // The notebook's entry, then the current step's start hook. Also the end hook of
    // the paper-cutting sequence.
    void BeginState();
    void StartCut();
    // Ends the current step and starts the next; the next button's click.
    void Next();
    // Starts the next sub-step of the current stencil.
    void NextStencil();
    void SetScore(StateType type, float amount);
    void Win();
    // The sparkle offer and its two answers (UseSpark(true) plays it, then wins).
    void ShowSpark();
    void UseSpark(bool isUse);

    // --- the stencil step and the binding choice ------------------------------------
    static constexpr float LiftIdle = 2.5f;        // seconds untouched before a covered sheet lifts
    static constexpr float LiftTimerDelay = 0.5f;  // the lift timer stays hidden this long
    static constexpr float HintIdle = 3.0f;        // the idle hint shows after this long untouched
    static constexpr float LiftOpen = 0.3f;        // how far the lift opens the sheet
    static constexpr float LiftSeconds = 0.25f;    // the lift, and the pull-off after it
    // The stencil step's palette (its hooks call it).
    void OnStartStencil();
    // The end popup's two choices: start the binding tool of that kind.
    void ChooseSpring();
    void ChooseSew();
    void TurnOffEndPopup();

    // --- what the tools ask -----------------------------------------------------
    static void EventStart(int level, const std::string& levelName);
    void Cheer();
    void Sad();
    engine::Color GetColorRequire() const;
    // Win has run: the win sequence is under way and the play can no longer be replayed.
    bool HasWon() const { return won; }
    std::vector<std::string> GetStickerRequire() const;

    void Refs(engine::RefVisitor& visit) override {
        visit(noteBook, require, nextButton, nextSubButton, sprayList, brush, progress, winEffect, stencil,
              fillStencil, handTutorials, toothbrush, endPopup, cut, sparkUI, cloneSpark, tutorial, fillPrefabs,
              testPaint, fill, ratePanel, brushReward);
    }

protected:
    void Awake() override;
    void Start() override;
    // The sparkle trigger and the stencil step's input.
    void Update() override;
    void OnDestroy() override;

private:
    // The first step of the level with that type, or nullptr.
    Level::State* FirstStep(StateType type) const;
    // The hooks of the step at indexState; one log line when the scene has none.
    void TakeCurrentState();
    // The step at indexState is a Paint step.
    bool InPaintStep() const;

    bool won = false;  // Win has run
    void Advance();
    // A copy of the template of the step at indexState becomes `stencil`.
    void SpawnStencil();
    // "7-2": the level number and a step count, as the level-complete report spells it.
    static std::string StepLabel(int step);
    // The stencil step's frame without a finger on the screen, and with one.
    void StencilUntouched();
    void StencilTouched();
    void ShowTransferSheet();
    void LiftSheet();
    void PullOffSheet();
    // Ends the step as the player would: the next button's click.
    void ClickNext();
    // Feeds the current sheet's lift from `from` to `to` over LiftSeconds; then done.
    void TweenOpenProgress(float from, float to, std::function<void()> done);
    // False when the scene has no hooks for that binding.
    bool ChooseBinding(StateType type, DoneType done, const char* parameter);

    // The binding picked at the end popup; stored with the rest of the win, at the win.
    DoneType chosenBinding = DoneType::None;

    static inline engine::Ref<GameState> instance;
};

}  // namespace bindery
