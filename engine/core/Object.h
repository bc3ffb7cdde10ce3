#pragma once
// Base of everything that lives in a scene. Each object gets a generation-checked id
// so that handles to it can tell when it is gone.
#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    // One number per object, never reused while the process runs; good as a map key.
    std::uint64_t Key() const { return (std::uint64_t(generation) << 32) | index; }
    bool IsValid() const { return generation != 0; }
    bool operator==(const ObjectId&) const = default;
};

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

    // The live object with this id, or nullptr once it has been destroyed.
    static Object* Find(ObjectId id);

private:
    ObjectId id;
    std::string name;
};

}  // namespace engine
