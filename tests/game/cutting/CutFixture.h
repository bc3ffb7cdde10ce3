#pragma once
// The cut phase on a bench: a blade at the origin facing +X (so the strip cut off lies
// at x < 0), its body as child 0 and a lamp whose material shows readiness; a paper
// holder with `directions` poses; a stack of sheets (1 x 1, 0.01 thick) under it; a
// canvas with one raycast-blocking button in the top-left corner. Slices finish on
// the worker before each next frame, so results arrive on the very next one.
#include <memory>
#include <vector>

#include "engine/geometry/SliceQueue.h"
#include "engine/geometry/Sliceable.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CooldownManager.h"
#include "game/core/audio/Haptics.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/VibrateManager.h"
#include "game/tools/cutting/Blade.h"
#include "game/tools/cutting/CutStep.h"
#include "game/tools/cutting/Paper.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {

class CutFixture : public WorldFixture {
protected:
    // Exact in binary, so slice steps fall on whole frames.
    static constexpr float Delay = 0.125f, DelayStep = 0.0625f;
    const engine::Color prepare{1, 0, 0, 1}, perfect{0, 1, 0, 1};
    static constexpr engine::Vector2 MenuAt{100, 1820};  // a UI button's centre

    CutFixture() {
        // Managers made by an earlier test's world are gone with it.
        CooldownManager::ResetStatics();
        SoundManager::ResetStatics();
        VibrateManager::ResetStatics();
        engine::SliceQueue::Install(world);
        pulses = Haptics::OnPulse().AddListener([this](HapticType) { ++haptics; });
        canvas = &MakeCanvas();
        Box("Menu", *canvas, MenuAt, {200, 200}).gameObject().AddComponent<engine::Image>();
    }
    ~CutFixture() override {
        engine::SliceQueue::WaitIdle();
        Haptics::OnPulse().RemoveListener(pulses);
        CooldownManager::ResetStatics();
        SoundManager::ResetStatics();
        VibrateManager::ResetStatics();
    }

    // Builds the set; sheets 0 puts nothing under the blade.
    Blade& Build(int directions, int sheets) {
        engine::GameObject& holder = world.CreateGameObject("Paper");
        paper = &holder.AddComponent<Paper>();
        for (int i = 0; i < directions; ++i) paper->directions.push_back({90.0f * float(i), {0.4f, 0, 0}});
        paper->durationRot = 0.125f;
        paper->durationPos = 0.125f;
        holder.transform().SetLocalPosition({0.4f, 0, 0});
        stack = &world.CreateGameObject("Sheets", holder.transform()).transform();
        auto mesh = std::make_shared<engine::Mesh>(engine::MeshKit::Box({1.0f, 0.01f, 1.0f}));
        sheetLook = std::make_shared<engine::Material>();
        for (int i = 0; i < sheets; ++i) {
            engine::GameObject& sheet = world.CreateGameObject("Sheet", *stack);
            sheet.transform().SetLocalPosition({0, 0.02f * float(sheets - 1 - i), 0});
            sheet.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
            sheet.AddComponent<engine::MeshRenderer>().SetSharedMaterial(sheetLook);
            sheet.AddComponent<engine::Sliceable>();
        }

        engine::GameObject& object = world.CreateGameObject("Blade");
        object.transform().SetEulerAngles({0, 90, 0});
        body = &world.CreateGameObject("Body", object.transform()).transform();
        body->SetLocalPosition({0, 0.2f, 0});
        engine::GameObject& lamp = world.CreateGameObject("Lamp", *body);
        lamp.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
        puff = &world.CreateGameObject("Puff", object.transform()).AddComponent<engine::ParticleSystem>();
        puff->main.looping = false;
        puff->main.playOnAwake = false;
        puff->Stop(true, true);
        blade = &object.AddComponent<Blade>();
        blade->particle = puff;
        blade->parent = stack;
        blade->paper = paper;
        blade->renderer = engine::Ref<engine::Renderer>(lamp.GetComponent<engine::MeshRenderer>());
        blade->delay = Delay;
        blade->delayStep = DelayStep;
        blade->prepare = prepare;
        blade->perfect = perfect;
        blade->customForce = {2.0f, 3.0f};
        blade->onCut.AddListener([this] { ++cuts; });
        blade->onCutAll.AddListener([this] { ++cutAlls; });
        blade->onPerfect.AddListener([this] { ++perfects; });
        return *blade;
    }

    // Frames, each followed by the worker catching up.
    void Run(float seconds) {
        for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) {
            Frames();
            engine::SliceQueue::WaitIdle();
        }
    }
    void TapOn(engine::Vector2 p) {
        Down(p);
        engine::SliceQueue::WaitIdle();
        Up(p);
        engine::SliceQueue::WaitIdle();
    }
    void TapFree() { TapOn({540, 960}); }
    void WaitReady() {
        for (int i = 0; i < 1000 && !blade->canCut; ++i) Run(kFrame);
    }
    engine::Color Lamp() const { return blade->renderer->sharedMaterial()->color; }

    engine::RectTransform* canvas = nullptr;
    Blade* blade = nullptr;
    engine::ParticleSystem* puff = nullptr;
    Paper* paper = nullptr;
    engine::Transform* stack = nullptr;
    engine::Transform* body = nullptr;
    std::shared_ptr<engine::Material> sheetLook;
    int cuts = 0, cutAlls = 0, perfects = 0, haptics = 0;
    engine::ListenerId pulses = 0;
};

}  // namespace bindery::test
