#pragma once
// Base of the components that draw something (mesh renderers, and the particle and
// sprite renderers of other modules): their material slots and what they hand the
// scene renderer.
//
// Shared materials are the authored ones, possibly shared with other renderers;
// editing one changes every renderer that holds it. Reading materials() (or
// material()) gives this renderer its own copies — made once, on that first read,
// named "<name> (Instance)" — so that edits through them touch only this renderer.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Device.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value);
    // The first slot; nothing when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Sets the first slot (made when there is none); the other slots stay.
    void SetSharedMaterial(std::shared_ptr<Material> value);

    // This renderer's own materials (see above); empty slots stay empty.
    const std::vector<std::shared_ptr<Material>>& materials();
    // Taken as this renderer's own: later reads do not copy them again.
    void SetMaterials(std::vector<std::shared_ptr<Material>> value);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> value);

    // World-space box around what it draws.
    virtual Bounds GetBounds() const = 0;
    // What to draw now, one call per sub-mesh that has a material.
    virtual void CollectDraws(std::vector<DrawCall>& out) const = 0;

    // The renderers that are on, in the order they came on: what the cameras draw,
    // without a walk of the world. Kinds that override OnEnable or OnDisable call
    // these first.
    static const std::vector<Renderer*>& OnRenderers();

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;
    // A copy holds the same materials as shared ones: it makes its own copies when it
    // first reads materials(), so editing the copy never reaches the original.
    Renderer(const Renderer& other);

private:
    std::shared_ptr<Material> OwnCopy(size_t slot);

    std::vector<std::shared_ptr<Material>> slots;
    std::vector<bool> own;  // per slot: holds this renderer's own material
};

}  // namespace engine
