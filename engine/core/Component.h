#pragma once
// Components give objects their behaviour. The world calls the lifecycle methods in
// the frame order written down in World.h; game code overrides the ones it needs.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RefVisitor.h"

namespace engine {

class GameObject;
class Transform;
class World;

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
};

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
