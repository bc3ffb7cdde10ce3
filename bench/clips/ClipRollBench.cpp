// The cover picture sheet of the gameplay scene, as the clip step runs it: one frame of
// its roll (the bend rebuilt for a new offset) and the print of a picture onto the
// cover at the player's confirmation (one frame's stall).
#include <benchmark/benchmark.h>

#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "game/play/notebook/NoteBookController.h"
#include "game/tools/clips/ClipImageController.h"

namespace {

struct GameplayScene {
    GameplayScene() {
        engine::logging::SetStderr(false);
        engine::Resources::SetRoot(BINDERY_ASSETS_DIR);
        bindery::content::RegisterScenes(world);
        world.LoadScene("Gameplay Test");
        world.Frame(1.0f / 60);
        sheet = engine::FindObjectOfType<bindery::ClipImageController>(true);
        if (auto* book = engine::FindObjectOfType<bindery::NoteBookController>(true))
            book->gameObject().SetActive(true);  // the stamp's ray meets the cover
        if (sheet) sheet->gameObject().SetActive(true);
    }
    engine::World world;
    bindery::ClipImageController* sheet = nullptr;
};

void BM_ClipSheetRollFrame(benchmark::State& state) {
    GameplayScene scene;
    if (!scene.sheet || !scene.sheet->bend) {
        state.SkipWithError("no clip sheet in the gameplay scene");
        return;
    }
    float x = 0.0f;
    for (auto _ : state) {
        x = x <= bindery::ClipImageController::Flat ? 0.0f : x - 0.18f;  // a second's unroll in 60 frames
        scene.sheet->OnChangeValue(x);
        scene.sheet->bend->Refresh();
    }
}

void BM_ClipPrintOntoCover(benchmark::State& state) {
    GameplayScene scene;
    auto picture = engine::Resources::LoadImage("Clips/cat");
    if (!scene.sheet || !picture) {
        state.SkipWithError("no clip sheet or picture");
        return;
    }
    auto texture = std::make_shared<engine::Texture>(*picture);
    for (auto _ : state) {
        scene.sheet->gameObject().SetActive(true);
        scene.sheet->Init(texture).Paint();
    }
}

}  // namespace

BENCHMARK(BM_ClipSheetRollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipPrintOntoCover)->Unit(benchmark::kMillisecond);
