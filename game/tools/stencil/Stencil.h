#pragma once
// Stencil: the sheets of one stencil design, in play order. Each sheet slides in, lies
// down on the cover, lets the spray through its openings while it lies flat (it
// allows GameState::CanPaint then), and is lifted and pulled away by the player; the
// next one follows until the last. Level play drives it through StencilApi.
//
// One sheet (Step::stepObject), laid out in the step object's local XY plane, which
// content lays flat over the cover (local -Z up):
//   Step              stepObject, inactive until its turn
//     Holder          slides in from EnterFrom and out to `direction`
//       Lifting       child 0: the animated sheet, Animator ("Close", "Open",
//                     "Open Progress") and a renderer
//       Flat          child 1: the sheet lying still: PaintableTexture (its art) and
//                     a renderer; exactly one of the two sheets shows at a time
//     Mask            PaintMask: the spray paints only through its openings
//     Grid            MatrixCollider: cells over the openings, the sheet's coverage
//
// Main thread only; the tweens and the "CreateStep" timer call back in the frame loop.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/paint/PaintMask.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/play/StencilApi.h"
#include "game/play/notebook/MatrixCollider.h"

namespace bindery {

class Stencil : public engine::Behaviour<Stencil, StencilApi> {
public:
    // One sheet of the design.
    struct Step {
        engine::Ref<MatrixCollider> matrix;          // coverage of the sheet's openings
        engine::Ref<engine::Animator> animator;      // the animated sheet
        engine::Ref<engine::GameObject> stepObject;  // the whole sheet
        engine::Color color = engine::Color::white;  // the colour this sheet asks for

        // Authoring: with both pictures, shows the step, gives its flat sheet the art
        // (sprite) and its mask the openings (texture); with either missing, keeps the
        // template's art and mask. Either way finds matrix and animator under stepObject.
        void Init(const std::shared_ptr<engine::Sprite>& sprite, const std::shared_ptr<engine::Texture>& texture);
        // The colours of the owning stencil's palette, for the colour picker; none
        // without an owner or a palette.
        std::vector<engine::Color> AllColor() const;

        // The parts of the layout above; nullptr when the sheet lacks them.
        engine::Transform* Holder() const;
        engine::GameObject* FlatSheet() const;
        engine::PaintMask* Mask() const;
    };

    static constexpr float EnterSeconds = 1.0f;   // the slide onto the cover
    static constexpr float SettleSeconds = 1.0f;  // from "Close" until painting is allowed
    static constexpr float LeaveSeconds = 0.5f;   // the slide away
    static constexpr float HideDelay = 1.0f;      // Hide: the last sheet waits, then leaves
    static constexpr const char* CreateStepId = "CreateStep";
    static constexpr engine::Vector2 EnterFrom{5.0f, -0.5f};  // (1, -0.1) x 5
    static constexpr engine::Vector2 LeaveTo{0.5f, -5.0f};    // (0.1, -1) x 5

    // --- authoring inputs, in sheet order --------------------------------------------
    std::vector<std::shared_ptr<engine::Sprite>> maskTexture;     // the art of each sheet
    std::vector<std::shared_ptr<engine::Texture>> maskedTexture;  // the openings of each sheet
    int index = 0;                                                // the sheet the editor preview shows

    // --- play ---------------------------------------------------------------------
    std::vector<Step> steps;     // at least one
    int currentStep = -1;        // the sheet in play
    float singlePercent = 0.0f;  // the latest coverage of the current sheet
    float once = 0.0f;           // 1 / number of sheets, when first active
    engine::Vector2 direction;   // where a leaving holder goes, when first active

    // --- StencilApi ---------------------------------------------------------------------
    // The next sheet: painting stops; the sheet's grid reports to onChangeValue and
    // the sheet comes in. Past the last sheet, the last one is lifted and leaves.
    void Next(std::function<void(float)> onChangeValue) override;
    bool IsMax() const override { return currentStep >= static_cast<int>(steps.size()) - 1; }
    int Max() const { return static_cast<int>(steps.size()) - 1; }
    // (sheets finished + coverage of the current one) / number of sheets.
    float GetPercent() const override { return once * static_cast<float>(currentStep) + once * singlePercent; }
    void ResetPercent() override { singlePercent = 0.0f; }
    void OpenMode() override;
    // 0 lies flat, 1 is fully lifted.
    void ChangeOpenProgress(float amount) override;
    void DragPaper(std::function<void()> oncomplete) override;
    engine::Color GetColorRequire() const override;
    // Painting stops; the last sheet is lifted, leaves after HideDelay, and the whole
    // design switches off; then onComplete.
    void Hide(std::function<void()> onComplete) override;
    engine::GameObject* FirstStepObject() const override;

    // Brings the current sheet in (see Stencil.cpp).
    void BeginStep();
    // Shows sheet i's animated sheet dressed exactly as its flat one.
    void SetMat(int i);

    // --- authoring ------------------------------------------------------------------
    // One step per maskTexture entry: a copy of sheetTemplate beside it, Init with
    // that entry's art and openings.
    void InitStencil(const engine::GameObject& sheetTemplate);
    // Tints every sheet's art.
    void InitColor(const engine::Color& color);
    // Places every sheet's mask.
    void InitPos(const engine::Vector3& pos);
    // Editor preview: only sheet `index` shows, with its grid's preview.
    void OnChangeValue();

    void Refs(engine::RefVisitor& visit) override;

protected:
    void Awake() override;

private:
    bool Has(int i) const { return i >= 0 && i < static_cast<int>(steps.size()); }
    // Slides sheet i's holder to `direction` over `delay` + LeaveSeconds; then hides
    // the sheet and runs done.
    void Leave(int i, float delay, std::function<void()> done);
    void Trigger(int i, const char* trigger);
};

}  // namespace bindery
