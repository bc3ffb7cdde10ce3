// A run of many levels holds what a run of one does: the pictures, stickers and stencil
// designs a level showed go with its scene. Once a level of a kind has been played, the
// hub after more levels of that kind holds the same textures again.
#include <gtest/gtest.h>

#include <string>

#include "GameplaySceneFixture.h"
#include "engine/render/Texture.h"

namespace bindery::test {
namespace {

class SceneMemory : public GameplaySceneFixture {
protected:
    SceneMemory() : GameplaySceneFixture(720, 1280) {
        world.LoadScene(std::string(SceneNames::Room));
        Seconds(1.0f);
    }

    static size_t IndexOf(const std::string& id) {
        const auto& levels = Assets::LoadLevelTable()->levels;
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i]->id == id) return i;
        ADD_FAILURE() << "no " << id << " in the level table";
        return 0;
    }
    // The level's first seconds (its stickers asked for on screen), then the hub it
    // returns to, settled. Never a play that opens with the cut: its pages are decoded
    // on a worker, which may still hold one when the textures are counted.
    engine::Texture::Census PlayThenHub(const std::string& id) {
        LevelManager::SetTotalPlay(1);
        PlayLevel(IndexOf(id), 3.0f);
        world.LoadScene(std::string(SceneNames::Room));
        Seconds(1.0f);
        return engine::Texture::Live();
    }
    bool Kept(const std::string& name) {
        for (const auto& object : world.PersistentScene().Objects())
            if (object->Name() == name) return true;
        return false;
    }
};

TEST_F(SceneMemory, TheHubHoldsTheSameTexturesAfterEachStickerLevel) {
    // The step icons, and the palettes' spray cans photographed once a run.
    for (const char* id : {"level_17", "level_21"}) PlayThenHub(id);
    const engine::Texture::Census first = PlayThenHub("level_09");
    for (const char* id : {"level_28", "level_17", "level_21", "level_09"}) {  // other stickers each
        const engine::Texture::Census after = PlayThenHub(id);
        EXPECT_EQ(after.textures, first.textures) << "after " << id;
        EXPECT_EQ(after.pixels, first.pixels) << "after " << id;
    }
}

TEST_F(SceneMemory, AStencilDesignGoesWithItsLevel) {
    PlayLevel(IndexOf("level_10"), 0.5f);
    ASSERT_TRUE(Kept("Hearts")) << "the level built its design";
    world.LoadScene(std::string(SceneNames::Room));
    Seconds(0.1f);
    EXPECT_FALSE(Kept("Hearts"));
}

}  // namespace
}  // namespace bindery::test
