#pragma once
// The components of one kind that are on right now, in the order they came on.
// Components join in OnEnable and leave in OnDisable, so queries walk exactly the
// active ones of the loaded scenes and never see a destroyed one.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class ActiveList {
public:
    void Add(T* item) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    void Remove(T* item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end()) items.erase(it);
    }
    const std::vector<T*>& Items() const { return items; }

private:
    std::vector<T*> items;
};

}  // namespace engine
