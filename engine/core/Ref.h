#pragma once
// Ref<T>: a handle to a scene object. It never owns; it reads empty once the object
// has been destroyed, which is how game code tells "gone" from "there".
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class Component;
template <class T>
T* ComponentCast(Component* component);  // Component.h

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? static_cast<const Object*>(object)->InstanceId() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or nullptr when it is gone. The id pins the exact object, so the
    // cast is safe: the slot holds the object this handle was made from, a T.
    T* Get() const { return static_cast<T*>(Object::Find(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id; }
    bool operator==(const Ref& other) const { return id == other.id; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Cloning rewrites handles that point inside the copied hierarchy.
    void Retarget(ObjectId newId) { id = newId; }

private:
    ObjectId id;
};

// Downcast of a handle; empty when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    if constexpr (std::is_base_of_v<Component, T> && std::is_base_of_v<Component, U>)
        return Ref<U>(ComponentCast<U>(ref.Get()));
    else
        return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine
