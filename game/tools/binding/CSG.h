#pragma once
// CSG: takes one solid out of another. Its static Cut is how a punch head makes a real
// hole in the notebook: the subject's mesh minus the clip's, both as they stand in the
// world, written into the result's mesh filter and renderer. The walls of the hole get
// the clip's material (in the sub-mesh of that material when the result already has
// one, so a row of punches adds one sub-mesh, not one each).
//
// The answer comes back in world space and every vertex is shifted by minus offset: the
// caller passes the result's world position and keeps the result unrotated and
// unscaled, so the mesh ends up in the result's own frame.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace bindery {

class CSG : public engine::Behaviour<CSG> {
public:
    static constexpr float JumpPower = 1.0f;
    static constexpr float JumpSeconds = 0.5f;
    static inline const engine::Vector3 TestOffset{0.0f, 0.85f, 0.0f};  // the component's own Cut

    engine::Ref<engine::GameObject> subj;    // whose mesh is cut
    engine::Ref<engine::GameObject> clip;    // whose mesh is taken out
    engine::Ref<engine::GameObject> result;  // receives the difference
    float space = 1.0f;                      // length of the test move
    bool canMove = true;

    // False (and nothing written) when an object lacks a mesh filter with a mesh.
    static bool Cut(engine::GameObject& subj, engine::GameObject& clip, engine::GameObject& result,
                    const engine::Vector3& offset);
    // The two halves of Cut, for a caller that does the subtraction elsewhere (on a
    // worker). Materials: the result's materials once the walls are added, given the
    // subject's materials and sub-mesh count and the clip's material; the index of the
    // walls' sub-mesh comes back, or -1 for a new one at the end.
    static int WallMaterials(std::vector<std::shared_ptr<engine::Material>>& materials, int subMeshCount,
                             const std::shared_ptr<engine::Material>& wall);
    // The difference itself, touching no scene object (any thread).
    static std::shared_ptr<engine::Mesh> Difference(const engine::Mesh& subject, const engine::Matrix4x4& subjectToWorld,
                                                    const engine::Mesh& cutter, const engine::Matrix4x4& clipToWorld,
                                                    int wallSubMesh, const engine::Vector3& offset);
    // The same on the component's own objects, with TestOffset.
    void Cut();
    // Jumps clip forward by space and cuts where it lands; ignored while a jump runs.
    void Move();
    // vertex through owner's local-to-world matrix (position, rotation and scale).
    static engine::Vector3 GetVertexWorldPosition(const engine::Vector3& vertex, const engine::Transform& owner);

    void Refs(engine::RefVisitor& visit) override { visit(subj, clip, result); }
};

}  // namespace bindery
