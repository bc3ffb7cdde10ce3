// The stencil step's moves: its palette, the transfer sheet, lifting a covered sheet and
// pulling it off, and the finish after the last sheet.
#include "engine/core/GameObject.h"
#include "engine/paint/PaintMask.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/play/GameState.h"
#include "game/play/TransferSheetApi.h"

namespace bindery {

namespace {

constexpr float TransferRise = 0.25f;  // the transfer sheet glides in this high above its place
constexpr float TransferSlide = 2.0f;  // from this far to the left (world -x)
constexpr float TransferSlideSeconds = 1.0f;
constexpr float TransferDropSeconds = 0.5f;
// A printing stencil's mask goes this far down once its sheets are done, out of the
// way of the print that follows.
constexpr float MaskDrop = 10.0f;

}  // namespace

void GameState::OnStartStencil() {
    const Level::State* step = level ? level->HaveStencil() : nullptr;
    const engine::GameObject* design = step ? step->stencil.Get() : nullptr;
    const StencilApi* source = design ? design->GetComponent<StencilApi>() : nullptr;
    if (!source) return;
    if (source->replaceTexture) {
        // A printing stencil sprays a picture: there is no colour to choose.
        if (sprayList) sprayList->gameObject().SetActive(false);
        return;
    }
    if (sprayList) sprayList->Clear();
    colorTable = source->colorTable;
    if (sprayList) sprayList->Init(colorTable);
}

void GameState::ShowTransferSheet() {
    const std::shared_ptr<engine::Texture> picture = stencil->decal;
    dragDecal = true;
    TransferSheetApi* peel = fillPrefabs ? fillPrefabs->GetComponentInChildren<TransferSheetApi>(true) : nullptr;
    if (!peel) {
        // No sheet to peel in this scene: the picture goes straight onto the cover and
        // the stencil sheet lifts as usual.
        if (testPaint) testPaint->Paint(picture, false);
        return;
    }
    fillPrefabs->SetActive(true);
    if (auto* look = fillPrefabs->GetComponentInChildren<engine::Renderer>())
        if (auto material = look->material()) material->SetTexture("_MainTex", picture);
    engine::Transform& sheet = fillPrefabs->transform();
    sheet.SetPosition(sheet.Position() + engine::Vector3(0.0f, TransferRise, 0.0f));
    const engine::Vector3 above = sheet.Position();
    auto self = engine::Ref<GameState>(this);
    auto lands = [self, peel = engine::Ref<TransferSheetApi>(peel), picture] {
        if (!self) return;
        if (self->testPaint) self->testPaint->Paint(picture, false);
        if (peel)
            peel->Init([self] {
                if (self) self->canNextStencil = true;
            });
        if (self->handTutorials) self->handTutorials->SetActive(true);
    };
    engine::DOMove(sheet, above + engine::Vector3(-TransferSlide, 0.0f, 0.0f), TransferSlideSeconds)
        .From()
        .OnComplete([self, lands] {
            if (!self || !self->fillPrefabs) return;
            engine::DOMove(self->fillPrefabs->transform(), engine::Vector3(0.0f, -TransferRise, 0.0f),
                           TransferDropSeconds)
                .SetRelative()
                .OnComplete(lands);
        });
    if (brush) {
        brush->gameObject().SetActive(false);
        brush->ResetDefaultPos();
    }
    canNextStencil = false;
}

void GameState::LiftSheet() {
    isUp = true;
    if (stencil) stencil->OpenMode();
    CanPaint = false;
    if (brush) {
        brush->ResetDefaultPos();
        brush->gameObject().SetActive(false);
    }
    progressStencil = LiftOpen;
    TweenOpenProgress(0.0f, LiftOpen, [self = engine::Ref<GameState>(this)] {
        if (self) self->canDrag = true;
    });
}

void GameState::PullOffSheet() {
    auto self = engine::Ref<GameState>(this);
    TweenOpenProgress(progressStencil, 1.0f, [self, sheet = stencil] {
        if (sheet)
            sheet->DragPaper([self] {
                if (self) self->NextStencil();
            });
    });
    canNextStencil = false;
    if (!stencil || !stencil->IsMax()) return;
    if (stencil->replaceTexture) {
        // The picture sprayed on the print layer becomes the cover.
        if (engine::GameObject* first = stencil->FirstStepObject())
            if (auto* mask = first->GetComponentInChildren<engine::PaintMask>(true))
                mask->transform().SetPosition(mask->transform().Position() + engine::Vector3(0.0f, -MaskDrop, 0.0f));
        if (noteBook) noteBook->Active(true, false);
        if (fill) fill->Paint();
    }
    if (!stencil->sprites.empty() && toothbrush)
        toothbrush->Init(stencil->sprites, [self] {
            if (self) self->ClickNext();
        });
    else
        ClickNext();
}

void GameState::ClickNext() {
    if (!nextButton) return;
    if (auto* button = nextButton->GetComponentInChildren<engine::Button>(true)) button->onClick.Invoke();
}

void GameState::TweenOpenProgress(float from, float to, std::function<void()> done) {
    auto value = std::make_shared<float>(from);
    engine::Tweens::To([value] { return *value; },
                       [value, sheet = stencil](float amount) {
                           *value = amount;
                           if (sheet) sheet->ChangeOpenProgress(amount);
                       },
                       to, LiftSeconds)
        .SetTarget(InstanceId().Key(), [self = engine::Ref<GameState>(this)] { return bool(self); })
        .OnComplete(std::move(done));
}

}  // namespace bindery
