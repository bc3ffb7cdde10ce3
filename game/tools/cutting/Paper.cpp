/*
 * Steps through the poses in a cycle, with the index and the end flag updated at once and the
 * movement following as two chained tweens.
 */
#include "game/tools/cutting/Paper.h"

#include "engine/tween/TransformTweens.h"

namespace bindery {

void Paper::Next(std::function<void()> onComplete) {
    if (directions.empty()) return;
    // With four directions, the call made at index 3 wraps to 0 and sets the flag before any
    // turning starts, so a caller can read it straight after Next.
    if (++currentDir >= int(directions.size())) {
        isOutOfIndex = true;
        currentDir = 0;
    }
    const Direction to = directions[size_t(currentDir)];
    const engine::Ref<Paper> self(this);
    engine::DORotate(transform(), {0.0f, to.angle, 0.0f}, durationRot)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, to, onComplete = std::move(onComplete)] {
            if (!self) return;
            engine::DOLocalMove(self->transform(), to.pos, self->durationPos).OnComplete([onComplete] {
                if (onComplete) onComplete();
            });
        });
}

}  // namespace bindery
