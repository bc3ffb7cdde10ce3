#pragma once
// An object in a scene: a name, an active flag, a layer, its Transform (always the
// first component) and its other components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

class GameObject : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform& transform() const { return *static_cast<Transform*>(components.front().get()); }
    Scene& GetScene() const { return *scene; }

    // Adds a component. On an object active in the hierarchy it wakes and enables at
    // once (outside a scene build); its Start runs before its first Update.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components)
            if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = &transform(); t; t = t->ParentPtr())
            if (auto* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    bool activeSelf() const { return active; }
    // Asked to be destroyed; it goes at the end of the frame.
    bool IsDestroyQueued() const { return destroyQueued; }
    // Kept up to date by SetActive and reparenting, so asking costs nothing.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    int layer = 0;
    std::string tag = "Untagged";

private:
    friend class Scene;
    friend class World;
    GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);

    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasActiveInHierarchy);
    // Recomputes the cached flag here and, where it changed, below.
    void RefreshActiveInHierarchy();
    // visit(go) returns false to stop the walk.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !ActiveInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (Transform* child : transform().Children())
            if (!child->gameObject().VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }

    Scene* scene;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = true;  // active here and in every parent
    bool destroyQueued = false;
    bool dying = false;  // being torn down by the world right now
};

template <class T>
T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }

}  // namespace engine
