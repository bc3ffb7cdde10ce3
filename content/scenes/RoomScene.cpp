// The hub.
#include "content/scenes/Scenes.h"

namespace bindery::content {

void BuildRoom(engine::Scene& scene) { scene.CreateGameObject("Room"); }

}  // namespace bindery::content
