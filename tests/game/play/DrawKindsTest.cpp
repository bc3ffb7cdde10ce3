// The game's warm-up list holds every kind of draw its scenes make as they open: each is drawn
// on a device that only records it, through the gameplay scene of levels of every sort
// and the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "content/scenes/DrawKinds.h"
#include "engine/render/DrawKind.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UIRenderer.h"
#include "tests/game/play/GameplaySceneFixture.h"

namespace bindery::test {
namespace {

class RecordingDevice final : public engine::NullDevice {
public:
    RecordingDevice() : NullDevice(720, 1280) {}
    // Drawn as the GL device would be asked to draw.
    engine::DeviceKind Kind() const override { return engine::DeviceKind::OpenGL; }
    void SetTarget(const engine::RenderTexture* target) override {
        where = !target ? engine::DrawTarget::Screen
                : target->HasDepth() ? engine::DrawTarget::TextureWithDepth
                                     : engine::DrawTarget::Texture;
    }
    void Draw(const engine::DrawCall& call) override {
        if (call.mesh && call.material) drawn.insert(engine::DrawKind::Of(call, where));
    }

    std::set<engine::DrawKind> drawn;

private:
    engine::DrawTarget where = engine::DrawTarget::Screen;
};

std::string Describe(const engine::DrawKind& kind) {
    std::ostringstream text;
    text << "shader " << int(kind.shader) << ", blend " << int(kind.blend) << ", wrap " << int(kind.wrap)
         << ", filter " << int(kind.filter) << ", textured " << kind.textured << ", power-of-two sides "
         << kind.powerOfTwoWidth << kind.powerOfTwoHeight << ", channels " << kind.channels.normals << kind.channels.uv
         << kind.channels.uv2 << kind.channels.colors << ", target " << int(kind.target);
    return text.str();
}

class DrawKinds : public GameplaySceneFixture {
protected:
    DrawKinds() : GameplaySceneFixture(720, 1280) {
        engine::UIRenderer::Install(world);
    }
    RecordingDevice recorder;  // after the fixture's null device: the current one
};

TEST_F(DrawKinds, TheWarmUpListHoldsEveryKindTheScenesDraw) {
    // The first paint level, the first with the cut phase, a stencil level, the sticker level.
    const size_t levels = Assets::LoadLevelTable()->levels.size();
    for (size_t level : {0, 2, 9, 14})
        if (level < levels) PlayLevel(level, 1.5f);
    world.LoadScene(std::string(SceneNames::Room));
    Seconds(1.5f);
    ASSERT_FALSE(recorder.drawn.empty());
    const auto& listed = content::GameDrawKinds();
    for (const engine::DrawKind& kind : recorder.drawn)
        EXPECT_NE(std::find(listed.begin(), listed.end(), kind), listed.end()) << "not warmed up: " << Describe(kind);
}

}  // namespace
}  // namespace bindery::test
