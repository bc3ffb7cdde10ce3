#include "content/prefabs/ClipChooser.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/prefabs/Drawn.h"
#include "content/prefabs/BendableSheet.h"
#include "content/prefabs/Notebook.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/ThumbnailStrip.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/UiSprites.h"
#include "engine/core/Bitmap.h"
#include "engine/geometry/Bend.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/tools/pages/ItemClip.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr float kCardHeight = 250.0f;
const Vector2 kThumb{140.0f, 200.0f};  // the cover's 7 : 10

// The sheet is modelled at 11 units across so that its bend offset runs 0 .. -11, and
// shrunk to the cover's 1.4 x 2.0 by its (uniform) scale.
constexpr float kModelWidth = -ClipImageController::Flat;
constexpr float kModelDepth = kModelWidth * 2.0f / 1.4f;
constexpr float kScale = 1.4f / kModelWidth;
constexpr int kSegments = 160;       // along x: a round roll
constexpr float kRollRadius = 0.7f;  // model units: about 0.09 on the desk
constexpr float kSheetY = 0.1f;      // just over the cover's top face

// A flat sheet in XZ facing +Y, centred, u along +X and v along +Z.
std::shared_ptr<Mesh> SheetMesh() { return BendableSheet("Clip Sheet", kModelWidth, kModelDepth, kSegments); }

ClipImageController& BuildSheet(Scene& scene, Ref<Transform> book) {
    GameObject& sheet = scene.CreateGameObject("Clip Sheet");
    sheet.SetActive(false);
    sheet.transform().SetPosition({ClipImageController::EnterX, kSheetY, 0.0f});
    sheet.transform().SetLocalScale(Vector3::one * kScale);
    sheet.AddComponent<MeshFilter>().SetSharedMesh(SheetMesh());
    auto material = std::make_shared<Material>(ShaderKind::Lit, Color::white);
    material->name = "Clip Sheet";
    material->doubleSided = true;  // the back shows as it rolls
    material->blend = BlendMode::Alpha;  // the picture's clear margin shows the cover
    material->renderQueue = RenderQueue::Transparent;
    sheet.AddComponent<MeshRenderer>().SetSharedMaterial(material);

    // The whole width winds up over 0..11 past the gizmo at the left edge: offset 0
    // puts all of it in the roll, -11 slides all of it out before the roll begins.
    Bend& bend = sheet.AddComponent<Bend>();
    bend.axis = BendAxis::Z;
    bend.doRegion = true;
    bend.from = 0.0f;
    bend.to = kModelWidth;
    bend.angle = 360.0f * kModelWidth / (2.0f * Mathf::PI * kRollRadius);
    bend.gizmoPosition.x = -0.5f * kModelWidth;
    bend.offset.x = ClipImageController::RolledUp;

    GameObject& stampObject = scene.CreateGameObject("Clip Stamp", book);
    stampObject.transform().SetLocalPosition({0, 1.0f, 0});
    TestPaint& stamp = stampObject.AddComponent<TestPaint>();
    stamp.layerMask = LayerMask::GetMask(PaintLayer, NotPaintLayer);
    stamp.paintDecal.radius = 1.0f;  // the picture as tall as the cover: it covers the top face

    ClipImageController& controller = sheet.AddComponent<ClipImageController>();
    controller.bend = &bend;
    controller.testPaint = &stamp;
    controller.renderer = sheet.GetComponent<MeshRenderer>();
    return controller;
}

// The turned-over corner seen from its back: a right triangle with its right angle at
// the top left and its legs along +x and -y (the corner mirrored, as a fold shows it),
// lighter towards the fold.
std::shared_ptr<Texture> FlapPicture(const Color& paper) {
    return Drawn(ColourKey(paper), [paper] {
        constexpr int size = 96;
        Bitmap bitmap(size, size, 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float px = float(x) + 0.5f, py = float(size - 1 - y) + 0.5f;  // up from the bottom
                const float inside = std::clamp(py - px, 0.0f, 1.0f);  // anti-aliased hypotenuse
                const float shade = 0.84f + 0.16f * (px + float(size) - py) / float(size);
                std::uint8_t* p = &bitmap.pixels[(size_t(y) * size + size_t(x)) * 4];
                p[0] = std::uint8_t(std::lround(paper.r * shade * 255.0f));
                p[1] = std::uint8_t(std::lround(paper.g * shade * 255.0f));
                p[2] = std::uint8_t(std::lround(paper.b * shade * 255.0f));
                p[3] = std::uint8_t(std::lround(inside * 255.0f));
            }
        return std::make_shared<Texture>(bitmap);
    });
}

RectTransform& Piece(Scene& scene, const char* name, Transform& parent, Vector2 size, Vector2 pivot) {
    RectTransform& rect = Ui(scene, name, Ref<Transform>(&parent));
    rect.SetSizeDelta(size);
    rect.SetPivot(pivot);
    return rect;
}

}  // namespace

CurlEf& BuildPageCurl(Scene& scene, RectTransform& page, const Color& paper, float size) {
    // At the top-right corner, turned half round: its first quadrant is the page.
    RectTransform& root = Ui(scene, "Page Curl", Ref<Transform>(&page));
    root.SetAnchors({1, 1}, {1, 1});
    root.SetAnchoredPosition(Vector2::zero);
    root.SetSizeDelta(Vector2::zero);
    root.SetLocalEulerAngles({0, 0, 180});
    // The shadow the lifted corner casts on the page, along the fold (its x runs across it).
    RectTransform& shade = Piece(scene, "Fold Shade", root, {size * 0.22f, size * 1.5f}, {0.0f, 0.5f});
    Picture(shade, UiSprites::RoundedRect(8), Color(0.35f, 0.25f, 0.3f, 0.18f), Image::Type::Sliced).raycastTarget = false;
    // Where the page is cut along the fold: a soft line of the page's own edge.
    RectTransform& mask = Piece(scene, "Fold Mask", root, {size * 1.5f, 3.0f}, {0.5f, 0.5f});
    Picture(mask, nullptr, Color(1.0f, 1.0f, 1.0f, 0.9f)).raycastTarget = false;
    // The corner's back, its tip at the front's position.
    RectTransform& front = Piece(scene, "Front", root, {size, size}, {0.0f, 1.0f});
    RawImage& flap = front.gameObject().AddComponent<RawImage>();
    flap.texture = FlapPicture(paper);
    flap.raycastTarget = false;

    CurlEf& curl = root.gameObject().AddComponent<CurlEf>();
    curl._Front = &front;
    curl._Mask = &mask;
    curl._GradOutter = &shade;
    // The corner breathes along the diagonal, always inside the first quadrant.
    // Its legs are as long as the fold is far from the corner.
    front.SetLocalPosition({size * 0.5f, size * 0.5f, 0});
    const Ref<RectTransform> tip(&front);
    Tweens::To([tip] { return tip ? tip->LocalPosition().x : 0.0f; },
               [tip, size](float d) {
                   if (!tip) return;
                   tip->SetLocalPosition({d, d * 0.92f + size * 0.04f, 0});
                   tip->SetSizeDelta({d, d});
               },
               size * 0.62f, 1.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(front.InstanceId().Key(), [tip] { return bool(tip); });
    return curl;
}

ClipChooser BuildClipChooser(Scene& scene, RectTransform& canvas, Ref<Transform> book) {
    const Color cardColor = Hex("#FFF7F0");
    ThumbnailStrip strip = BuildThumbnailStrip(scene, "Clip List", Ref<Transform>(&canvas),
                                               {kCardHeight, cardColor, 22.0f, 22.0f, 8.0f});
    RectTransform& card = *strip.card;
    RectTransform& content = *strip.content;
    card.gameObject().SetActive(false);

    // The thumbnail: a white tile that takes the press, the picture, the frame.
    RectTransform& item = Centred(scene, "Clip Item", Ref<Transform>(&content), Vector2::zero, kThumb);
    item.gameObject().SetActive(false);
    Picture(item, UiSprites::RoundedRect(24), Color::white, Image::Type::Sliced);
    Button& press = item.gameObject().AddComponent<Button>();
    // The frame lies over the tile and under the picture: a pink border round the pick.
    RectTransform& frame = Stretched(scene, "Selection Frame", Ref<Transform>(&item), -8.0f);
    Picture(frame, UiSprites::RoundedRect(28), Hex("#F48FB1"), Image::Type::Sliced).raycastTarget = false;
    frame.gameObject().SetActive(false);
    RectTransform& shown = Stretched(scene, "Picture", Ref<Transform>(&item), 6.0f);
    RawImage& picture = shown.gameObject().AddComponent<RawImage>();
    picture.raycastTarget = false;
    ItemClip& thumbnail = item.gameObject().AddComponent<ItemClip>();
    thumbnail.rawImage = &picture;
    thumbnail.button = &press;
    thumbnail.mask = &frame.gameObject();

    // Its fold stays beyond the card's rounded corner (56).
    CurlEf& curl = BuildPageCurl(scene, card, cardColor, 120.0f);

    ListClip& list = card.gameObject().AddComponent<ListClip>();
    list.content = &content;
    list.item = &item.gameObject();
    ClipImageController& sheet = BuildSheet(scene, book);
    list.controller = &sheet;
    return {Ref<ListClip>(&list), Ref<ClipImageController>(&sheet), Ref<CurlEf>(&curl)};
}

}  // namespace bindery::content
