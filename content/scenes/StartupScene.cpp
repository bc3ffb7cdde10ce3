// The first scene: Initialize decides between the introductory level and the hub.
#include "content/scenes/Scenes.h"
#include "game/levels/Assets.h"
#include "game/levels/Initialize.h"

namespace bindery::content {

void BuildStartup(engine::Scene& scene) {
    auto& init = scene.CreateGameObject("Initialize").AddComponent<Initialize>();
    if (auto table = Assets::LoadLevelTable(); table && !table->levels.empty()) init.levelFirst = table->levels.front();
}

}  // namespace bindery::content
