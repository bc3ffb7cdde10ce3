/*
 * Enabling a light adds it to one list shared by the whole program and disabling removes it;
 * OnLights hands out that list by reference.
 */
#include "engine/render/Light.h"

#include "engine/core/ActiveList.h"

namespace engine {
namespace {
ActiveList<Light>& Registry() {
    static ActiveList<Light> list;
    return list;
}
}  // namespace

const std::vector<Light*>& Light::OnLights() { return Registry().Items(); }
void Light::OnEnable() { Registry().Add(this); }
void Light::OnDisable() { Registry().Remove(this); }

}  // namespace engine
