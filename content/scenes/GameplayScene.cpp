// One level play.
#include "content/scenes/Scenes.h"

namespace bindery::content {

void BuildGameplay(engine::Scene& scene) { scene.CreateGameObject("Gameplay"); }

}  // namespace bindery::content
