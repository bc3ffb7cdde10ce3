#pragma once
// Event<Args...>: an ordered list of listeners, the code side of the event lists that
// content wires ("on click", step hooks). Invoking walks a snapshot, so listeners may
// add or remove listeners (or themselves) while it runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Every call adds one entry, so a listener added twice runs twice.
    ListenerId AddListener(Listener listener) {
        ListenerId id = nextId++;
        listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void RemoveListener(ListenerId id) {
        for (auto it = listeners.begin(); it != listeners.end(); ++it) {
            if (it->id == id) {
                listeners.erase(it);
                return;
            }
        }
    }

    void RemoveAllListeners() { listeners.clear(); }
    int Count() const { return static_cast<int>(listeners.size()); }
    bool Empty() const { return listeners.empty(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners;
        for (auto& entry : snapshot) (*entry.fn)(args...);
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners;
    ListenerId nextId = 1;
};

}  // namespace engine
