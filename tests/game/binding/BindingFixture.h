#pragma once
// A level play reduced to what the binding tools talk to: a GameState that never
// starts its level (its flags and scores are all the tools touch), frames of 1/64 s
// through the real input path, and a count of the haptic pulses by type.
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CooldownManager.h"
#include "game/core/audio/Haptics.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/VibrateManager.h"
#include "game/play/GameState.h"
#include "game/play/notebook/NoteBookController.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {

class BindingFixture : public WorldFixture {
protected:
    BindingFixture() {
        engine::logging::SetStderr(false);
        engine::Time::Reset();
        CooldownManager::ResetStatics();
        VibrateManager::ResetStatics();
        SoundManager::ResetStatics();
        game = &engine::CreateGameObject("Game State").AddComponent<GameState>();
        game->SetEnabled(false);  // awake (Instance() answers), but no level is played
        pulseListener = Haptics::OnPulse().AddListener([this](HapticType type) { ++pulses[type]; });
    }
    ~BindingFixture() override {
        Haptics::OnPulse().RemoveListener(pulseListener);
        engine::logging::SetStderr(true);
    }

    float PunchScore() const { return game->scores[2].amount; }

    // A notebook at `at` whose cover (its target) is a 1.4 x 0.04 x 2 box with a collider.
    NoteBookController& Notebook(const engine::Vector3& at) {
        engine::GameObject& book = engine::CreateGameObject("Notebook");
        book.transform().SetPosition(at);
        engine::GameObject& cover = engine::CreateGameObject("Cover", engine::Ref<engine::Transform>(book.transform()));
        auto mesh = std::make_shared<engine::Mesh>(engine::MeshKit::Box({1.4f, 0.04f, 2.0f}));
        cover.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
        cover.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
        cover.AddComponent<engine::MeshCollider>().sharedMesh = mesh;
        NoteBookController& controller = book.AddComponent<NoteBookController>();
        controller.target = &cover;
        game->noteBook = &controller;
        return controller;
    }

    GameState* game = nullptr;
    std::map<HapticType, int> pulses;
    engine::ListenerId pulseListener{};
};

}  // namespace bindery::test
