#pragma once
// A paper ribbon across the notebook held up in its success pose, rolled up at both
// ends (Scroll's two bends): when the win comes it rolls in along X across the book and
// sways there while the book shows off; it is put away before the win panel
// photographs the book.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/tools/clips/Scroll.h"

namespace bindery::content {

struct WinBanner {
    engine::Ref<Scroll> scroll;  // its object hidden until RollIn

    // Shows the ribbon and rolls it in from the left, then lets it sway.
    void RollIn() const;
    void PutAway() const;
};

// Lying face up on `book` at `at` (the book's own frame) once it has rolled in; the book
// stays unturned about its vertical, so its X is the world's.
WinBanner BuildWinBanner(engine::Scene& scene, engine::Ref<engine::Transform> book, const engine::Vector3& at);

}  // namespace bindery::content
