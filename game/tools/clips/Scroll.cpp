/*
 * Places two bends and the object itself around pos each frame, once both bends have been found.
 */
#include "game/tools/clips/Scroll.h"

#include "engine/core/GameObject.h"

namespace bindery {

void Scroll::Update() {
    if (bends.empty())
        for (engine::Bend* bend : gameObject().GetComponents<engine::Bend>()) bends.emplace_back(bend);
    if (bends.size() < 2) return;
    // With pos 2 and gap 0.5 the bends sit at 1.5 and 2.5.
    if (engine::Bend* right = bends[1].Get()) right->gizmoPosition.x = pos - gap;
    if (engine::Bend* left = bends[0].Get()) left->gizmoPosition.x = pos + gap;
    engine::Vector3 at = transform().Position();
    at.x = wpos.x + pos;
    transform().SetPosition(at);
}

}  // namespace bindery
