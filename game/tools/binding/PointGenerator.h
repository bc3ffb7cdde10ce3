#pragma once
// One stitch: a seven-point path along the spine, drawn as a thread tube. The thread
// comes up through the paper at the stitch's origin, runs along the spine by z, goes
// down, loops round the spine's edge (x) and back over, and goes down again. The needle
// draws it up to a fraction (ChangeRatio); at the end a tightening pulls its top
// points in once, and Bake freezes the tube.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/geometry/Spline.h"
#include "engine/geometry/Tube.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenHandle.h"

namespace bindery {

class PointGenerator : public engine::Behaviour<PointGenerator> {
public:
    static constexpr int PointCount = 7;
    static constexpr float TightenSeconds = 0.5f;
    static inline const engine::Vector3 PullFirst{0.0f, 0.1f, 0.15f};       // point 1 moves by minus this
    static inline const engine::Vector3 PullSecond{0.0f, 0.1f, -0.15f};     // point 2
    static inline const engine::Vector3 TuckStart{0.0f, 0.45f, -0.05f};     // the first stitch's point 0, from point 1
    static inline const engine::Vector3 TuckEnd{0.0f, 0.0f, 0.25f};         // the last stitch's point 3

    engine::Ref<engine::TubeGenerator> tubeGenerator;  // its spline is the stitch path
    float x = 0.0f;  // sideways reach of the loop under the paper
    float y = 0.0f;  // depth below the origin
    float z = 0.0f;  // length along the spine
    bool ani = false;
    bool isFirstPoint = false;
    bool isLastPoint = false;

    // The stitch path; nullptr without a tube generator or spline.
    engine::Spline* Computer() const;
    // Authoring: writes the seven-point path from the stitch's world position.
    void Init();
    // The thread is drawn from the start up to that fraction of the path's length.
    void ChangeRatio(double value);
    void ChangeMaterial(std::shared_ptr<engine::Material> material);
    // The tightening, once; starts after delay seconds.
    void Animation(float delay);
    // The tube stops being rebuilt.
    void Bake();
    // Pulled tight at once (the tightening started now if it had not, and ended), the
    // tube drawn to where the needle left it and rebuilt, ready to bake.
    void Settle();

    void Refs(engine::RefVisitor& visit) override { visit(tubeGenerator); }

private:
    std::vector<engine::TweenHandle> pulls;  // the tightening's point tweens

    // Point index moves from `from` to `to` over TightenSeconds, linearly, after delay.
    void MovePoint(int index, engine::Vector3 from, engine::Vector3 to, float delay);
};

}  // namespace bindery
