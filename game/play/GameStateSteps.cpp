// The start of a level play and the moves from step to step.
#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/paint/PaintMask.h"
#include "game/core/camera/CameraControl.h"
#include "game/levels/LevelManager.h"
#include "game/play/GameState.h"
#include "game/play/LoadSprite.h"
#include "game/services/analytics/Analytics.h"

namespace bindery {
namespace {

// The shortest text that reads back as the same float ("0.68", not "0.680000").
std::string FloatText(float value) {
    // to_chars writes no terminating zero, so the string ends at the returned pointer; 32
    // characters hold the shortest form of any float.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// A play that opens on a stencil has no Advance before it, so the first sheet is spawned from the
// start hook; for steps reached later Advance does it. The paint listeners are attached only when
// the level has a Paint step and the scene has hooks for it.
void GameState::InitEvent() {
    if (currentState && currentState->type == StateType::Stencil)
        currentState->Event.onStart.AddListener([this] {
            SpawnStencil();
            NextStencil();
        });

    const Level::State* havePaint = FirstStep(StateType::Paint);
    if (!havePaint) return;
    State* paint = GetState(StateType::Paint);
    if (!paint) return;
    // The scene is loaded afresh for every play, so these listeners never pile up.
    paint->Event.onStart.AddListener([this, color = havePaint->color, table = havePaint->colorTable] {
        if (noteBook) noteBook->Init(color);
        if (sprayList) sprayList->Clear();
        colorTable = table;
        if (sprayList) sprayList->Init(colorTable);
        CanPaint = true;
    });
    paint->Event.onNext.AddListener([this] {
        if (!noteBook) return;
        // The result comes through a callback, so the controller is checked again before scoring.
        // Coverage 0.51 gives 0.51 / 0.85 = 0.6; anything from 0.85 up gives 1.
        noteBook->GetResult([self = engine::Ref<GameState>(this)](float coverage) {
            engine::Log("Color Count: " + FloatText(coverage));
            // A score, like the coverage it comes from, is a share: never above full marks.
            if (self) self->SetScore(StateType::Paint, std::clamp(coverage / PaintScoreCoverage, 0.0f, 1.0f));
        });
    });
}

// Adds one item per level step, in order and even without a sprite, so that item positions match
// indexState, which Advance passes to the bar.
void GameState::InitUI() {
    if (!progress || !level) return;
    for (const Level::State& step : level->states) {
        State* hooks = GetState(step.type);
        progress->Add(hooks ? hooks->sprite : nullptr);
    }
}

// The notebook receives the start hook as a callback. It reads currentState when it runs, not when
// it is handed over.
void GameState::BeginState() {
    auto startStep = [self = engine::Ref<GameState>(this)] {
        if (self && self->currentState) self->currentState->Event.onStart.Invoke();
    };
    if (noteBook) {
        noteBook->gameObject().SetActive(true);
        noteBook->InitState(startStep);
    } else {
        startStep();  // nothing to show: the step still begins
    }
    if (require && level) require->Init(LoadSprite(level->levelPreview));
}

void GameState::StartCut() {
    if (CameraControl* control = CameraControl::Instance()) control->SetPreset(cutPaperPreset);
    if (cut) cut->SetActive(true);
}

void GameState::Next() {
    if (!level || indexState < 0) return;
    // Reported before the index moves: on level 7 with indexState 1 the label is "7-2".
    Analytics::LevelComplete(StepLabel(indexState + 1), level->n());
    onTurnOffDecal.Invoke();
    if (currentState && currentState->type == StateType::Stencil && nextButton) nextButton->SetActive(false);
    ++indexState;
    // The last step ends through the win, not through here.
    if (indexState >= static_cast<int>(level->states.size())) return;
    // The index has already moved, so the step being left is one behind it. Advance waits until
    // the old sheet is hidden, because it may replace stencil with the next step's copy; until
    // then currentState still belongs to the old step.
    bool leavingStencil = level->states[static_cast<size_t>(indexState - 1)].IsStencil();
    if (leavingStencil && stencil)
        stencil->Hide([self = engine::Ref<GameState>(this)] {
            if (self) self->Advance();
        });
    else
        Advance();
}

// The order matters: onNext must reach the old step's hooks before TakeCurrentState replaces them,
// and a new stencil must exist before onStart, whose listeners may use it.
void GameState::Advance() {
    if (progress) progress->Next(indexState);
    if (currentState) currentState->Event.onNext.Invoke();
    TakeCurrentState();
    if (level->states[static_cast<size_t>(indexState)].IsStencil()) {
        SpawnStencil();
        NextStencil();
    }
    if (currentState) currentState->Event.onStart.Invoke();
}

// The range check is needed because Next leaves indexState one past the end after the last step.
bool GameState::InPaintStep() const {
    return level && indexState >= 0 && indexState < static_cast<int>(level->states.size()) &&
           level->states[static_cast<size_t>(indexState)].IsPaint();
}

// Clearing the reference first means a failed spawn leaves it empty, and NextStencil then returns
// at once.
void GameState::SpawnStencil() {
    stencil = {};
    // A template that did not load was reported when the play started.
    engine::GameObject* design = level->states[static_cast<size_t>(indexState)].stencil.Get();
    if (!design) return;
    engine::GameObject& copy = engine::Instantiate(*design);
    copy.SetActive(true);
    stencil = copy.GetComponent<StencilApi>();
    if (!stencil) engine::LogError("GameState: stencil template '" + design->Name() + "' has no stencil component");
}

void GameState::NextStencil() {
    if (!stencil || stencil->IsMax()) return;
    stencil->Next([self = engine::Ref<GameState>(this)](float covered) {
        if (!self) return;
        if (self->fillStencil && self->stencil) self->fillStencil->fillAmount = self->stencil->GetPercent();
        // This flag lets Update start counting idle time towards the lift.
        if (covered > CoveredEnough) self->canNextStencil = true;
    });
    if (stencil->replaceTexture) {
        // A printing stencil: the can sprays the picture onto the alternative cover layer.
        if (brush) brush->InitDecal(stencil->replaceTexture);
        // PullOffSheet switches the layers back once the last sheet is done.
        if (noteBook) noteBook->Active(false, true);
        if (sprayList) sprayList->gameObject().SetActive(false);
        if (engine::GameObject* first = stencil->FirstStepObject())
            if (auto* mask = first->GetComponentInChildren<engine::PaintMask>(true)) mask->stretch = engine::Vector2::one;
    }
    stencil->ResetPercent();
    if (fillStencil) fillStencil->fillAmount = stencil->GetPercent();
    if (nextSubButton) nextSubButton->SetActive(false);
    // Each sheet runs the same cycle: covered, lifted, pulled off. A leftover isUp would keep the
    // new sheet from lifting, and a leftover canDrag would let a touch pull it off before it had
    // lifted.
    canNextStencil = false;
    progressStencil = 0.0f;
    isUp = false;
    canDrag = false;
    // LiftSheet and ShowTransferSheet switch the brush off, so it has to come back for the new
    // sheet.
    if (brush) brush->gameObject().SetActive(true);
    if (handTutorials) handTutorials->SetActive(false);
    // Comes last, so listeners that ask for the required colour find the stencil already on its
    // new sheet.
    onStencilSheet.Invoke();
}

}  // namespace bindery
