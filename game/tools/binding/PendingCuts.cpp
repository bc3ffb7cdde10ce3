/*
 * Subtracts one mesh from another on workers and writes the results back in the order asked. Cut
 * adds a job to the object's queue, and that job's work first waits for the mesh of the job before
 * it, so each hole is cut into the result of the last. Update takes finished jobs off the front,
 * and once the queue is empty it runs the callbacks left by WhenWritten. The workers use only what
 * Cut captured, never the queue itself.
 */
#include "game/tools/binding/PendingCuts.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Background.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/tools/binding/CSG.h"

namespace bindery {

using namespace engine;

void PendingCuts::Cut(GameObject& object, GameObject& clip, const Vector3& offset) {
    MeshFilter* target = object.GetComponent<MeshFilter>();
    MeshFilter* cutterFilter = clip.GetComponent<MeshFilter>();
    const std::shared_ptr<Mesh> cutter = cutterFilter ? cutterFilter->sharedMesh() : nullptr;
    if (!target || !target->sharedMesh() || !cutter) return;
    PendingCuts* pending = object.GetComponent<PendingCuts>();
    if (!pending) pending = &object.AddComponent<PendingCuts>();

    // What the object holds once the cuts before this one are written.
    std::vector<std::shared_ptr<Material>> materials;
    // While cuts are pending the renderer still has an older list, so the newest job's list is the
    // one to build on.
    if (!pending->cuts.empty()) {
        materials = pending->cuts.back().materials;
    } else if (Renderer* renderer = object.GetComponent<Renderer>()) {
        materials = renderer->sharedMaterials();
    }
    // A shared future lets the next worker read this result even after Update has popped its job.
    std::shared_future<std::shared_ptr<Mesh>> before;
    if (!pending->cuts.empty()) before = pending->cuts.back().mesh;
    const std::shared_ptr<const Mesh> now = target->sharedMesh();
    // The walls go to the sub-mesh of the clip's material, a new one the first time.
    Renderer* clipRenderer = clip.GetComponent<Renderer>();
    const int wallSubMesh =
        CSG::WallMaterials(materials, now->SubMeshCount(), clipRenderer ? clipRenderer->sharedMaterial() : nullptr);

    // Taken now, because either object may have moved by the time the worker runs.
    const Matrix4x4 objectToWorld = object.transform().LocalToWorldMatrix();
    const Matrix4x4 clipToWorld = clip.transform().LocalToWorldMatrix();
    auto work = [before, now, objectToWorld, cutter, clipToWorld, wallSubMesh, offset]() {
        const std::shared_ptr<const Mesh> subject = before.valid() ? before.get() : now;
        return CSG::Difference(*subject, objectToWorld, *cutter, clipToWorld, wallSubMesh, offset);
    };
    pending->cuts.push_back({RunOnWorker(std::move(work)).share(), std::move(materials)});
}

void PendingCuts::Wait(const GameObject& object) {
    if (const PendingCuts* pending = object.GetComponent<PendingCuts>())
        for (const Job& job : pending->cuts) job.mesh.wait();
}

void PendingCuts::WhenWritten(GameObject& object, std::function<void()> then) {
    PendingCuts* pending = object.GetComponent<PendingCuts>();
    if (!pending || pending->cuts.empty()) {
        then();
        return;
    }
    pending->whenWritten.push_back(std::move(then));
}

void PendingCuts::Update() {
    MeshFilter* target = GetComponent<MeshFilter>();
    // A zero timeout asks without blocking the frame. The loop stops at the first unfinished job,
    // but writes several in one frame if they are ready.
    while (!cuts.empty() && cuts.front().mesh.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Job job = std::move(cuts.front());
        cuts.pop_front();
        if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetSharedMaterials(std::move(job.materials));
        if (target) target->SetMesh(job.mesh.get());
    }
    // The callbacks wait for an empty queue, so a cut added after WhenWritten holds them back too.
    if (!cuts.empty() || whenWritten.empty()) return;
    // The list is emptied before the calls, so a callback may ask for new cuts and register again
    // without disturbing this loop.
    for (auto& then : std::exchange(whenWritten, {})) then();
}

}  // namespace bindery
