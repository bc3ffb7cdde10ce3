#include "engine/tween/Tweens.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace engine::Tweens {
namespace {

struct Entry {
    std::uint64_t handleId;
    std::unique_ptr<Tween> tween;
};

// Tweens in creation order. While callbacks may run (busy > 0) new tweens wait in
// `pending` and finished ones stay in place, so no pass over `running` is disturbed.
struct Registry {
    std::vector<Entry> running;
    std::vector<Entry> pending;
    std::unordered_map<std::uint64_t, Tween*> byId;
    std::uint64_t nextId = 1;
    int busy = 0;

    // Visits the live tweens that exist now; tweens made by callbacks during the visit
    // are left alone. Indices, not iterators: `pending` may grow while f runs.
    template <class F>
    void ForEachLive(F&& f) {
        const std::size_t runningCount = running.size(), pendingCount = pending.size();
        for (std::size_t i = 0; i < runningCount; ++i)
            if (!running[i].tween->IsDone()) f(*running[i].tween);
        for (std::size_t i = 0; i < pendingCount; ++i)
            if (!pending[i].tween->IsDone()) f(*pending[i].tween);
    }

    // Drops finished tweens and lets the waiting ones in, once no callback is running.
    void Settle() {
        if (busy > 0) return;
        const auto finished = [this](const Entry& e) {
            if (!e.tween->IsDone()) return false;
            byId.erase(e.handleId);
            return true;
        };
        std::erase_if(running, finished);
        std::erase_if(pending, finished);
        std::move(pending.begin(), pending.end(), std::back_inserter(running));
        pending.clear();
    }
};

Registry& Get() {
    static Registry registry;
    return registry;
}

// Marks a stretch of code that may run tween callbacks.
class BusyScope {
public:
    BusyScope() { ++Get().busy; }
    ~BusyScope() {
        --Get().busy;
        Get().Settle();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace

void Update(float deltaTime) {
    Registry& r = Get();
    if (r.busy > 0) return;  // an Update from inside a callback would advance tweens twice
    const BusyScope scope;
    const float dt = std::max(0.0f, deltaTime);
    // Only the tweens that were there when the frame's pass began.
    const std::size_t count = r.running.size();
    for (std::size_t i = 0; i < count; ++i) r.running[i].tween->Advance(dt);
}

int Kill(std::uint64_t targetKey, bool complete) {
    if (targetKey == 0) return 0;
    const BusyScope scope;
    int killed = 0;
    Get().ForEachLive([&](Tween& t) {
        if (t.targetKey != targetKey) return;
        t.Kill(complete);
        ++killed;
    });
    return killed;
}

int KillById(std::string_view id, bool complete) {
    const BusyScope scope;
    int killed = 0;
    Get().ForEachLive([&](Tween& t) {
        if (t.id != id) return;
        t.Kill(complete);
        ++killed;
    });
    return killed;
}

void KillAll(bool complete) {
    const BusyScope scope;
    Get().ForEachLive([&](Tween& t) { t.Kill(complete); });
}

int ActiveCount() {
    int count = 0;
    Get().ForEachLive([&](Tween&) { ++count; });
    return count;
}

TweenHandle Add(std::unique_ptr<Tween> tween) {
    Registry& r = Get();
    const std::uint64_t id = r.nextId++;
    r.byId.emplace(id, tween.get());
    (r.busy > 0 ? r.pending : r.running).push_back({id, std::move(tween)});
    return TweenHandle(id);
}

Tween* Find(std::uint64_t handleId) {
    const Registry& r = Get();
    const auto it = r.byId.find(handleId);
    return it != r.byId.end() && !it->second->IsDone() ? it->second : nullptr;
}

}  // namespace engine::Tweens
