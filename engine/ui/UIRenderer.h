#pragma once
// Draws the UI on the screen as the frame's last pass, over the 3D scene: one mesh
// holding the frame's draw list, one sub-mesh per batch, each drawn with the UI
// shader and its batch's texture, through an orthographic projection in screen pixels.
// The mesh is rebuilt, and so uploaded, only on frames whose triangles differ from
// what it holds: a still UI costs the GPU no upload. The list is built before the
// cameras draw, so that they shade nothing under the UI's opaque panels.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UIBatcher.h"

namespace engine {

class Device;
class World;

class UIRenderer {
public:
    // Lays the UI out and lists what it draws this frame, and what it hides.
    void Build();
    // Draws what Build listed.
    void Render(Device& device);
    // What the last Build listed.
    const UIDrawList& DrawList() const { return drawList; }
    // The screen pixels of the current device that the listed UI hides, those large
    // enough to be worth leaving out of the cameras' drawing.
    std::vector<Rect> Covered(const Device& device) const;

    // Adds the frame's render hook on the current device: the UI's list, every camera
    // (RenderCameras), then the UI on top.
    static ListenerId Install(World& world);

private:
    Material& MaterialFor(const std::shared_ptr<Texture>& texture);
    bool SameAsShown() const;  // the draw list holds the triangles the mesh holds
    void Rebuild();            // the mesh from the draw list

    UIDrawList drawList;
    Mesh mesh;
    // What the mesh was built from.
    std::vector<UIVertex> shownVertices;
    std::vector<std::uint32_t> shownIndices;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> shownRanges;  // first index, count per batch
    // One material per texture seen last frame or this one.
    std::map<const Texture*, std::unique_ptr<Material>> materials;
    std::map<const Texture*, std::unique_ptr<Material>> previousMaterials;
};

}  // namespace engine
