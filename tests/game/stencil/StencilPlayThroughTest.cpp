// Stencil steps played as a person plays them, on the authored notebook, spray can,
// toothbrush, transfer sheet and designs: spray each sheet through the pointer, leave
// the screen alone until the sheet lifts, pull it off, and after the last sheet (and
// the splatter) the step ends through the next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/prefabs/Notebook.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/SprayCan.h"
#include "content/prefabs/Stickers.h"
#include "content/prefabs/Stencils.h"
#include "content/prefabs/Toothbrush.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/NullDevice.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CooldownManager.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/VibrateManager.h"
#include "game/levels/LevelManager.h"
#include "game/play/GameState.h"
#include "game/play/Templates.h"
#include "game/tools/stencil/Stencil.h"
#include "tests/game/levels/ShippedAssets.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

using engine::Vector2;
using engine::Vector3;

class StencilPlayThrough : public WorldFixture {
protected:
    StencilPlayThrough() {
        engine::logging::SetStderr(false);
        engine::Prefs::Close();
        LevelManager::ResetStatics();
        CooldownManager::ResetStatics();
        SoundManager::ResetStatics();
        VibrateManager::ResetStatics();
        GameState::CanPaint = false;
        Templates::Clear();
        content::RegisterStencilTemplates();
    }
    ~StencilPlayThrough() override {
        Templates::Clear();
        engine::Prefs::Close();
        GameState::CanPaint = false;
        engine::logging::SetStderr(true);
    }

    // The level {Stencil with the design, End}, up to its first sheet lying on the cover.
    void Play(std::string design) {
        world.RegisterScene("Stencil Play", [this, design](engine::Scene& scene) { Build(scene, design); });
        world.LoadScene("Stencil Play");
        Seconds(1.5f + 2.0f);  // the notebook's entry, then the first sheet comes in and settles
    }

    void Build(engine::Scene& scene, const std::string& design) {
        camera = &content::MainCamera(scene, {0, 3.2f, -1.0f}, Vector3::zero, 48.0f, engine::Color::white);
        book = content::BuildNotebook(scene);
        // Something for the finger to point at beside the cover, level with it, so the
        // can reaches every edge of the cover.
        engine::GameObject& desk = scene.CreateGameObject("Desk Top");
        desk.transform().SetPosition({0.0f, kTop - 0.01f, 0.0f});
        desk.AddComponent<engine::BoxCollider>().size = {6.0f, 0.02f, 5.0f};
        content::SprayCan can = content::BuildSprayCan(scene);
        spray = can.spray.Get();
        spray->layerMask = engine::LayerMask::GetMask(content::PaintLayer, content::NotPaintLayer);

        auto level = std::make_shared<Level>();
        level->id = "level_05";
        level->assetName = "Level 5";
        for (StateType type : {StateType::Stencil, StateType::End}) {
            Level::State step;
            step.type = type;
            step.stencilPath = type == StateType::Stencil ? design : "";
            level->states.push_back(step);
        }

        engine::GameObject& controller = scene.CreateGameObject("Game State");
        GameState& gs = controller.AddComponent<GameState>();
        gs.level = level;
        gs.noteBook = book.controller;
        gs.brush = spray;
        gs.testPaint = book.stamp;
        gs.fill = book.fill;
        gs.toothbrush = &content::BuildToothbrush(scene);
        transfer = &content::BuildTransferSheet(scene, engine::Ref<engine::Transform>(book.controller->transform()));
        gs.fillPrefabs = &transfer->gameObject();
        engine::GameObject& next = scene.CreateGameObject("Next Button");
        next.AddComponent<engine::Button>().onClick.AddListener([this] {
            ++clicks;
            GameState::Instance()->Next();
        });
        next.SetActive(false);
        gs.nextButton = &next;
        gs.nextSubButton = &scene.CreateGameObject("Next Sub Button");
        gs.handTutorials = &scene.CreateGameObject("Hand Tutorials");
        gs.fillStencil = &engine::CreateUIObject("Fill Stencil").gameObject().AddComponent<engine::Image>();
        for (StateType type : {StateType::Stencil, StateType::End}) {
            GameState::State hooks;
            hooks.type = type;
            const std::string name(EnumName(type));
            hooks.Event.onStart.AddListener([this, name] { started.push_back(name); });
            gs.states.push_back(std::move(hooks));
        }
        gs.states[0].Event.onStart.AddListener([] { GameState::Instance()->OnStartStencil(); });
        play = &gs;
    }

    Stencil& Sheets() const { return *dynamic_cast<Stencil*>(play->stencil.Get()); }

    // A design's drawn pictures and their versions. They are shared for the run: one
    // written by a level would show in every later level with the design.
    using Art = std::vector<std::pair<std::shared_ptr<engine::Texture>, std::uint64_t>>;
    static Art ArtOf(const Stencil& design) {
        std::vector<std::shared_ptr<engine::Texture>> pictures(design.maskedTexture);
        for (const auto& sprites : {design.maskTexture, design.sprites})
            for (const auto& sprite : sprites) pictures.push_back(sprite->texture);
        for (const auto& picture : {design.decal, design.replaceTexture})
            if (picture) pictures.push_back(picture);
        Art art;
        for (const auto& picture : pictures) art.emplace_back(picture, picture->Version());
        return art;
    }
    // After a play: every picture as it was drawn, and the design loaded again (by the
    // next level that has it) shows that very art instead of drawing its own.
    static void ExpectArtKept(const Art& art, const std::string& design) {
        for (const auto& [picture, version] : art) {
            EXPECT_EQ(picture->Version(), version) << picture->name << " was written";
            EXPECT_TRUE(picture->IsReadable()) << picture->name;
        }
        Templates::Clear();
        content::RegisterStencilTemplates();
        const engine::Ref<engine::GameObject> again = Templates::Load(design);
        ASSERT_TRUE(again);
        EXPECT_EQ(ArtOf(*again->GetComponent<Stencil>()), art);
    }
    Vector2 Screen(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // Sprays the cover through the current sheet, the way a player does: the finger
    // goes down, the player sees where the paint lands, and moves so that the paint point
    // passes over every spot of the area (on the cover, 0.1 apart, row by row), then lifts.
    void SprayOver(Vector2 half, Vector2 centre = Vector2::zero) {
        const Vector3 first{centre.x - half.x, kTop, centre.y - half.y};
        Down(Screen(first));
        // Where the paint lands, seen from where the finger points on the cover.
        const Vector3 nozzle = spray->start->Position();
        const Vector3 paintPoint = nozzle + spray->direction * ((nozzle.y - kTop) / -spray->direction.y);
        const Vector3 reach{paintPoint.x - first.x, 0.0f, paintPoint.z - first.z};
        bool leftToRight = true;
        for (float z = centre.y - half.y; z <= centre.y + half.y + 1e-4f; z += 0.1f) {
            std::vector<float> xs;
            for (float x = centre.x - half.x; x <= centre.x + half.x + 1e-4f; x += 0.1f) xs.push_back(x);
            if (!leftToRight) std::reverse(xs.begin(), xs.end());
            for (float x : xs) MoveTo(Screen(Vector3(x, kTop, z) - reach));
            leftToRight = !leftToRight;
        }
        Up(Screen(Vector3(centre.x, kTop, centre.y) - reach));
    }

    static constexpr float kTop = 0.09f;  // the cover's top face

    engine::NullDevice device{1080, 1920};
    engine::Camera* camera = nullptr;
    content::NotebookParts book;
    Spray* spray = nullptr;
    FillDecal* transfer = nullptr;
    GameState* play = nullptr;
    std::vector<std::string> started;
    int clicks = 0;
    ShippedAssets assets;
};

TEST_F(StencilPlayThrough, HeartsAreSprayedThroughTheirSheetsLiftedPulledOffAndSplattered) {
    Play("Stencil/Hearts");
    ASSERT_EQ(started, (std::vector<std::string>{"Stencil"}));
    ASSERT_TRUE(play->stencil);
    Stencil& hearts = Sheets();
    const Art art = ArtOf(hearts);
    ASSERT_EQ(art.size(), 2u + 2u + 3u);  // each sheet's look and openings, three splatters
    ASSERT_EQ(hearts.steps.size(), 2u);
    ASSERT_TRUE(GameState::CanPaint);
    ASSERT_EQ(hearts.colorTable, play->colorTable);  // the stencil's palette is offered

    // Sheet 1, the big heart, in its colour.
    spray->Init(hearts.GetColorRequire());
    SprayOver({0.45f, 0.45f}, {0.0f, 0.05f});
    ASSERT_TRUE(play->canNextStencil) << "covered " << hearts.singlePercent;
    book.controller->Init(hearts.GetColorRequire());
    const std::int64_t heart = book.controller->CountColor();
    // The heart's share of the cover's top face (a sixth of its 210 x 300 texels; the
    // underside the paint reaches through the thin cover does not count): far less than
    // the square sprayed over it would take.
    EXPECT_GT(heart, 8000);
    EXPECT_LT(heart, 13000);

    Seconds(2.5f);
    EXPECT_TRUE(play->isUp);
    EXPECT_FALSE(GameState::CanPaint);
    EXPECT_FALSE(spray->gameObject().activeSelf());
    Seconds(0.25f);    // lifted to 0.3
    Down({540, 900});  // the pull-off
    Up({540, 900});
    Seconds(0.25f + 0.5f + 2.0f);  // the lift to the top, the slide away, the next sheet in
    ASSERT_EQ(hearts.currentStep, 1);
    EXPECT_FALSE(hearts.steps[0].stepObject->activeSelf());
    EXPECT_TRUE(spray->gameObject().activeSelf());
    EXPECT_TRUE(GameState::CanPaint);
    EXPECT_FLOAT_EQ(play->fillStencil->fillAmount, 0.5f);

    // Sheet 2, the small hearts around it, everywhere on the cover.
    spray->Init(hearts.GetColorRequire());
    SprayOver({0.6f, 0.9f});
    ASSERT_TRUE(play->canNextStencil) << "covered " << hearts.singlePercent;
    Seconds(2.5f + 0.25f);
    ASSERT_TRUE(play->canDrag);
    Down({540, 900});
    Up({540, 900});
    EXPECT_EQ(clicks, 0);  // the toothbrush splatters first
    Seconds(12.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(started, (std::vector<std::string>{"Stencil", "End"}));
    EXPECT_FALSE(hearts.gameObject().activeSelf());
    ExpectArtKept(art, "Stencil/Hearts");
}

TEST_F(StencilPlayThrough, TheStripesLayTheirRainbowUnderTheTransferSheetBeforeTheFirstLift) {
    Play("Stencil/Stripes");
    Stencil& stripes = Sheets();
    ASSERT_TRUE(stripes.decal);
    const Art art = ArtOf(stripes);
    spray->Init(stripes.GetColorRequire());
    SprayOver({0.6f, 0.9f});
    ASSERT_TRUE(play->canNextStencil) << "covered " << stripes.singlePercent;

    Seconds(2.5f);  // instead of lifting, the transfer sheet glides in and lies down
    EXPECT_FALSE(play->isUp);
    EXPECT_TRUE(transfer->gameObject().activeSelf());
    EXPECT_FALSE(spray->gameObject().activeSelf());
    Seconds(1.5f + 0.5f);  // ...the rainbow is printed under it and it opens
    EXPECT_TRUE(transfer->canDrag);
    EXPECT_TRUE(play->handTutorials->activeSelf());
    EXPECT_FALSE(play->canNextStencil);

    Down({540, 900});  // peeled off...
    Seconds(0.5f);
    Up({540, 900});
    EXPECT_TRUE(play->canNextStencil);
    EXPECT_TRUE(play->isUp);  // ...and the stencil sheet lifts at once: the wait was served
    ExpectArtKept(art, "Stencil/Stripes");
}

}  // namespace
}  // namespace bindery::test
