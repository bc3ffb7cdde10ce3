// The bindery executable: the engine's application runner with the game's scenes.
#include "content/scenes/Scenes.h"
#include "engine/app/App.h"

int main(int argc, char** argv) {
    // Static, so that main holds nothing to destroy: in the web build the browser's frame
    // loop calls back into RunApp's stack after main has handed control to it.
    static engine::GameHooks hooks;
    hooks.version = BINDERY_VERSION;
    hooks.startScene = bindery::content::kStartupScene;
    hooks.registerScenes = bindery::content::RegisterScenes;
    hooks.onStart = bindery::content::OnStart;
    hooks.validate = bindery::content::ValidateContent;
    hooks.fillReport = bindery::content::FillReport;
    return engine::RunApp(argc, argv, hooks);
}
