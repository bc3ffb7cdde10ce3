#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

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
