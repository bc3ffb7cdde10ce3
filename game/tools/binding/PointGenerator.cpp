/*
 * Shapes, reveals and tightens the spline behind one thread tube. Init lays the points,
 * ChangeRatio sets how far the tube is drawn, and Animation starts one tween for each point it
 * moves, keeping the handles in pulls. Settle uses those handles to end the tightening at once.
 * Bake comes last, since it turns off the tube's automatic update.
 */
#include "game/tools/binding/PointGenerator.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace bindery {

using engine::Vector3;

engine::Spline* PointGenerator::Computer() const {
    engine::TubeGenerator* tube = tubeGenerator.Get();
    return tube ? tube->spline.Get() : nullptr;
}

void PointGenerator::Init() {
    engine::Spline* path = Computer();
    if (!path) return;
    const Vector3 p = transform().Position();
    // Points 5 and 6 repeat points 2 and 3, so the loop out to point 4 comes back to where it
    // left.
    path->SetPoints({p + Vector3(0, -y, 0), p, p + Vector3(0, 0, z), p + Vector3(0, -y, z), p + Vector3(x, -0.5f * y, z),
                     p + Vector3(0, 0, z), p + Vector3(0, -y, z)});
}

void PointGenerator::ChangeRatio(double value) {
    if (engine::TubeGenerator* tube = tubeGenerator.Get()) tube->clipTo = value;
}

void PointGenerator::ChangeMaterial(std::shared_ptr<engine::Material> material) {
    engine::TubeGenerator* tube = tubeGenerator.Get();
    if (!tube || !material) return;
    if (engine::Renderer* renderer = tube->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(std::move(material));
}

void PointGenerator::MovePoint(int index, Vector3 from, Vector3 to, float delay) {
    const engine::Ref<PointGenerator> self(this);
    // Shared by the tween's getter and setter, since both run after this method has returned.
    auto along = std::make_shared<float>(0.0f);
    pulls.push_back(engine::Tweens::To([along] { return *along; },
                       [self, along, index, from, to](float t) {
                           *along = t;
                           if (engine::Spline* path = self ? self->Computer() : nullptr)
                               path->SetPointPosition(index, Vector3::LerpUnclamped(from, to, t));
                       },
                       1.0f, TightenSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay));
}

void PointGenerator::Animation(float delay) {
    if (ani) return;
    ani = true;
    engine::Spline* path = Computer();
    if (!path) return;
    // With the origin at 0 and z = 1, point 1 goes from (0, 0, 0) to (0, -0.1, -0.15) and point 2
    // from (0, 0, 1) to (0, -0.1, 1.15).
    const Vector3 q1 = path->GetPointPosition(1), q2 = path->GetPointPosition(2);
    MovePoint(1, q1, q1 - PullFirst, delay);
    MovePoint(2, q2, q2 - PullSecond, delay);
    if (isFirstPoint) MovePoint(0, path->GetPointPosition(0), q1 - TuckStart, delay);
    if (isLastPoint) {
        const Vector3 q3 = path->GetPointPosition(3);
        MovePoint(3, q3, q3 - TuckEnd, delay);
    }
}

void PointGenerator::Settle() {
    // Does nothing if the tightening has already started; the pulls under way are then the ones
    // ended below.
    Animation(0.0f);
    for (const engine::TweenHandle& pull : pulls) pull.Kill(true);
    pulls.clear();
    // Rebuilt after the points' last move, because a Bake that follows at once would leave no
    // later update to show it.
    if (engine::TubeGenerator* tube = tubeGenerator.Get()) tube->Rebuild();
}

void PointGenerator::Bake() {
    if (engine::TubeGenerator* tube = tubeGenerator.Get()) tube->autoUpdate = false;
}

}  // namespace bindery
