/*
 * Keeps the list of enabled rigid bodies in step with enabling, disabling and destruction.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/ActiveList.h"

namespace engine {

namespace {
ActiveList<Rigidbody>& Registry() {
    static ActiveList<Rigidbody> list;
    return list;
}
}  // namespace

// A body left in the list would dangle in Active().
Rigidbody::~Rigidbody() { Registry().Remove(this); }

const std::vector<Rigidbody*>& Rigidbody::Active() { return Registry().Items(); }

void Rigidbody::OnEnable() { Registry().Add(this); }
void Rigidbody::OnDisable() { Registry().Remove(this); }

}  // namespace engine
