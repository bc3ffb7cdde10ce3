/*
 * Numbers component classes and reports a component's enable changes and its destruction to the
 * world, skipping the report when no world exists.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

namespace detail {
int TypeIndexOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> numbers;
    // size() is read before the insertion, so classes get 0, 1, 2 and so on; a known class keeps
    // its number.
    return numbers.try_emplace(std::type_index(type), static_cast<int>(numbers.size())).first->second;
}
}  // namespace detail

Component::~Component() {
    if (updateSlot >= 0 && World::Exists()) World::Current().OnComponentGone(*this);
}

Transform& Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (owner && World::Exists()) World::Current().OnEnabledChanged(*this);
}

}  // namespace engine
