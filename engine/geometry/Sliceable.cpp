/*
 * Cuts a scene object in two from a plane given in world space. SliceAsync moves the plane into
 * the object's space and queues a copy of the mesh; when the result arrives, Apply extends the
 * materials, clones the object for the negative piece and only then swaps the object's own mesh.
 */
#include "engine/geometry/Sliceable.h"

#include "engine/core/World.h"
#include "engine/geometry/SliceQueue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// The plane in the object's own space (its scale may be uneven).
Plane ToLocal(const Transform& t, const Plane& world) {
    // With a world point written as origin plus scaled axes, the local normal is the world normal
    // dotted with each axis, and dividing by its length makes it unit again. Scale 2 along x at
    // the origin turns the plane x = 4 into x = 2.
    const Vector3 origin = t.TransformPoint(Vector3::zero);
    const Vector3 normal(Vector3::Dot(t.TransformVector(Vector3::right), world.normal),
                         Vector3::Dot(t.TransformVector(Vector3::up), world.normal),
                         Vector3::Dot(t.TransformVector(Vector3::forward), world.normal));
    const float length = normal.Magnitude();
    return {normal / length, world.GetDistanceToPoint(origin) / length};
}

void Fit(GameObject& piece, const std::shared_ptr<Mesh>& mesh) {
    if (auto* filter = piece.GetComponent<MeshFilter>()) filter->SetMesh(mesh);
    if (auto* meshCollider = piece.GetComponent<MeshCollider>()) meshCollider->sharedMesh = mesh;
    if (auto* box = piece.GetComponent<BoxCollider>()) {
        box->center = mesh->GetBounds().center;
        box->size = mesh->GetBounds().Size();
    }
}

}  // namespace

void Sliceable::SliceAsync(const Plane& worldPlane, Result onDone) {
    auto* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    const Mesh& mesh = *filter->sharedMesh();
    // Once set, the index is kept, so later slices of this object put their cut faces in the same
    // sub-mesh.
    if (capSubMesh < 0) capSubMesh = mesh.SubMeshCount();
    // The object may be destroyed while the slice runs; the Ref lets the callback find that out
    // where a raw this would dangle.
    const Ref<Sliceable> self(this);
    SliceQueue::Submit(mesh, ToLocal(transform(), worldPlane), capSubMesh,
                       [self, onDone = std::move(onDone)](SlicedMesh result) {
                           // A target already asked to go is as good as gone: its
                           // destroy lands at the end of this frame.
                           Sliceable* target = self.Get();
                           if (target && !target->gameObject().IsDestroyQueued()) target->Apply(result, onDone);
                       });
}

void Sliceable::Apply(SlicedMesh& result, const Result& onDone) {
    if (!result.sliced) {
        if (onDone) onDone(false, {}, {});
        return;
    }
    if (auto* renderer = gameObject().GetComponent<MeshRenderer>()) {
        auto slots = renderer->sharedMaterials();
        // With two slots and capSubMesh 2 the list grows to three. This precedes the cloning so
        // that the copy starts with the cap material too.
        if (slots.size() <= size_t(capSubMesh)) {
            const auto first = slots.empty() ? nullptr : slots.front();
            slots.resize(size_t(capSubMesh) + 1);
            slots[size_t(capSubMesh)] = capMaterial ? capMaterial : first;
            renderer->SetSharedMaterials(std::move(slots));
        }
    }
    GameObject& cutOff = Instantiate(gameObject(), transform().Parent());
    cutOff.SetName(gameObject().Name() + " (cut)");
    cutOff.transform().SetLocalPosition(transform().LocalPosition());
    cutOff.transform().SetLocalRotation(transform().LocalRotation());
    cutOff.transform().SetLocalScale(transform().LocalScale());
    // Must come before Fit, which only sizes colliders that are already there.
    if (!cutOff.GetComponent<BoxCollider>() && !cutOff.GetComponent<MeshCollider>()) cutOff.AddComponent<BoxCollider>();
    Fit(cutOff, result.negative);
    Rigidbody* body = cutOff.GetComponent<Rigidbody>();
    if (!body) body = &cutOff.AddComponent<Rigidbody>();
    body->isKinematic = true;
    // A body cloned from a moving object should not carry that motion into the cut-off piece.
    body->velocity = body->angularVelocity = Vector3::zero;
    Fit(gameObject(), result.positive);
    if (onDone) onDone(true, Ref<GameObject>(cutOff), Ref<GameObject>(gameObject()));
}

}  // namespace engine
