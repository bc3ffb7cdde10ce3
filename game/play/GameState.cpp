/*
 * Sets up one level play and answers the tools' questions about it. Start settles the level and
 * step index, loads the textures and templates the steps need, picks the first step's hooks,
 * attaches the listeners and then begins the step or the paper cutting. From there indexState says
 * which step of the level is current, while currentState points at the scene's hooks for that
 * step's type. The lookups below search by type and give a null pointer, or do nothing, when there
 * is no match.
 */
#include "game/play/GameState.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/levels/LevelManager.h"
#include "game/play/Templates.h"
#include "game/services/analytics/Analytics.h"

namespace bindery {

void GameState::Awake() {
    instance = this;
    engine::Application::targetFrameRate = 60;
}

void GameState::Start() {
    LevelManager::SetTotalPlay(LevelManager::TotalPlay() + 1);
    CanPaint = true;
    if (!level)
        if (LevelManager* manager = LevelManager::Instance()) level = manager->currentLevel;
    if (!level) {
        engine::LogError("GameState: no level to play");
        return;
    }
    // Checked before anything indexes level->states, since TakeCurrentState and SpawnStencil use
    // indexState without a check.
    if (indexState < 0 || indexState >= static_cast<int>(level->states.size())) {
        engine::LogError("GameState: level '" + level->n() + "' has no step " + std::to_string(indexState));
        return;
    }
    // SpawnStencil copies this template, so it has to be loaded before the step's start hook can
    // fire.
    if (Level::State* design = level->HaveStencil()) design->stencil = Templates::Load(design->stencilPath);
    if (Level::State* clip = FirstStep(StateType::Clip)) clip->InitTexture();
    EventStart(LevelManager::LevelDisplay(), level->n());
    // These random amounts stand until SetScore replaces them. The sticker score after this loop
    // is reached by position, so Decal must stay second in scores.
    for (Score& score : scores) score.amount = engine::Random::Range(0.1f, 0.8f);
    // Nothing to place: the sticker part of the result counts as perfect.
    if (!FirstStep(StateType::Decal)) scores[1].amount = 1.0f;
    // Comes before InitEvent, which looks at currentState to decide whether the first step needs
    // its stencil spawned.
    TakeCurrentState();
    InitEvent();
    InitUI();
    if (LevelManager::CanShowCut()) {
        StartCut();
    } else {
        BeginState();
        bool shown = false;
        if (level->HaveStencil() && brushReward) brushReward->GetTry(shown);
    }
    if (noteBook)
        noteBook->CoverChanged().AddListener([self = engine::Ref<GameState>(this)](float covered) {
            // The cover's grid also counts spray through a stencil sheet; only a paint
            // step is finished by covering the cover.
            if (self && covered > CoveredEnough && self->nextButton && self->InPaintStep())
                self->nextButton->SetActive(true);
        });
}

void GameState::OnDestroy() {
    if (!level) return;
    // Pairs with InitTexture in Start: the texture hangs on the level's step, and the level is
    // shared beyond this controller.
    if (Level::State* clip = FirstStep(StateType::Clip)) clip->ReleaseTexture();
}

// The pointer leads into the states vector and is kept in currentState, so adding or removing
// entries during play would leave it dangling.
GameState::State* GameState::GetState(StateType type) {
    auto it = std::find_if(states.begin(), states.end(), [type](const State& s) { return s.type == type; });
    return it == states.end() ? nullptr : &*it;
}

// A type without an entry in scores is ignored, and the amount is stored as given, so callers do
// their own clamping.
void GameState::SetScore(StateType type, float amount) {
    auto it = std::find_if(scores.begin(), scores.end(), [type](const Score& s) { return s.type == type; });
    if (it != scores.end()) it->amount = amount;
}

void GameState::EventStart(int level, const std::string& levelName) { Analytics::LevelStart(level, levelName); }

void GameState::Cheer() {
    if (require) require->Emit(Emoji::Happy);
}

void GameState::Sad() {
    if (require) require->Emit(Emoji::Angry);
}

engine::Color GameState::GetColorRequire() const {
    const engine::Color opaqueBlack(0.0f, 0.0f, 0.0f, 1.0f);
    if (!currentState || !level) return opaqueBlack;
    // After Next at the last step the index is past the end; the hooks stay the last step's.
    bool inRange = indexState >= 0 && indexState < static_cast<int>(level->states.size());
    // With three steps and indexState 3, step is null: Paint hooks then answer opaque black, while
    // Stencil hooks still ask the live stencil.
    const Level::State* step = inRange ? &level->states[static_cast<size_t>(indexState)] : nullptr;
    switch (currentState->type) {
        case StateType::Stencil:
            if (step && step->replacePaint) return engine::Color::white;
            return stencil ? stencil->GetColorRequire() : opaqueBlack;
        case StateType::Paint:
            return step ? step->color : opaqueBlack;
        default:
            return opaqueBlack;
    }
}

std::vector<std::string> GameState::GetStickerRequire() const {
    const Level::State* stickers = FirstStep(StateType::Decal);
    return stickers ? stickers->sprite : std::vector<std::string>{};
}

Level::State* GameState::FirstStep(StateType type) const {
    if (!level) return nullptr;
    auto& steps = level->states;
    auto it = std::find_if(steps.begin(), steps.end(), [type](const Level::State& s) { return s.type == type; });
    return it == steps.end() ? nullptr : &*it;
}

// The caller guarantees that indexState is in range. A missing hook entry leaves currentState
// null, which its users test for.
void GameState::TakeCurrentState() {
    StateType type = level->states[static_cast<size_t>(indexState)].type;
    currentState = GetState(type);
    if (!currentState)
        engine::LogError("GameState: the scene has no hooks for " + std::string(EnumName(type)) + " steps");
}

std::string GameState::StepLabel(int step) {
    return std::to_string(LevelManager::LevelDisplay()) + "-" + std::to_string(step);
}

}  // namespace bindery
