/*
 * Gives each object a slot and a generation, and takes the slot back on destruction for a later
 * object. Destruction clears the pointer but leaves the generation, which the next registration in
 * that slot raises.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> freeSlots;
    return freeSlots;
}

ObjectId Register(Object* object) {
    auto& slots = detail::objectSlots;
    auto& freeSlots = FreeSlots();
    if (slots.empty()) slots.emplace_back();  // slot 0
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    detail::ObjectSlot& slot = slots[index];
    slot.object = object;
    // If slot 5 last held generation 1, its next object gets 2, so old handles carrying 1 no
    // longer match.
    ++slot.generation;
    // Generation 0 marks an empty id, so a wrap-around skips it.
    if (slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
}

void Unregister(ObjectId id) {
    auto& slots = detail::objectSlots;
    if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    FreeSlots().push_back(id.index);
}

}  // namespace

Object::Object() : id(Register(this)) {}

Object::~Object() { Unregister(id); }

Object::Object(const Object& other) : id(Register(this)), name(other.name) {}

Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}

}  // namespace engine
