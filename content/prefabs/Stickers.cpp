#include "content/prefabs/Stickers.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "content/prefabs/BendableSheet.h"
#include "content/prefabs/Notebook.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "content/prefabs/Stencils.h"
#include "content/prefabs/ThumbnailStrip.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/UiSprites.h"
#include "engine/geometry/Bend.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/audio/PlayRandomSound.h"
#include "game/core/ui/ScaleButton.h"
#include "game/levels/Assets.h"
#include "game/tools/stickers/Decal.h"
#include "game/tools/stickers/ItemDecal.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr float kStickerSize = 170.0f;   // on the screen, reference units
constexpr float kHandleSize = 52.0f;     // the selected sticker's turn-and-size handle
constexpr float kStickerRadius = 0.48f;  // prints about 0.26 units across, as big as it looks
                                         // from the sticker camera
constexpr float kCardHeight = 250.0f;
constexpr float kItemSize = 190.0f;

// The cover under the sheet: 1.4 x 2.0, its top face 0.09 above the notebook's root.
// Lifted a little above a stencil sheet lying on the cover (kStencilPosition), so the two
// never share a depth.
constexpr float kSheetWidth = 1.4f, kSheetDepth = 2.0f, kSheetLift = kStencilPosition.y + 0.012f;
constexpr int kSheetSegments = 48;  // along x, for a smooth curl
constexpr float kCurl = 0.25f;      // length of the fold, world units

struct Colors {
    Color card = Hex("#FFF7F0");
    Color tile = Hex("#FFFFFF");
    Color frame = Hex("#F48FB1");
};

// A flat sheet in XZ facing +Y, u along +X and v along +Z, cut into strips along x.
std::shared_ptr<Mesh> SheetMesh() { return BendableSheet("Transfer Sheet", kSheetWidth, kSheetDepth, kSheetSegments); }

}  // namespace

StickerTemplates BuildStickerTemplates(Scene& scene, RectTransform& stickerLayer, RectTransform& listContent) {
    const Colors colors;

    RectTransform& sticker = Centred(scene, "Sticker", Ref<Transform>(&stickerLayer), Vector2::zero,
                                     {kStickerSize, kStickerSize});
    sticker.gameObject().SetActive(false);
    Image& picture = Picture(sticker, nullptr, Color::white);
    picture.preserveAspect = true;
    RectTransform& frame = Stretched(scene, "Selection Frame", Ref<Transform>(&sticker), -14.0f);
    Picture(frame, UiSprites::EdgeGlow(18), colors.frame, Image::Type::Sliced).raycastTarget = false;
    // The selected sticker's corner handle turns and sizes it, measured from the opposite corner.
    RectTransform& pivot = Centred(scene, "Size Pivot", Ref<Transform>(&sticker), Vector2::zero, Vector2::zero);
    pivot.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    RectTransform& handle = Centred(scene, "Scale Handle", Ref<Transform>(&frame), Vector2::zero, {kHandleSize, kHandleSize});
    handle.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    Picture(handle, UiSprites::Circle(int(kHandleSize)), colors.frame);
    ScaleButton& scaler = handle.gameObject().AddComponent<ScaleButton>();
    scaler.myRect = &handle;
    scaler.rectParent = &sticker;
    scaler.pivot = &pivot;
    frame.gameObject().SetActive(false);
    Decal& decal = sticker.gameObject().AddComponent<Decal>();
    decal.image = &picture;
    decal.panelSelect = &frame.gameObject();
    decal.layerMask = LayerMask::Layer(Layers::Register(PaintLayer));
    decal.paint.radius = kStickerRadius;
    // The first preview frame paints before the sticker has measured itself.
    decal.paint.scale = {kStickerSize / Decal::ScaleUnit, kStickerSize / Decal::ScaleUnit, 1.0f};

    RectTransform& item = Centred(scene, "Sticker Item", Ref<Transform>(&listContent), Vector2::zero,
                                  {kItemSize, kItemSize});
    item.gameObject().SetActive(false);
    Picture(item, UiSprites::RoundedRect(40), colors.tile, Image::Type::Sliced);  // takes the press
    RectTransform& shown = Stretched(scene, "Picture", Ref<Transform>(&item), 16.0f);
    Image& itemPicture = Picture(shown, nullptr, Color::white);
    itemPicture.preserveAspect = true;
    itemPicture.raycastTarget = false;
    ItemDecal& entry = item.gameObject().AddComponent<ItemDecal>();
    entry.image = &itemPicture;
    entry.decal = &sticker.gameObject();
    // Every sticker lands with a plop, a little different each time.
    auto& plops = listContent.gameObject().AddComponent<PlayRandomSound>();
    plops.randomAudio = Sounds().plops;
    entry.onPlace.AddListener([sound = Ref<PlayRandomSound>(&plops)] {
        if (PlayRandomSound* play = sound.Get()) play->PlayRandom();
    });

    return {Ref<GameObject>(&item.gameObject()), Ref<GameObject>(&sticker.gameObject())};
}

StickerList BuildStickerList(Scene& scene, RectTransform& canvas) {
    const Colors colors;
    // Beneath the stickers, and not beside them: stickers take the first sibling places.
    RectTransform& unselect = Stretched(scene, "Unselect Panel", Ref<Transform>(&canvas));
    Picture(unselect, nullptr, Color::clear);
    Button& tapOff = unselect.gameObject().AddComponent<Button>();
    unselect.gameObject().SetActive(false);
    RectTransform& layer = Stretched(scene, "Sticker Layer", Ref<Transform>(&canvas));

    ThumbnailStrip strip = BuildThumbnailStrip(scene, "Sticker List", Ref<Transform>(&canvas),
                                               {kCardHeight, colors.card, 18.0f, 18.0f, 6.0f});
    RectTransform& card = *strip.card;
    RectTransform& content = *strip.content;
    card.gameObject().SetActive(false);

    StickerTemplates templates = BuildStickerTemplates(scene, layer, content);
    ListDecal& list = card.gameObject().AddComponent<ListDecal>();
    list.decalTable = Assets::LoadDecalTable(Assets::DecalTablePath);
    list.content = &content;
    list.item = templates.item;
    list.panelUnSelect = &unselect.gameObject();
    tapOff.onClick.AddListener([ref = Ref<ListDecal>(&list)] {
        if (ListDecal* stickers = ref.Get()) stickers->UnSelect();
    });
    return {Ref<ListDecal>(&list), Ref<GameObject>(&layer.gameObject()), Ref<GameObject>(&unselect.gameObject()),
            templates};
}

FillDecal& BuildTransferSheet(Scene& scene, Ref<Transform> parent) {
    GameObject& sheet = scene.CreateGameObject("Transfer Sheet", parent);
    sheet.SetActive(false);
    sheet.transform().SetLocalPosition({0.0f, kSheetLift, 0.0f});
    sheet.AddComponent<MeshFilter>().SetSharedMesh(SheetMesh());
    auto material = std::make_shared<Material>(ShaderKind::Lit, Color::white);
    material->name = "Transfer Sheet";
    material->doubleSided = true;  // its back shows once it folds over
    // A clear film with the picture on it: where the picture is clear the cover shows.
    material->blend = BlendMode::Alpha;
    material->renderQueue = RenderQueue::Transparent;
    sheet.AddComponent<MeshRenderer>().SetSharedMaterial(material);

    // Past the gizmo the sheet folds back over itself; from just beyond its right-hand
    // edge (flat) to where the whole of it lies folded off the left-hand edge.
    Bend& bend = sheet.AddComponent<Bend>();
    bend.axis = BendAxis::Z;
    bend.angle = 180.0f;
    bend.doRegion = true;
    bend.from = 0.0f;
    bend.to = kCurl;
    FillDecal& fill = sheet.AddComponent<FillDecal>();
    fill.bend = &bend;
    fill.min = 0.5f * kSheetWidth + 0.01f;
    fill.max = -0.5f * kSheetWidth - kCurl;
    bend.gizmoPosition.x = fill.min;
    return fill;
}

}  // namespace bindery::content
