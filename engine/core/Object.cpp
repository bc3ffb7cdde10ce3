#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Slot table: an id is valid while its slot holds the same generation.
struct Registry {
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots{Slot{}};  // slot 0 stays unused so a zero id is never valid
    std::vector<std::uint32_t> freeSlots;

    ObjectId Register(Object* object) {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        }
        Slot& slot = slots[index];
        slot.object = object;
        ++slot.generation;
        if (slot.generation == 0) slot.generation = 1;
        return {index, slot.generation};
    }

    void Unregister(ObjectId id) {
        if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
        slots[id.index].object = nullptr;
        freeSlots.push_back(id.index);
    }

    Object* Find(ObjectId id) const {
        if (id.index == 0 || id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() : id(TheRegistry().Register(this)) {}

Object::~Object() { TheRegistry().Unregister(id); }

Object::Object(const Object& other) : id(TheRegistry().Register(this)), name(other.name) {}

Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}

Object* Object::Find(ObjectId id) { return TheRegistry().Find(id); }

}  // namespace engine
