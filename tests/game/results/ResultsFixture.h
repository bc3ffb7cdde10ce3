#pragma once
// A run for the results tests: the ads fixture's fresh store and data folder, with the
// tweens advanced after each frame's updates as the game does, and the two scenes the
// panels lead between.
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "game/core/Storage.h"
#include "game/levels/LevelManager.h"
#include "tests/game/ads/AdsFixture.h"

namespace bindery::test {

class ResultsFixture : public AdsFixture {
protected:
    ResultsFixture() {
        LevelManager::ResetStatics();
        world->AddHook(engine::FramePhase::PostUpdate, [] { engine::Tweens::Update(engine::Time::deltaTime); });
        world->RegisterScene("Gameplay Test", [](engine::Scene&) {});
        world->LoadScene("Gameplay Test");
    }
    ~ResultsFixture() override { LevelManager::ResetStatics(); }

    static engine::RectTransform& Ui(const char* name, engine::Ref<engine::Transform> parent = {}) {
        return engine::CreateUIObject(name, parent);
    }
    static engine::TextMesh& TextUi(const char* name, engine::Ref<engine::Transform> parent = {}) {
        return Ui(name, parent).gameObject().AddComponent<engine::TextMesh>();
    }
    std::string Scene() const { return world->ActiveScene().Name(); }
};

}  // namespace bindery::test
