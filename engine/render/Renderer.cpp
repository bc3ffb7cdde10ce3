/*
 * Keeps the list of enabled renderers and each renderer's material slots, with a flag per slot
 * telling whether its material is already this renderer's own. Shared setters clear the flags; the
 * first read through material() or materials() clones what is unflagged. slots and own must keep
 * the same length, so whatever resizes one resizes the other.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ActiveList.h"

namespace engine {
namespace {
ActiveList<Renderer>& Registry() {
    static ActiveList<Renderer> list;
    return list;
}
}  // namespace

const std::vector<Renderer*>& Renderer::OnRenderers() { return Registry().Items(); }
void Renderer::OnEnable() { Registry().Add(this); }
void Renderer::OnDisable() { Registry().Remove(this); }

Renderer::Renderer(const Renderer& other) : Component(other), slots(other.slots), own(other.slots.size(), false) {}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    slots = std::move(value);
    own.assign(slots.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return slots.empty() ? nullptr : slots.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (slots.empty()) {
        slots.push_back(nullptr);
        own.push_back(false);
    }
    slots.front() = std::move(value);
    own.front() = false;
}

// The slot must exist; material() checks that first. An empty slot is flagged too, and stays empty
// until a setter fills it.
std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
    if (!own[slot] && slots[slot]) {
        auto copy = std::make_shared<Material>(*slots[slot]);
        copy->name += " (Instance)";
        slots[slot] = std::move(copy);
    }
    own[slot] = true;
    return slots[slot];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < slots.size(); ++i) OwnCopy(i);
    return slots;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> value) {
    slots = std::move(value);
    own.assign(slots.size(), true);
}

std::shared_ptr<Material> Renderer::material() { return slots.empty() ? nullptr : OwnCopy(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    // This also creates slot 0 when there is none, so own.front() below is valid; the flag it
    // clears is then set again.
    SetSharedMaterial(std::move(value));
    own.front() = true;
}

}  // namespace engine
