#pragma once
// The sticker step on a test bench, on a 1080 x 1920 screen: a flat 4 x 4 cover (a 64² paintable texture on
// the "Cover" layer) seen straight down by an orthographic main camera, 192 screen
// pixels per world unit, world (0, 0, 0) at the screen's centre, +X right and +Z up
// the screen; the canvas over it with the sticker layer and the sticker list; and a
// level play whose level asks for the "heart" and "star" stickers.
//
// The stickers are solid squares (heart red, star blue, moon green, cat yellow; bow
// red above blue) in a resource folder of the test's own. A placed sticker is 128 pixels across and
// paints a 1 x 1 square of the cover.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bitmap.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshKit.h"
#include "engine/render/NullDevice.h"
#include "engine/storage/Png.h"
#include "engine/storage/Resources.h"
#include "game/play/GameState.h"
#include "game/tools/stickers/Decal.h"
#include "game/tools/stickers/ItemDecal.h"
#include "game/tools/stickers/ListDecal.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {

inline const engine::Color32 kWhite{255, 255, 255, 255};
inline const engine::Color32 kRed{255, 0, 0, 255};
inline const engine::Color32 kBlue{0, 0, 255, 255};
inline const engine::Color32 kGreen{0, 255, 0, 255};
inline const engine::Color32 kYellow{255, 255, 0, 255};

class StickerFixture : public WorldFixture {
protected:
    static constexpr float PixelsPerUnit = 192.0f;
    static constexpr int TextureSize = 64;
    static constexpr float CoverSize = 4.0f;  // the cover spans -2..2 in x and z
    static constexpr float StickerSize = 128.0f;

    StickerFixture() {
        ListDecal::Decals.clear();
        Decal::Selected = {};
        WriteStickers();
        BuildCover();
        BuildPlay();
        BuildCanvas();
    }
    ~StickerFixture() override {
        ListDecal::Decals.clear();
        Decal::Selected = {};
        engine::Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(assets);
    }

    static engine::Vector2 ScreenOf(float x, float z) {
        return {540.0f + x * PixelsPerUnit, 960.0f + z * PixelsPerUnit};
    }
    // The texel under the world point (x, 0, z): painted for good, and as shown now.
    engine::Color32 BaseAt(float x, float z) { return cover->BasePixels()[Texel(x, z)]; }
    engine::Color32 ShownAt(float x, float z) { return cover->Pixels()[Texel(x, z)]; }
    // Every texel painted for good is still white.
    bool NothingPrinted() {
        for (const engine::Color32& texel : cover->BasePixels())
            if (!(texel == kWhite)) return false;
        return true;
    }

    // Shows the list, as the sticker step's start hook does; it fills on that frame.
    void OpenList() {
        list->gameObject().SetActive(true);
        Frames();
    }
    // The items under the list's content, in order.
    std::vector<ItemDecal*> Items() const {
        std::vector<ItemDecal*> items;
        engine::Transform& parent = *list->content;
        for (int i = 0; i < parent.ChildCount(); ++i)
            if (auto* entry = parent.GetChild(i)->gameObject().GetComponent<ItemDecal>();
                entry && entry->gameObject().activeSelf())
                items.push_back(entry);
        return items;
    }
    std::vector<std::string> ItemSprites() const {
        std::vector<std::string> names;
        for (ItemDecal* entry : Items()) names.push_back(entry->SpriteName());
        return names;
    }
    // Taps the item offering the sticker (brought on top of the others, which it
    // overlaps). Returns the sticker it placed.
    Decal* Tap(const std::string& sprite) {
        ItemDecal* entry = ItemFor(sprite);
        if (!entry) return nullptr;
        entry->transform().SetAsLastSibling();
        Down(ItemSpot);
        Up(ItemSpot);
        return entry->currentDecal ? entry->currentDecal->GetComponent<Decal>() : nullptr;
    }
    ItemDecal* ItemFor(const std::string& sprite) const {
        for (ItemDecal* entry : Items())
            if (entry->SpriteName() == sprite) return entry;
        return nullptr;
    }
    // Drags a sticker by its centre to the world point (x, 0, z) and lets go there.
    void DragTo(Decal& sticker, float x, float z) {
        engine::Vector3 at = sticker.transform().Position();
        Down({at.x, at.y});
        MoveTo(ScreenOf(x, z));
        Up(ScreenOf(x, z));
    }
    static std::vector<engine::Ref<Decal>> Placed() { return ListDecal::Decals; }

    // Where every item sits: the list's items overlap, the last one on top.
    static constexpr engine::Vector2 ItemSpot{100.0f, 100.0f};

    engine::NullDevice screen{1080, 1920};  // the camera's screen, as big as the input's
    std::filesystem::path assets;
    engine::PaintableTexture* cover = nullptr;
    engine::GameObject* coverSolid = nullptr;
    int coverLayer = -1;
    GameState* play = nullptr;
    engine::GameObject* nextButton = nullptr;
    ListDecal* list = nullptr;
    engine::GameObject* unselectPanel = nullptr;
    engine::GameObject* stickerTemplate = nullptr;
    engine::RectTransform* stickerLayer = nullptr;

private:
    static size_t Texel(float x, float z) {
        const int tx = static_cast<int>((x / CoverSize + 0.5f) * TextureSize);
        const int ty = static_cast<int>((z / CoverSize + 0.5f) * TextureSize);
        return size_t(ty * TextureSize + tx);
    }

    void WriteStickers() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        assets = std::filesystem::path(::testing::TempDir()) / "bindery-stickers" /
                 (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets / "Stickers");
        const std::pair<const char*, engine::Color32> solids[] = {
            {"heart", kRed}, {"star", kBlue}, {"moon", kGreen}, {"cat", kYellow}};
        for (const auto& [name, color] : solids) {
            engine::Bitmap square(16, 16);
            for (size_t i = 0; i < square.pixels.size(); i += 4) {
                square.pixels[i] = color.r;
                square.pixels[i + 1] = color.g;
                square.pixels[i + 2] = color.b;
                square.pixels[i + 3] = color.a;
            }
            engine::SavePng(assets / "Stickers" / (std::string(name) + ".png"), square);
        }
        // "bow": red in its top half, blue below, to tell which way up it prints.
        engine::Bitmap halves(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                std::uint8_t* p = &halves.pixels[size_t(y * 16 + x) * 4];
                p[0] = y < 8 ? 255 : 0;
                p[2] = y < 8 ? 0 : 255;
                p[3] = 255;
            }
        engine::SavePng(assets / "Stickers" / "bow.png", halves);
        savedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(assets);
    }

    void BuildCover() {
        TopDownCamera();

        coverLayer = engine::Layers::Register("Cover");
        engine::GameObject& surface = engine::CreateGameObject("Cover");
        surface.transform().SetEulerAngles({90, 0, 0});  // the quad faces up
        cover = &surface.AddComponent<engine::PaintableTexture>();
        cover->width = cover->height = TextureSize;
        cover->mesh = std::make_shared<engine::Mesh>(engine::MeshKit::Quad({CoverSize, CoverSize}));
        coverSolid = &engine::CreateGameObject("Cover Collider");
        coverSolid->layer = coverLayer;
        coverSolid->transform().SetPosition({0, -0.01f, 0});
        coverSolid->AddComponent<engine::BoxCollider>().size = {CoverSize, 0.02f, CoverSize};
    }

    // A level play that never starts: only its queries and its score are used.
    void BuildPlay() {
        auto level = std::make_shared<Level>();
        level->id = "level_stickers";
        Level::State step;
        step.type = StateType::Decal;
        step.sprite = {"Stickers/heart", "Stickers/star"};
        level->states.push_back(step);

        nextButton = &engine::CreateGameObject("Next Button");
        nextButton->SetActive(false);
        engine::GameObject& controller = engine::CreateGameObject("Game State");
        controller.SetActive(false);
        play = &controller.AddComponent<GameState>();
        play->SetEnabled(false);
        play->level = level;
        play->nextButton = nextButton;
        play->scores[1].amount = 0.5f;
        controller.SetActive(true);  // wakes: it is the Instance
    }

    void BuildCanvas() {
        engine::RectTransform& canvas = MakeCanvas();
        stickerLayer = &FullScreen("Stickers", canvas);

        using engine::Ref;
        engine::RectTransform& sticker = engine::CreateUIObject("Sticker", Ref<engine::Transform>(stickerLayer));
        sticker.SetSizeDelta({StickerSize, StickerSize});
        stickerTemplate = &sticker.gameObject();
        engine::GameObject& frame = engine::CreateUIObject("Frame", Ref<engine::Transform>(&sticker)).gameObject();
        frame.SetActive(false);
        Decal& decal = sticker.gameObject().AddComponent<Decal>();
        decal.image = &sticker.gameObject().AddComponent<engine::Image>();
        decal.panelSelect = &frame;
        decal.layerMask = engine::LayerMask::Layer(coverLayer);
        decal.paint.radius = 2.5f;  // 2 x 2.5 x 128/640 = one unit across
        decal.paint.scale = {StickerSize / Decal::ScaleUnit, StickerSize / Decal::ScaleUnit, 1.0f};
        stickerTemplate->SetActive(false);

        engine::RectTransform& panel = FullScreen("Sticker List", canvas);
        panel.gameObject().SetActive(false);
        unselectPanel = &FullScreen("Unselect Panel", *stickerLayer).gameObject();
        unselectPanel->SetActive(false);
        engine::RectTransform& content = Box("Content", panel, {540, 100}, {1080, 200});
        engine::RectTransform& item = Box("Item", content, ItemSpot, {100, 100});
        ItemDecal& entry = item.gameObject().AddComponent<ItemDecal>();
        entry.image = &item.gameObject().AddComponent<engine::Image>();
        entry.decal = stickerTemplate;
        item.gameObject().SetActive(false);

        list = &panel.gameObject().AddComponent<ListDecal>();
        list->content = &content;
        list->item = &item.gameObject();
        list->panelUnSelect = unselectPanel;
        list->decalTable = std::make_shared<DecalTable>(
            DecalTable{{"Stickers/moon", "Stickers/heart", "Stickers/cat", "Stickers/star"}});
    }

    std::filesystem::path savedRoot;
};

}  // namespace bindery::test
