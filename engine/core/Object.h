#pragma once
// Base of everything that lives in a scene. Each object gets a generation-checked id
// so that handles to it can tell when it is gone.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    // One number per object, never reused while the process runs; good as a map key.
    std::uint64_t Key() const { return (std::uint64_t(generation) << 32) | index; }
    bool IsValid() const { return generation != 0; }
    bool operator==(const ObjectId&) const = default;
};

class Object;

namespace detail {
// The slot table behind ids: an id is valid while its slot holds the same generation.
// Slot 0 stays unused so a zero id is never valid. Main thread.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};
inline std::vector<ObjectSlot> objectSlots;
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object: it gets its own id and keeps the name.
    Object(const Object& other);
    Object& operator=(const Object& other);

    ObjectId InstanceId() const { return id; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // The live object with this id, or nullptr once it has been destroyed. Inline:
    // every handle read comes through here.
    static Object* Find(ObjectId id) {
        const auto& slots = detail::objectSlots;
        if (id.index == 0 || id.index >= slots.size()) return nullptr;
        const detail::ObjectSlot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    ObjectId id;
    std::string name;
};

}  // namespace engine
