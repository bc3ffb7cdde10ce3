#pragma once
// Components give objects their behaviour. The world calls the lifecycle methods in
// the frame order written down in World.h; game code overrides the ones it needs.
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RefVisitor.h"

namespace engine {

class GameObject;
class Transform;
class World;

namespace detail {
// A small dense number for each concrete component class, handed out on first sight.
int TypeIndexOf(const std::type_info& type);
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object yet and has run no lifecycle step.
    Component(const Component& other) : Object(other), enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // On: its object is active in the hierarchy, it is enabled, and OnEnable has run.
    bool IsActiveAndEnabled() const { return isOn; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Lists the component's handle fields (see RefVisitor). Override when it has any.
    virtual void Refs(RefVisitor&) {}
    // A fresh copy of this component with the same field values (see Behaviour).
    virtual std::unique_ptr<Component> Clone() const = 0;

    // The number of this component's concrete class (see ComponentCast).
    int TypeIndex() const {
        if (typeIndex < 0) typeIndex = detail::TypeIndexOf(typeid(*this));
        return typeIndex;
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool isOn = false;
    bool destroyQueued = false;
    int updateSlot = -1;  // index in the world's update list
    mutable int typeIndex = -1;  // found on first use; a copy finds its own
};

// The component as a T, or nullptr when it is not one. Whether a class is a T is
// asked of the type system once per class; later checks cost a table look-up, which
// matters because GetComponent runs this for every component it passes. Main thread.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        static std::vector<signed char> isT;  // per class number: -1 not asked yet, 0 no, 1 yes
        const auto index = static_cast<size_t>(component->TypeIndex());
        if (index >= isT.size()) isT.resize(index + 1, -1);
        signed char& answer = isT[index];
        if (answer < 0) answer = dynamic_cast<T*>(component) != nullptr;
        if (!answer) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(component);
        else
            return dynamic_cast<T*>(component);
    }
}
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

// Base for concrete components: supplies Clone from the copy constructor.
//   class Spray : public engine::Behaviour<Spray> { ... };
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
