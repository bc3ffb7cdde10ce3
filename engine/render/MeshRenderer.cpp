/*
 * Turns a MeshFilter's mesh, the object's transform and the material slots into a world box for
 * culling and a list of draw calls. Both methods look these up afresh on each call, so nothing
 * here can go stale.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::GetBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const std::shared_ptr<Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return Bounds(transform().Position(), Vector3::zero);
    const Bounds local = mesh->GetBounds();
    const Matrix4x4 toWorld = transform().LocalToWorldMatrix();
    Bounds world(toWorld.MultiplyPoint3x4(local.center), Vector3::zero);
    // Each bit of corner picks the sign on one axis, so 5 (binary 101) is (+, -, +). After a
    // rotation any corner may be the outermost, hence all eight.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        world.Encapsulate(toWorld.MultiplyPoint3x4(local.center + Vector3::Scale(local.extents, sign)));
    }
    return world;
}

void MeshRenderer::CollectDraws(std::vector<DrawCall>& out) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh) return;
    const Matrix4x4 model = transform().LocalToWorldMatrix();
    const auto& slots = sharedMaterials();
    const int count = std::min(mesh->SubMeshCount(), static_cast<int>(slots.size()));
    // The calls hold raw pointers, so the mesh and materials must outlive their use.
    for (int i = 0; i < count; ++i)
        if (slots[static_cast<size_t>(i)]) out.push_back({mesh, i, slots[static_cast<size_t>(i)].get(), model});
}

}  // namespace engine
