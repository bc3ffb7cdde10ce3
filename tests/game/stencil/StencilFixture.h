#pragma once
// A stencil design built as its template would be, with small sheets laid out as
// Stencil expects: each sheet's animated half rotates with its animator, its flat half
// carries a 2 x 2 picture, and its grid has four cells. Frames of 1/64 s through the
// real input path (see WorldFixture).
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintMask.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CooldownManager.h"
#include "game/core/audio/VibrateManager.h"
#include "game/play/GameState.h"
#include "game/play/notebook/MatrixCollider.h"
#include "game/tools/stencil/Stencil.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {

inline constexpr float kLifted = 120.0f;  // degrees at "Open Progress" 1
inline constexpr float kCarried = 10.0f;

inline std::shared_ptr<const engine::AnimatorController> SheetController() {
    using engine::AnimationClip;
    auto held = std::make_shared<AnimationClip>("Carried");
    held->Rotation("", {{0.0f, {kCarried, 0, 0}}});
    auto close = std::make_shared<AnimationClip>("Close", 0.25f);
    close->Rotation("", {{0.0f, {kCarried, 0, 0}}, {0.25f, {0, 0, 0}}}, engine::Interpolation::Linear);
    auto open = std::make_shared<AnimationClip>("Open", 1.0f);
    open->Rotation("", {{0.0f, {0, 0, 0}}, {1.0f, {kLifted, 0, 0}}}, engine::Interpolation::Linear);
    auto sheet = std::make_shared<engine::AnimatorController>();
    sheet->AddTrigger("Close").AddTrigger("Open").AddFloat("Open Progress");
    sheet->AddState("Carried", held);
    sheet->AddState("Close", close);
    sheet->AddState("Open", open).TimeFrom("Open Progress");
    sheet->AddTransition("Carried", "Close").IfTrigger("Close");
    sheet->AddAnyStateTransition("Open").IfTrigger("Open");
    return sheet;
}

class StencilFixture : public WorldFixture {
protected:
    StencilFixture() {
        engine::logging::SetStderr(false);
        CooldownManager::ResetStatics();
        VibrateManager::ResetStatics();
        GameState::CanPaint = false;
    }
    ~StencilFixture() override {
        GameState::CanPaint = false;
        engine::logging::SetStderr(true);
    }

    // One sheet under parent, inactive like every sheet of a template.
    engine::GameObject& Sheet(engine::Transform& parent, int number) {
        using engine::Ref;
        engine::GameObject& sheet =
            engine::CreateGameObject("Sheet " + std::to_string(number), Ref<engine::Transform>(parent));
        engine::GameObject& holder = engine::CreateGameObject("Holder", Ref<engine::Transform>(sheet.transform()));
        engine::GameObject& lifting = engine::CreateGameObject("Lifting", Ref<engine::Transform>(holder.transform()));
        lifting.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
        lifting.AddComponent<engine::Animator>(SheetController()).keepStateOnDisable = true;
        engine::GameObject& flat = engine::CreateGameObject("Flat", Ref<engine::Transform>(holder.transform()));
        auto look = std::make_shared<engine::Material>();
        look->mainTexture = std::make_shared<engine::Texture>(2, 2);
        flat.AddComponent<engine::MeshRenderer>().SetSharedMaterial(look);
        auto art = std::make_shared<engine::Bitmap>(2, 2);
        art->pixels[0] = static_cast<std::uint8_t>(number);  // tells the sheets' pictures apart
        auto& paintable = flat.AddComponent<engine::PaintableTexture>();
        paintable.width = paintable.height = 2;
        paintable.baseTexture = art;
        flat.SetActive(false);
        engine::CreateGameObject("Mask", Ref<engine::Transform>(sheet.transform())).AddComponent<engine::PaintMask>();
        auto& grid =
            engine::CreateGameObject("Grid", Ref<engine::Transform>(sheet.transform())).AddComponent<MatrixCollider>();
        grid.size = {2, 2};
        grid.ratio = 0.1f;
        grid.boxSize = {0.1f, 0.1f, 0.1f};
        grid.Generator();
        sheet.SetActive(false);
        return sheet;
    }

    // A design of `sheets` sheets, put together inactive and then switched on, as
    // level play switches on its copy of a template.
    Stencil& Design(int sheets) {
        engine::GameObject& root = engine::CreateGameObject("Design");
        root.SetActive(false);
        Stencil& stencil = root.AddComponent<Stencil>();
        for (int i = 0; i < sheets; ++i) {
            Stencil::Step step;
            step.stepObject = &Sheet(root.transform(), i + 1);
            step.Init(nullptr, nullptr);
            step.color = engine::Color(0.1f * static_cast<float>(i + 1), 0.5f, 0.5f, 1.0f);
            stencil.steps.push_back(std::move(step));
        }
        root.SetActive(true);
        design = &stencil;
        return stencil;
    }

    Stencil::Step& StepAt(int i) const { return design->steps[static_cast<size_t>(i)]; }
    engine::Transform& HolderOf(int i) const { return *StepAt(i).Holder(); }
    engine::GameObject& LiftingOf(int i) const { return StepAt(i).animator->gameObject(); }
    engine::GameObject& FlatOf(int i) const { return *StepAt(i).FlatSheet(); }
    // Counts `cells` of sheet i's four cells as sprayed.
    void SprayCells(int i, int cells) const {
        MatrixCollider& grid = *StepAt(i).matrix;
        for (int c = 0; c < cells; ++c)
            for (auto& box : grid.triggerBoxes)
                if (box && box->box->Enabled()) {
                    box->Trigger();
                    break;
                }
    }

    Stencil* design = nullptr;
};

}  // namespace bindery::test
