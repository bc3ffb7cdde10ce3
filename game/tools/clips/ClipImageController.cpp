/*
 * Moves a picture sheet in and out, and prints its picture through testPaint. RollDown slides then
 * unrolls, RollUp rolls then slides; each starts its second half from the completion of the first,
 * and both use Roll to tween the bend offset. The picture lives only in the main texture of the
 * sheet's material, which Init writes and Shown reads back for IsSameOld and Paint.
 */
#include "game/tools/clips/ClipImageController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/play/GameState.h"

namespace bindery {

std::shared_ptr<engine::Texture> ClipImageController::Shown() {
    engine::Renderer* sheet = renderer.Get();
    std::shared_ptr<engine::Material> own = sheet ? sheet->material() : nullptr;
    return own ? own->mainTexture : nullptr;
}

// Compares pointers, not pixels; a null texture matches a sheet that shows none.
bool ClipImageController::IsSameOld(const std::shared_ptr<engine::Texture>& texture) { return Shown() == texture; }

ClipImageController& ClipImageController::Init(std::shared_ptr<engine::Texture> texture) {
    if (engine::Renderer* sheet = renderer.Get())
        if (std::shared_ptr<engine::Material> own = sheet->material()) own->mainTexture = std::move(texture);
    return *this;
}

void ClipImageController::OnChangeValue(float x) {
    if (engine::Bend* roll = bend.Get()) roll->offset.x = x;
}

void ClipImageController::Roll(float from, float to, Callback done) {
    // Holds the tween's current value between steps, as the getter and setter outlive this call.
    auto value = std::make_shared<float>(from);
    const engine::Ref<ClipImageController> self(this);
    engine::Tweens::To([value] { return *value; },
                       [value, self](float x) {
                           *value = x;
                           if (self) self->OnChangeValue(x);
                       },
                       to, durationTransition)
        .SetTarget(InstanceId().Key(), [self] { return bool(self); })
        .OnComplete(std::move(done));
}

void ClipImageController::RollDown(Callback onComplete) {
    haveOld = true;
    engine::Transform& sheet = transform();
    const engine::Vector3 at = sheet.Position();
    sheet.SetPosition({EnterX, at.y, 0.0f});
    const engine::Ref<ClipImageController> self(this);
    // The slide and the unrolling take 0.5 s each by default, so onComplete comes after about 1 s.
    // If the sheet is gone when the slide ends, neither the unrolling nor onComplete runs.
    engine::DOMoveX(sheet, 0.0f, durationTransition).OnComplete([self, onComplete = std::move(onComplete)] {
        if (self) self->Roll(RolledUp, Flat, onComplete);
    });
}

void ClipImageController::RollUp(Callback onComplete) {
    const engine::Ref<ClipImageController> self(this);
    Roll(Flat, RolledUp, [self, onComplete = std::move(onComplete)] {
        // A sheet destroyed while rolling up drops onComplete as well.
        if (!self) return;
        engine::DOMoveX(self->transform(), LeaveX, self->durationTransition).OnComplete(onComplete);
    });
}

void ClipImageController::Paint() {
    GameState* play = GameState::Instance();
    Level* level = play ? play->level.get() : nullptr;
    // Done before the print, which has to land on the cover without its paint.
    if (const Level::State* design = level ? level->HaveStencil() : nullptr; design && design->replacePaint)
        if (NoteBookApi* book = play->noteBook.Get()) book->Active(false, true);
    if (TestPaintApi* stamp = testPaint.Get()) stamp->Paint(Shown(), false);
    // Hidden last, once the picture has been read and handed to the stamp.
    gameObject().SetActive(false);
}

}  // namespace bindery
