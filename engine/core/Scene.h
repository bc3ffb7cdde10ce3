#pragma once
// A scene owns its objects, in creation order. Scenes are built by named builders
// (see World::RegisterScene) and replaced as a whole on load.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }

    // Creates an object at the root, or under parent when given. TTransform lets the
    // UI make objects with a RectTransform.
    template <class TTransform = Transform>
    GameObject& CreateGameObject(std::string objectName, Ref<Transform> parent = {}) {
        return Create(std::move(objectName), std::make_unique<TTransform>(), parent);
    }

    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

private:
    friend class World;
    friend class GameObject;
    GameObject& Create(std::string objectName, std::unique_ptr<Transform> transform, Ref<Transform> parent);

    std::string name;
    std::vector<std::unique_ptr<GameObject>> objects;
};

}  // namespace engine
