/*
 * Creates objects for a scene and finds its roots by scanning the whole list for objects without a
 * parent.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

namespace engine {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& go : objects)
        if (!go->transform().ParentPtr()) roots.push_back(go.get());
    return roots;
}

GameObject& Scene::Create(std::string objectName, std::unique_ptr<Transform> transform, Ref<Transform> parent) {
    objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(objectName), std::move(transform))));
    GameObject& go = *objects.back();
    // The world hears of the object while it is still a root; parenting follows.
    World::Current().OnObjectCreated(go);
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

}  // namespace engine
