#pragma once
// Mesh subtraction: what is left of one closed triangle mesh (the subject) after a
// second closed mesh (the clip) is taken out of it, as a punch takes a hole out of a
// cover. Both meshes are placed by their own local-to-world matrices; the answer is
// in world coordinates.
//
// The answer is closed when both inputs are (every edge shared by two triangles once
// vertices at one place are taken as one). The subject's surviving faces keep their
// sub-mesh, and their normals and uv, interpolated where a face is split; faces left
// untouched keep their corners exactly. The clip's faces inside the subject become the
// walls of the hole, turned inside out, in sub-mesh wallSubMesh (by default a new one
// after the subject's), with the clip's uv.
//
// How: every triangle is cut by the planes of the other mesh's triangles that cross
// it, into convex pieces that each lie wholly inside or outside the other solid.
// Points are named by what made them (an edge and a plane, or two planes in a face),
// so both sides of a shared edge and both meshes along the cut curve use the same
// points; sides are decided exactly for input points. The clip is grown by a few parts
// in a million first, so faces that lie flush with the subject's open up cleanly.
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace engine::MeshBoolean {

Mesh Subtract(const Mesh& subject, const Matrix4x4& subjectToWorld, const Mesh& clip, const Matrix4x4& clipToWorld,
              int wallSubMesh = -1);

}  // namespace engine::MeshBoolean
