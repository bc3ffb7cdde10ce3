#pragma once
// A paper ribbon behind the notebook's success pose, rolled up at both ends (Scroll's
// two bends): when the win comes it rolls in along X under the book held up and sways
// there while the book shows off; it is put away before the win panel photographs the
// book.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "game/tools/clips/Scroll.h"

namespace bindery::content {

struct WinBanner {
    engine::Ref<Scroll> scroll;  // its object hidden until RollIn

    // Shows the ribbon and rolls it in from the left, then lets it sway.
    void RollIn() const;
    void PutAway() const;
};

// at: the middle of the ribbon when it has rolled in; it faces -Z, towards the camera.
WinBanner BuildWinBanner(engine::Scene& scene, const engine::Vector3& at);

}  // namespace bindery::content
