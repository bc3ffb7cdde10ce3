/*
 * Runs a needle along a row of stitches and ends by freezing them and hanging their row under the
 * notebook. Update decides whether time may pass (finger held, or the automatic part) and Advance
 * turns it into current, whose whole part picks the stitch and whose fraction is how much of it is
 * drawn. The run ends through the delayed Finish after the wave, or through FinishNow when
 * onPreWin fires first.
 */
#include "game/tools/binding/NeedleController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/Cooldown.h"
#include "game/play/GameState.h"
#include "game/tools/binding/ThreadMaterial.h"

namespace bindery {

void NeedleController::Start() {
    GameState* game = GameState::Instance();
    if (!game) return;
    game->onPreWin.AddListener([self = engine::Ref<NeedleController>(this)] {
        if (self) self->FinishNow();
    });
    if (!game->level) return;
    const auto material = ThreadMaterial::Load(game->level->material);
    // An empty material path gives null, and the stitches then keep the materials they have.
    if (!material) return;
    for (const engine::Ref<PointGenerator>& stitch : pointGenerators)
        if (stitch) stitch->ChangeMaterial(material);
    if (len) len->SetSharedMaterial(material);
}

void NeedleController::Update() {
    GameState* game = GameState::Instance();
    if (!game || game->isWin || pointGenerators.empty()) return;
    const int n = int(pointGenerators.size());
    // With 5 stitches the automatic part starts at current = 4.0, as the last stitch begins.
    if (current / float(n) >= AutoFrom) {
        if (tutorial) tutorial->SetActive(false);
        if (!engine::Input::AnyFingerDown() && isShow) {
            game->ShowSpark();
            isShow = false;
        }
        // The lift check above stays ahead of this return, so a finger lifted during the
        // tightening wave still opens the offer.
        if (isDone) return;
        if (current >= float(n)) {
            isDone = true;
            if (ani) return;
            ani = true;
            for (int i = 0; i < n; ++i)
                if (PointGenerator* stitch = pointGenerators[std::size_t(i)].Get()) stitch->Animation(float(i) * WaveStep);
            // The finish waits for the last stitch's pull to end, so no thread freezes
            // half way.
            const engine::Ref<NeedleController> self(this);
            // With 5 stitches the last pull starts at 4 x 0.25 = 1 s and ends at 1.5 s.
            Cooldown::Create(float(n - 1) * WaveStep + PointGenerator::TightenSeconds, [self] {
                if (self) self->Finish();
            });
            return;
        }
        Advance();
        return;
    }
    if (!engine::Input::GetMouseButton(0)) return;
    Advance();
}

void NeedleController::Advance() {
    const int n = int(pointGenerators.size());
    current += engine::Time::deltaTime;
    const int k = int(std::floor(current));
    if (k >= n) return;  // the automatic part ends the run next frame
    PointGenerator* stitch = pointGenerators[std::size_t(k)].Get();
    if (!stitch) return;
    engine::Spline* path = stitch->Computer();
    if (path && currentSpline.Get() != path) {
        currentSpline = path;
        if (follower) follower->SetSpline(currentSpline);
    }
    const float f = current - float(k);
    if (follower) follower->SetStartPosition(double(f));
    stitch->ChangeRatio(double(f));
    // At current = 1.86 the stitch stays drawn to 0.86 and current becomes 2. The first stitch is
    // exempt because current has not passed 1 yet.
    if (current > 1.0f && f > JumpFrom) current = float(k + 1);
}

void NeedleController::FinishNow() {
    if (finished) return;
    // Keeps Update from starting the wave on stitches that are settled here.
    isDone = ani = true;
    for (std::size_t i = 0; i < pointGenerators.size(); ++i) {
        PointGenerator* stitch = pointGenerators[i].Get();
        if (!stitch) continue;
        // At current = 2.4 stitches 0 and 1 keep the length the needle left them, while stitch 2
        // and those after it are drawn whole.
        if (float(i) + 1.0f > current) stitch->ChangeRatio(1.0);  // not reached yet: drawn whole
        stitch->Settle();
    }
    Finish();
}

void NeedleController::Finish() {
    // The wave's cooldown and the win can both arrive here; the second one does nothing.
    if (finished) return;
    finished = true;
    for (const engine::Ref<PointGenerator>& stitch : pointGenerators)
        if (stitch) stitch->Bake();
    GameState* game = GameState::Instance();
    if (PointGenerator* first = pointGenerators.front().Get())
        if (engine::Transform* row = first->transform().Parent().Get(); row && game && game->noteBook)
            row->SetParent(engine::Ref<engine::Transform>(&game->noteBook->transform()));
    // isShow still set means no lifted finger has opened the offer from here.
    if (isShow && game) game->canShowSpark = true;
}

}  // namespace bindery
