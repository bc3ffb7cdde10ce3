/*
 * Subtracts one object's mesh from another's and writes the mesh and its materials to a result
 * object. The static Cut does the scene reads and writes, while WallMaterials and Difference work
 * only on what they are given, so they can be used apart from it. The component's own Cut and Move
 * take the same path with its three references.
 */
#include "game/tools/binding/CSG.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/geometry/MeshBoolean.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"

namespace bindery {

using namespace engine;

namespace {

std::shared_ptr<Mesh> MeshOf(GameObject& object) {
    MeshFilter* filter = object.GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

std::shared_ptr<Material> MaterialOf(GameObject& object) {
    Renderer* renderer = object.GetComponent<Renderer>();
    return renderer ? renderer->sharedMaterial() : nullptr;
}

}  // namespace

bool CSG::Cut(GameObject& subj, GameObject& clip, GameObject& result, const Vector3& offset) {
    const std::shared_ptr<Mesh> subject = MeshOf(subj), cutter = MeshOf(clip);
    MeshFilter* target = result.GetComponent<MeshFilter>();
    if (!subject || !cutter || !target) return false;

    std::vector<std::shared_ptr<Material>> materials;
    if (Renderer* renderer = subj.GetComponent<Renderer>()) materials = renderer->sharedMaterials();
    // Settled before the subtraction, which needs to know the sub-mesh the walls go into. This
    // also extends the material list that the result receives.
    const int wallSubMesh = WallMaterials(materials, subject->SubMeshCount(), MaterialOf(clip));
    auto mesh = Difference(*subject, subj.transform().LocalToWorldMatrix(), *cutter, clip.transform().LocalToWorldMatrix(),
                           wallSubMesh, offset);

    if (Renderer* renderer = result.GetComponent<Renderer>()) renderer->SetSharedMaterials(std::move(materials));
    target->SetMesh(std::move(mesh));
    return true;
}

int CSG::WallMaterials(std::vector<std::shared_ptr<Material>>& materials, int subMeshCount,
                       const std::shared_ptr<Material>& wall) {
    // One slot per sub-mesh and at least one, so that an appended wall material lines up with the
    // new last sub-mesh. With two sub-meshes and one material, the list grows to two and the wall
    // becomes index 2.
    materials.resize(std::size_t(std::max(1, subMeshCount)));
    const auto same = std::find(materials.begin(), materials.end(), wall);
    // A null wall is not matched, since it would equal the empty slots that resize may add and the
    // walls would join an unrelated sub-mesh.
    if (wall && same != materials.end()) return int(same - materials.begin());
    materials.push_back(wall);
    return -1;
}

std::shared_ptr<Mesh> CSG::Difference(const Mesh& subject, const Matrix4x4& subjectToWorld, const Mesh& cutter,
                                      const Matrix4x4& clipToWorld, int wallSubMesh, const Vector3& offset) {
    auto mesh = std::make_shared<Mesh>(MeshBoolean::Subtract(subject, subjectToWorld, cutter, clipToWorld, wallSubMesh));
    std::vector<Vector3> vertices = mesh->Vertices();
    // Undoes the result's position only: a vertex at world x 3.2 with an offset of 3 is stored at
    // 0.2, and the result's transform adds the 3 back.
    for (Vector3& v : vertices) v = v - offset;
    mesh->SetVertices(std::move(vertices));
    mesh->name = subject.name;
    return mesh;
}

void CSG::Cut() {
    if (subj && clip && result) Cut(*subj, *clip, *result, TestOffset);
}

void CSG::Move() {
    if (!canMove || !clip) return;
    // Held false until the landing, so a second call cannot start a jump from a point in mid-air.
    canMove = false;
    Transform& moved = clip->transform();
    const Ref<CSG> self(this);
    DOJump(moved, moved.Position() + Vector3::forward * space, JumpPower, 1, JumpSeconds).OnComplete([self] {
        if (!self) return;
        self->canMove = true;
        // Cut here reads clip's matrix after the jump has ended, so the hole is made where it
        // landed.
        self->Cut();
    });
}

Vector3 CSG::GetVertexWorldPosition(const Vector3& vertex, const Transform& owner) {
    return owner.LocalToWorldMatrix().MultiplyPoint3x4(vertex);
}

}  // namespace bindery
