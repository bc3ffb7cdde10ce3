#pragma once
// The world runs the frame loop over the loaded scenes: the active scene and the
// scene of objects kept across loads. One frame, in this order:
//   1. time            deltaTime = min(real, 1/3 s) * timeScale; frameCount + 1
//   2. input hooks     the input system reads this frame's pointer and keys
//   3. scene switch    a load asked for on an earlier frame: old scene OnDisable and
//                      OnDestroy, its objects freed, then sceneUnloaded(old name);
//                      new scene built, then Awake/OnEnable per object; then
//                      activeSceneChanged(previous name, new name)
//   4. Start           of every component that is on and has not started
//   5. pre-update hooks (rigid bodies)
//   6. Update          of every active, enabled component, in creation order
//   7. post-update hooks (tweens)
//   8. Start           of components created during this frame
//   9. LateUpdate
//  10. destroys        asked for during the frame: OnDisable, then OnDestroy (only if
//                      the component ever woke), then the objects are freed
//  11. render hooks
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

enum class FramePhase { Input, PreUpdate, PostUpdate, Render };

class World {
public:
    World();   // becomes the current world
    ~World();  // destroys every scene; no current world afterwards
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // --- frame -------------------------------------------------------------
    void Frame(float realDeltaSeconds);
    ListenerId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(FramePhase phase, ListenerId id);

    // --- scenes ------------------------------------------------------------
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Replaces the active scene at the start of a later frame.
    void LoadSceneAsync(const std::string& name);
    // Replaces the active scene now (start-up, tests).
    void LoadScene(const std::string& name);
    Scene& ActiveScene() { return *active; }
    Scene& PersistentScene() { return *persistent; }
    // Names of the scenes loaded so far, in order.
    const std::vector<std::string>& SceneHistory() const { return history; }
    // previous scene name, new scene name; raised after the new scene is built.
    Event<const std::string&, const std::string&> activeSceneChanged;
    // The old scene's name, once its objects are freed and before the next is built:
    // where caches let go of what only that scene used.
    Event<const std::string&> sceneUnloaded;

    // --- objects -----------------------------------------------------------
    GameObject& CreateGameObject(std::string name, Ref<Transform> parent = {});
    // Deep copy of a hierarchy under parent (or at the root of the active scene).
    // Handles inside the copy point at the copies; handles outside stay.
    GameObject& Instantiate(const GameObject& original, Ref<Transform> parent = {});
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : LoadedScenes())
            for (auto& go : scene->Objects()) {
                if (go->destroyQueued || (!includeInactive && !go->ActiveInHierarchy())) continue;
                if (auto* t = go->GetComponent<T>()) return t;
            }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : LoadedScenes())
            for (auto& go : scene->Objects()) {
                if (go->destroyQueued || (!includeInactive && !go->ActiveInHierarchy())) continue;
                for (T* t : go->GetComponents<T>()) found.push_back(t);
            }
        return found;
    }
    GameObject* Find(std::string_view name) const;  // an active object by name
    std::vector<Scene*> LoadedScenes() const;

    // --- engine internals used by GameObject ---------------------------------
    void OnObjectCreated(GameObject& object);
    void OnComponentAdded(Component& component);
    void OnComponentGone(Component& component);
    void MoveToScene(GameObject& object, Scene& scene);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component& component);
    bool Building() const { return buildDepth > 0; }

private:
    struct Hook {
        ListenerId id;
        std::function<void()> fn;
    };

    void RunHooks(FramePhase phase);
    void SwitchSceneIfDue();
    void ReplaceActiveScene(const std::string& name);
    void RunPendingStarts();
    void RunUpdates(bool late);
    void FlushDestroys();
    // Awake (once) and OnEnable for every component of the subtree that is active.
    void Activate(GameObject& object);
    void Wake(const Ref<GameObject>& object);  // Awake and OnEnable of its components
    void Deactivate(GameObject& object);
    void TurnOn(Component& component);
    void TurnOff(Component& component);
    void BeginBuild();
    void EndBuild();
    void DestroyNow(const std::vector<GameObject*>& roots);
    void CompactUpdateList();
    void DestroyComponentNow(Component& component);
    void DestroyScene(std::unique_ptr<Scene>& scene);
    void Track(Component& component);

    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
    std::map<std::string, SceneBuilder> builders;
    std::string pendingScene;
    bool hasPendingScene = false;
    std::vector<std::string> history;

    std::vector<Component*> updateList;  // creation order; nullptr for gone ones
    size_t updateHoles = 0;              // how many nullptrs it holds
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    std::map<FramePhase, std::vector<Hook>> hooks;
    ListenerId nextHookId = 1;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> builtObjects;  // made during a build, woken when it ends
};

// Shorthands over the current world, as game code reads them.
GameObject& CreateGameObject(std::string name, Ref<Transform> parent = {});
GameObject& Instantiate(const GameObject& original, Ref<Transform> parent = {});
template <class T>
T& Instantiate(const T& original, Ref<Transform> parent = {}) {
    // The copy of a component sits at the same place in the copied object.
    const GameObject& source = original.gameObject();
    GameObject& copy = World::Current().Instantiate(source, parent);
    const auto& from = source.Components();
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == &original) return static_cast<T&>(*copy.Components()[i]);
    return *copy.GetComponent<T>();
}
void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
