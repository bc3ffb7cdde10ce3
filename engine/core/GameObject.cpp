/*
 * Keeps an object's component list and its cached active flag, and reports attached components and
 * activation changes to the world. SetActive and reparenting both recompute the flag down the
 * hierarchy first, then hand the world its earlier value. The constructor puts the Transform in
 * front, where transform() expects it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(Scene& owningScene, std::string objectName, std::unique_ptr<Transform> transform)
    : scene(&owningScene) {
    SetName(std::move(objectName));
    transform->owner = this;
    components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go last to first, the Transform (first) last of all.
    while (!components.empty()) components.pop_back();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform().ParentPtr();
    const bool now = active && (!parent || parent->gameObject().activeInHierarchy);
    // An unchanged flag ends the walk, since children depend on this object only through it:
    // setting active under an inactive parent leaves the flag false and touches no child.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (Transform* child : transform().Children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    // Read now, because the refresh below overwrites the cached flag.
    bool was = ActiveInHierarchy();
    active = value;
    RefreshActiveInHierarchy();
    World::Current().OnActiveChanged(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& added = *component;
    components.push_back(std::move(component));
    World::Current().OnComponentAdded(added);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    RefreshActiveInHierarchy();
    Transform* parent = transform().ParentPtr();
    if (parent && &parent->gameObject().GetScene() != scene)
        World::Current().MoveToScene(*this, parent->gameObject().GetScene());
    World::Current().OnActiveChanged(*this, wasActiveInHierarchy);
}

}  // namespace engine
