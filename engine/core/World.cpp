/*
 * Runs the frame and takes components through Awake, OnEnable, Start, updates, OnDisable and
 * OnDestroy. Callbacks can create, disable or destroy things at nearly any point, so starts and
 * destroys are queued as Refs and drained at fixed places in the frame, and flags on each
 * component (awoken, isOn, started) are set before the callback they stand for. While a scene is
 * being built, waking waits until the outermost build ends. Both scene pointers must stay
 * non-null, since LoadedScenes hands them out unchecked.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
World* current = nullptr;

// Pre-order walk of a hierarchy, inactive parts included.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().Children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

World::World()
    : persistent(std::make_unique<Scene>("DontDestroyOnLoad")), active(std::make_unique<Scene>("")) {
    // The newest world becomes the current one; the destructor clears the pointer only if it still
    // refers to the world going away.
    current = this;
    Time::Reset();
}

World::~World() {
    // current is cleared after both scenes are gone, so OnDisable and OnDestroy callbacks can
    // still use the shorthands.
    DestroyScene(active);
    DestroyScene(persistent);
    if (current == this) current = nullptr;
}

// Needs a living world; Exists() tells whether there is one.
World& World::Current() { return *current; }
bool World::Exists() { return current != nullptr; }

// --- frame ------------------------------------------------------------------

void World::Frame(float realDeltaSeconds) {
    // A negative delta counts as 0 and a long stall as the maximum: 0.5 s real at timeScale 0.5
    // gives about 0.333 unscaled and 0.167 scaled.
    float dt = std::clamp(realDeltaSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    RunHooks(FramePhase::Input);
    SwitchSceneIfDue();
    RunPendingStarts();
    RunHooks(FramePhase::PreUpdate);
    RunUpdates(false);
    RunHooks(FramePhase::PostUpdate);
    // Components turned on during Update get their Start here, so they can take part in this
    // frame's LateUpdate.
    RunPendingStarts();
    RunUpdates(true);
    FlushDestroys();
    RunHooks(FramePhase::Render);
}

ListenerId World::AddHook(FramePhase phase, std::function<void()> hook) {
    ListenerId id = nextHookId++;
    hooks[phase].push_back({id, std::move(hook)});
    return id;
}

void World::RemoveHook(FramePhase phase, ListenerId id) {
    auto& list = hooks[phase];
    std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    auto it = hooks.find(phase);
    if (it == hooks.end()) return;
    // Runs over a copy, so a hook may add or remove hooks. An added one first runs in the next
    // pass, and one removed during this pass still runs in it.
    auto snapshot = it->second;
    for (auto& hook : snapshot) hook.fn();
}

void World::RunPendingStarts() {
    while (!pendingStarts.empty()) {
        // Start may turn on more components, which queue in the emptied member list; the outer
        // loop goes on until nothing new arrives.
        auto batch = std::move(pendingStarts);
        pendingStarts.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            // Entries that are gone or off are dropped; TurnOn queues an unstarted component
            // again. Turning off and on twice leaves two entries, and the started flag lets just
            // one of them call Start.
            if (!c || !c->isOn || c->started) continue;
            c->started = true;
            c->Start();
        }
    }
}

void World::CompactUpdateList() {
    // Gone components leave holes; once they outnumber the live ones the list closes
    // up, so the walk stays as long as what is alive. Never during a walk.
    if (updateHoles < 64 || updateHoles * 2 < updateList.size()) return;
    std::erase(updateList, nullptr);
    // OnComponentGone finds an entry by its updateSlot, so the slots must match the new positions.
    for (size_t i = 0; i < updateList.size(); ++i) updateList[i]->updateSlot = static_cast<int>(i);
    updateHoles = 0;
}

void World::RunUpdates(bool late) {
    if (!late) CompactUpdateList();
    // Components added during the walk have not started; they join next frame
    // (Update) or after their Start (LateUpdate, which re-reads the size).
    size_t count = updateList.size();
    for (size_t i = 0; i < count && i < updateList.size(); ++i) {
        Component* c = updateList[i];
        if (!c || !c->isOn || !c->started) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

// --- scenes -------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) { builders[name] = std::move(builder); }

bool World::HasScene(const std::string& name) const { return builders.count(name) > 0; }

void World::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        LogError("Scene '" + name + "' is not registered and cannot be loaded");
        return;
    }
    // A later request overwrites an earlier one that has not been carried out yet.
    pendingScene = name;
    hasPendingScene = true;
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        LogError("Scene '" + name + "' is not registered and cannot be loaded");
        return;
    }
    // Drops a waiting asynchronous load, which would otherwise replace this scene on the next
    // switch.
    hasPendingScene = false;
    ReplaceActiveScene(name);
}

void World::SwitchSceneIfDue() {
    if (!hasPendingScene) return;
    hasPendingScene = false;
    ReplaceActiveScene(pendingScene);
}

void World::ReplaceActiveScene(const std::string& name) {
    // Copied, because the Scene holding the name is freed before activeSceneChanged needs it.
    std::string previous = active->Name();
    DestroyScene(active);
    sceneUnloaded.Invoke(previous);
    active = std::make_unique<Scene>(name);
    // The builder only creates; Awake and OnEnable run in EndBuild, when the whole scene exists.
    // The history gains the name after that, so those callbacks don't see it there yet.
    BeginBuild();
    builders[name](*active);
    EndBuild();
    history.push_back(name);
    activeSceneChanged.Invoke(previous, name);
}

// The active scene comes first, so Find prefers its objects over persistent ones of the same name.
std::vector<Scene*> World::LoadedScenes() const { return {active.get(), persistent.get()}; }

GameObject* World::Find(std::string_view name) const {
    for (Scene* scene : LoadedScenes())
        for (auto& go : scene->Objects())
            if (go->Name() == name && !go->destroyQueued && go->ActiveInHierarchy()) return go.get();
    return nullptr;
}

// --- objects ------------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, Ref<Transform> parent) {
    // A child joins its parent's scene, so objects made under a persistent parent persist too.
    Scene& scene = parent ? parent->gameObject().GetScene() : *active;
    return scene.CreateGameObject(std::move(name), parent);
}

// Only marks and queues. The object keeps its updates until FlushDestroys, and the flag keeps a
// second call from queueing it again.
void World::Destroy(GameObject& object) {
    if (object.destroyQueued) return;
    object.destroyQueued = true;
    destroyObjects.emplace_back(&object);
}

void World::Destroy(Component& component) {
    // A Transform can't be destroyed by itself; it goes with its object.
    if (component.destroyQueued || ComponentCast<Transform>(&component)) return;
    component.destroyQueued = true;
    destroyComponents.emplace_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The whole hierarchy moves, even when asked for on a child, so parent and children aren't
    // split between scenes.
    GameObject& root = object.transform().Root()->gameObject();
    if (&root.GetScene() != persistent.get()) MoveToScene(root, *persistent);
}

void World::MoveToScene(GameObject& object, Scene& scene) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        // Scenes own their objects, so the unique_ptr itself changes lists; the emptied slot is
        // then erased.
        auto& from = go->scene->objects;
        auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
        if (it == from.end()) continue;
        scene.objects.push_back(std::move(*it));
        from.erase(it);
        go->scene = &scene;
    }
}

void World::FlushDestroys() {
    // OnDisable and OnDestroy may queue further destroys, so both lists are taken out and the loop
    // repeats until none are left.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        auto components = std::move(destroyComponents);
        destroyComponents.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        auto objects = std::move(destroyObjects);
        destroyObjects.clear();
        std::vector<GameObject*> roots;
        for (auto& ref : objects)
            if (GameObject* go = ref.Get()) roots.push_back(go);
        DestroyNow(roots);
    }
}

// Works in stages over all subtrees: mark as dying, OnDisable everywhere, OnDestroy everywhere,
// then free. So no OnDestroy runs while another component of the batch has yet to be turned off. A
// root below an earlier root is already marked and is skipped.
void World::DestroyNow(const std::vector<GameObject*>& roots) {
    // All of them at once: one pass over the scenes' lists, however many go.
    std::vector<GameObject*> subtree;
    for (GameObject* root : roots)
        if (!root->dying) {
            const size_t from = subtree.size();
            CollectSubtree(*root, subtree);
            for (size_t i = from; i < subtree.size(); ++i) subtree[i]->dying = true;
        }
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (auto& ref : refs)
        if (GameObject* go = ref.Get())
            for (size_t i = 0; i < go->components.size(); ++i) TurnOff(*go->components[i]);
    for (auto& ref : refs)
        if (GameObject* go = ref.Get())
            for (size_t i = 0; i < go->components.size(); ++i) {
                Component& c = *go->components[i];
                // Cleared before the call, so OnDestroy runs at most once per wake; a component
                // that never woke gets none.
                if (c.awoken) {
                    c.awoken = false;
                    c.OnDestroy();
                }
            }
    // Out of the scenes' lists in one pass each, then freed children first, so each
    // detaches from a parent that still exists.
    std::vector<std::unique_ptr<GameObject>> owned;
    owned.reserve(subtree.size());
    for (Scene* scene : LoadedScenes()) {
        auto& list = scene->objects;
        size_t kept = 0;
        for (auto& p : list) {
            // Survivors slide forward in order: from a, b (dying), c the list keeps a and c, and
            // resize cuts off the emptied third slot.
            if (p->dying)
                owned.push_back(std::move(p));
            else
                list[kept++] = std::move(p);
        }
        list.resize(kept);
    }
    std::vector<GameObject*> order;
    order.reserve(refs.size());
    for (auto& ref : refs)
        if (GameObject* go = ref.Get(); go && go->dying) order.push_back(go);
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>*> slotOf;
    slotOf.reserve(owned.size());
    for (auto& p : owned) slotOf.emplace(p.get(), &p);
    // The subtrees were collected parents first, so the reverse order reaches children first: A,
    // B, C nested in turn are freed as C, B, A.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (auto found = slotOf.find(*it); found != slotOf.end()) found->second->reset();
    owned.clear();  // any left (moved out of the hierarchy while dying) go now
}

void World::DestroyComponentNow(Component& component) {
    TurnOff(component);
    if (component.awoken) {
        component.awoken = false;
        component.OnDestroy();
    }
    auto& list = component.owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyScene(std::unique_ptr<Scene>& scene) {
    // Objects made by OnDestroy callbacks of a dying scene die with it.
    while (!scene->objects.empty()) DestroyNow(scene->RootObjects());
}

// --- lifecycle ------------------------------------------------------------------

void World::OnObjectCreated(GameObject& object) {
    // Noted in creation order, which is the order EndBuild wakes them in.
    if (Building()) builtObjects.emplace_back(&object);
}

void World::Track(Component& component) {
    // Transforms get no slot, so the update walk never visits them.
    if (ComponentCast<Transform>(&component)) return;
    component.updateSlot = static_cast<int>(updateList.size());
    updateList.push_back(&component);
}

void World::OnComponentAdded(Component& component) {
    Track(component);
    if (Building() || !component.owner->ActiveInHierarchy()) return;
    if (!component.awoken) {
        component.awoken = true;
        component.Awake();
    }
    // Tested again because Awake may have disabled the component or deactivated its object.
    if (component.enabled && !component.isOn && component.owner && component.owner->ActiveInHierarchy())
        TurnOn(component);
}

void World::OnComponentGone(Component& component) {
    if (component.updateSlot >= 0 && component.updateSlot < static_cast<int>(updateList.size()) &&
        updateList[static_cast<size_t>(component.updateSlot)] == &component) {
        // Nulled, not erased: erasing would shift the other slots and upset a walk in progress.
        updateList[static_cast<size_t>(component.updateSlot)] = nullptr;
        ++updateHoles;
    }
    component.updateSlot = -1;
}

void World::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    bool now = object.ActiveInHierarchy();
    // Setting an object active under an inactive parent changes nothing in the hierarchy, so no
    // callbacks follow.
    if (now == wasActiveInHierarchy || Building()) return;
    if (now)
        Activate(object);
    else
        Deactivate(object);
}

void World::OnEnabledChanged(Component& component) {
    if (Building() || !component.owner->ActiveInHierarchy()) return;
    if (component.enabled) {
        if (!component.awoken) {
            component.awoken = true;
            component.Awake();
        }
        if (component.enabled && !component.isOn) TurnOn(component);
    } else {
        TurnOff(component);
    }
}

void World::Activate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // The subtree is collected before any callback runs, and Refs let the loop skip objects that a
    // callback has freed.
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (auto& ref : refs) Wake(ref);
}

void World::Wake(const Ref<GameObject>& ref) {
    GameObject* go = ref.Get();
    if (!go || !go->ActiveInHierarchy()) return;
    // Each component gets Awake and then OnEnable before the next one's Awake. ref is tested
    // before go is used, as the last callback may have freed the object.
    for (size_t i = 0; ref && i < go->components.size(); ++i) {
        Ref<Component> c(go->components[i].get());
        if (!c->awoken) {
            c->awoken = true;
            c->Awake();
        }
        // Awake may have turned things off or destroyed the object.
        if (c && ref && c->enabled && !c->isOn && go->ActiveInHierarchy()) TurnOn(*c);
    }
}

void World::Deactivate(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (auto& ref : refs)
        if (GameObject* go = ref.Get())
            for (size_t i = 0; i < go->components.size(); ++i) TurnOff(*go->components[i]);
}

// Doesn't check isOn, so callers must, or OnEnable would run twice. The flag is set first so that
// disabling from inside OnEnable still reaches OnDisable.
void World::TurnOn(Component& component) {
    component.isOn = true;
    component.OnEnable();
    if (!component.started) pendingStarts.emplace_back(&component);
}

void World::TurnOff(Component& component) {
    if (!component.isOn) return;
    component.isOn = false;
    component.OnDisable();
}

void World::BeginBuild() { ++buildDepth; }

void World::EndBuild() {
    // Builds nest; only the outermost end wakes the objects.
    if (--buildDepth > 0) return;
    auto made = std::move(builtObjects);
    builtObjects.clear();
    for (auto& ref : made) Wake(ref);
}

// --- shorthands -------------------------------------------------------------------

GameObject& CreateGameObject(std::string name, Ref<Transform> parent) {
    return World::Current().CreateGameObject(std::move(name), parent);
}
GameObject& Instantiate(const GameObject& original, Ref<Transform> parent) {
    return World::Current().Instantiate(original, parent);
}
void Destroy(GameObject& object) { World::Current().Destroy(object); }
void Destroy(Component& component) { World::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
