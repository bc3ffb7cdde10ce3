#pragma once
// The punched holes of one object, cut on a worker: a punch takes the meshes and where
// they stand at once and hands the subtraction to a thread, so no frame pays for it (a
// cover with a row of holes took 1 to 3 ms a cut, more with each hole). Each cut starts
// from the one before, and the results are written in order, each on the first frame
// after it is ready; the punch leg covers the spot meanwhile.
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace bindery {

class PendingCuts : public engine::Behaviour<PendingCuts> {
public:
    // object's mesh minus clip's, both as they stand now, shifted by minus offset (see
    // CSG::Cut), written into object's mesh filter and renderer when ready. Nothing when
    // either lacks a mesh filter with a mesh.
    static void Cut(engine::GameObject& object, engine::GameObject& clip, const engine::Vector3& offset);
    // Blocks until every cut asked for on object is computed; the next frame writes them.
    static void Wait(const engine::GameObject& object);
    // then runs once every cut asked for on object so far is written: now when none is
    // pending.
    static void WhenWritten(engine::GameObject& object, std::function<void()> then);

protected:
    void Update() override;

private:
    struct Job {
        std::shared_future<std::shared_ptr<engine::Mesh>> mesh;
        std::vector<std::shared_ptr<engine::Material>> materials;
    };
    std::deque<Job> cuts;
    std::vector<std::function<void()>> whenWritten;
};

}  // namespace bindery
