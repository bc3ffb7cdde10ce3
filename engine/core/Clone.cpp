// Instantiate: the deep copy of a hierarchy, with handles inside it remapped.
#include <unordered_map>

#include "engine/core/World.h"

namespace engine {
namespace {

// Pre-order walk of a hierarchy, inactive parts included.
void CollectSubtree(const GameObject& root, std::vector<const GameObject*>& out) {
    // A parent goes in before its children, an order Instantiate relies on when it looks up parent
    // copies.
    out.push_back(&root);
    for (Transform* child : root.transform().Children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

// Works in two passes: the first copies objects and components and records old ids against new
// ones, the second rewrites the handles. The copy lands in the parent's scene, or in the active
// one when no parent is given.
GameObject& World::Instantiate(const GameObject& original, Ref<Transform> parent) {
    std::vector<const GameObject*> sources;
    CollectSubtree(original, sources);
    Scene& scene = parent ? parent->gameObject().GetScene() : *active;

    // Copies are woken only once the whole hierarchy exists and its handles are fixed.
    BeginBuild();
    std::unordered_map<std::uint64_t, ObjectId> remap;
    std::unordered_map<const GameObject*, GameObject*> copyOf;
    std::vector<Component*> copiedComponents;
    for (const GameObject* src : sources) {
        // Clone is virtual, so a transform of a derived class keeps that class in the copy.
        auto transform = std::unique_ptr<Transform>(static_cast<Transform*>(src->transform().Clone().release()));
        std::string name = src == &original ? src->Name() + "(Clone)" : src->Name();
        GameObject& copy = scene.Create(std::move(name), std::move(transform), {});
        copy.active = src->active;
        copy.RefreshActiveInHierarchy();
        copy.layer = src->layer;
        copy.tag = src->tag;
        copyOf[src] = &copy;
        remap[src->InstanceId().Key()] = copy.InstanceId();
        remap[src->transform().InstanceId().Key()] = copy.transform().InstanceId();
        // The pre-order walk has already put the parent's copy in copyOf by now.
        if (src != &original) {
            GameObject* parentCopy = copyOf[&src->transform().ParentPtr()->gameObject()];
            copy.transform().SetParent(Ref<Transform>(&parentCopy->transform()), false);
        }
        // Index 0 is the Transform, cloned above.
        for (size_t i = 1; i < src->components.size(); ++i) {
            auto clone = src->components[i]->Clone();
            remap[src->components[i]->InstanceId().Key()] = clone->InstanceId();
            copiedComponents.push_back(clone.get());
            copy.Attach(std::move(clone));
        }
    }

    struct Remapper : RefVisitor {
        const std::unordered_map<std::uint64_t, ObjectId>* map;
        void Visit(ObjectId& id) override {
            auto it = map->find(id.Key());
            // An id missing from the map is empty or points outside the hierarchy, so that handle
            // stays as it was.
            if (it != map->end()) id = it->second;
        }
    } remapper;
    remapper.map = &remap;
    // Waits for the loop to finish because a handle may point to an object copied later than its
    // holder.
    for (Component* c : copiedComponents) c->Refs(remapper);

    GameObject& root = *copyOf[&original];
    if (parent) root.transform().SetParent(parent, false);
    EndBuild();
    return root;
}

}  // namespace engine
