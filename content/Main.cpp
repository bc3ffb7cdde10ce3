// The bindery executable: the engine's application runner with the game's scenes.
#include "content/scenes/Scenes.h"
#include "engine/app/App.h"

int main(int argc, char** argv) {
    engine::GameHooks hooks;
    hooks.version = BINDERY_VERSION;
    hooks.startScene = bindery::content::kStartupScene;
    hooks.registerScenes = bindery::content::RegisterScenes;
    hooks.onStart = bindery::content::OnStart;
    hooks.validate = bindery::content::ValidateContent;
    hooks.fillReport = bindery::content::FillReport;
    return engine::RunApp(argc, argv, hooks);
}
