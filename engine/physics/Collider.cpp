#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/ActiveList.h"

namespace engine {

namespace {
ActiveList<Collider>& Registry() {
    static ActiveList<Collider> list;
    return list;
}
}  // namespace

Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c ? &c->transform() : nullptr;
}

// A collider destroyed without being turned off (its world torn down) still leaves.
Collider::~Collider() { Registry().Remove(this); }

const std::vector<Collider*>& Collider::Active() { return Registry().Items(); }

void Collider::OnEnable() { Registry().Add(this); }
void Collider::OnDisable() { Registry().Remove(this); }

}  // namespace engine
