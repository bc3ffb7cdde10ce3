/*
 * Keeps the list of 2D colliders that are on: enabling adds, disabling removes, and the destructor
 * removes one destroyed while still on.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/ActiveList.h"

namespace engine {

namespace {
ActiveList<Collider2D>& Registry() {
    static ActiveList<Collider2D> list;
    return list;
}
}  // namespace

Collider2D::~Collider2D() { Registry().Remove(this); }

const std::vector<Collider2D*>& Collider2D::Active() { return Registry().Items(); }

void Collider2D::OnEnable() { Registry().Add(this); }
void Collider2D::OnDisable() { Registry().Remove(this); }

}  // namespace engine
