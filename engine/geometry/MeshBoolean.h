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
// How: every triangle near the other mesh is cut by the planes of the other mesh's
// triangles that cross it, into convex pieces that each lie wholly inside or outside
// the other solid (told by the parity of a ray straight up). Points are named by what
// made them (an edge and a plane, or three planes), so both sides of a shared edge and
// both meshes along the cut curve use the same points, and every piece takes in the
// points its neighbours put on its edges; sides are decided exactly for input points.
// Faces far from the clip are copied as they are; a big face near it is first cut down
// to the clip's box, so a punch adds triangles only around its hole. The clip is grown
// by a few parts in a million first, so faces that lie flush with the subject's open up
// cleanly (a clip resting on the subject from outside leaves a dent that deep).
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace engine::MeshBoolean {

Mesh Subtract(const Mesh& subject, const Matrix4x4& subjectToWorld, const Mesh& clip, const Matrix4x4& clipToWorld,
              int wallSubMesh = -1);

}  // namespace engine::MeshBoolean
