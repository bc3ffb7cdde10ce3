#pragma once
// Draws the UI on the screen as the frame's last pass, over the 3D scene: one mesh
// holding the frame's draw list, one sub-mesh per batch, each drawn with the UI
// shader and its batch's texture, through an orthographic projection in screen pixels.
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UIBatcher.h"

namespace engine {

class Device;
class World;

class UIRenderer {
public:
    void Render(Device& device);
    // What the last Render drew.
    const UIDrawList& DrawList() const { return drawList; }

    // Adds a render hook that draws the UI on the current device; add it after the
    // hook that draws the cameras, so that the UI lands on top.
    static ListenerId Install(World& world);

private:
    Material& MaterialFor(const std::shared_ptr<Texture>& texture);

    UIDrawList drawList;
    Mesh mesh;
    // One material per texture seen last frame or this one.
    std::map<const Texture*, std::unique_ptr<Material>> materials;
    std::map<const Texture*, std::unique_ptr<Material>> previousMaterials;
};

}  // namespace engine
