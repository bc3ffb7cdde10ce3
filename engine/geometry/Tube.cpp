#include "engine/geometry/Tube.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"

namespace engine {

TubeGenerator::TubeGenerator(const TubeGenerator& other)
    : Behaviour(other),
      spline(other.spline),
      radius(other.radius),
      sides(other.sides),
      segmentsPerPoint(other.segmentsPerPoint),
      clipTo(other.clipTo),
      autoUpdate(other.autoUpdate) {}

bool TubeGenerator::Refresh() {
    if (!autoUpdate) return false;
    const Spline* curve = spline.Get();
    if (!curve) return false;
    const Matrix4x4 frame = transform().WorldToLocalMatrix();
    if (curve->Version() == builtVersion && clipTo == builtClip && radius == builtRadius && sides == builtSides &&
        frame == builtFrame && mesh)
        return false;
    Rebuild();
    return true;
}

void TubeGenerator::Rebuild() {
    const Spline* curve = spline.Get();
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!curve || !filter) return;
    const Matrix4x4 frame = transform().WorldToLocalMatrix();
    const double clip = std::clamp(clipTo, 0.0, 1.0);
    // Rings at an even spacing along the drawn part; at least the two ends.
    const int rings = std::max(2, int(std::ceil(clip * segmentsPerPoint * std::max(1, curve->PointCount() - 1))) + 1);
    std::vector<Vector3> path;
    path.reserve(std::size_t(rings));
    for (int i = 0; i < rings; ++i) path.push_back(frame.MultiplyPoint3x4(curve->Evaluate(clip * i / (rings - 1))));
    if (!mesh) mesh = std::make_shared<Mesh>();
    // Channels go in one by one, so the mesh keeps its identity (and its GPU copy knows
    // it changed). Nothing drawn yet is an empty mesh, not a stray cap.
    mesh->Clear();
    if (clip * curve->Length() > 1e-5 && radius > 0.0f) {
        Mesh built = MeshKit::Tube(path, radius, sides, true);
        mesh->SetVertices(built.Vertices());
        mesh->SetNormals(built.Normals());
        mesh->SetUv(built.Uv());
        mesh->SetTriangles(built.GetTriangles(0), 0);
    }
    mesh->name = "Tube";
    if (filter->sharedMesh() != mesh) filter->SetMesh(mesh);
    builtVersion = curve->Version();
    builtClip = clipTo;
    builtRadius = radius;
    builtSides = sides;
    builtFrame = frame;
    ++builds;
}

}  // namespace engine
