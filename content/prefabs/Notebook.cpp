#include "content/prefabs/Notebook.h"

#include <memory>

#include "content/prefabs/Props.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/notebook/PaintUpload.h"

namespace bindery::content {

using namespace engine;

namespace {

const Vector3 kCoverSize{1.4f, 0.04f, 2.0f};
constexpr float kCoverY = 0.07f;  // the cover lies on the pages
constexpr int kColumns = 10, kRows = 14;
constexpr float kCell = 0.14f;  // 10 x 14 cells of 0.14 cover the top face

// One cover layer: drawn with its own paint texture, painted through its mesh, hit on layer.
GameObject& CoverLayer(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh, int layer, Transform& book) {
    GameObject& go = scene.CreateGameObject(name, Ref<Transform>(book));
    go.layer = layer;
    go.transform().SetLocalPosition({0, kCoverY, 0});
    go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    go.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit, Color::white));
    auto& paintable = go.AddComponent<PaintableTexture>();
    paintable.width = paintable.height = NoteBookController::PaintSize;
    paintable.baseColor = Color::white;
    paintable.mesh = mesh;
    go.AddComponent<MeshCollider>().sharedMesh = mesh;
    // The texture exists from the start, so the cover can be read before any frame.
    go.AddComponent<PaintUpload>().Sync();
    return go;
}

// A stamp above the cover's centre that looks straight down onto the paintable layer.
TestPaint& Stamp(Scene& scene, const char* name, Transform& book) {
    GameObject& go = scene.CreateGameObject(name, Ref<Transform>(book));
    go.transform().SetLocalPosition({0, 1.0f, 0});
    auto& stamp = go.AddComponent<TestPaint>();
    stamp.layerMask = LayerMask::GetMask(PaintLayer);
    // A picture as tall as the cover (portrait 1.4 : 2) covers its top face.
    stamp.paintDecal.radius = kCoverSize.z * 0.5f;
    return stamp;
}

}  // namespace

NotebookParts BuildNotebook(Scene& scene, Ref<Transform> parent) {
    const int paintLayer = Layers::Register(PaintLayer);
    const int notPaintLayer = Layers::Register(NotPaintLayer);

    GameObject& book = scene.CreateGameObject("Notebook", parent);
    // Hidden until level play shows it; its parts wake together, fields already set.
    book.SetActive(false);
    Transform& root = book.transform();
    GameObject& pages =
        Prop(scene, "Pages", MeshKit::RoundedBox({1.36f, 0.1f, 1.96f}, 0.02f, 2), Paint(Hex("#FFFDF7")), Ref<Transform>(root));

    auto coverMesh = std::make_shared<Mesh>(MeshKit::RoundedBox(kCoverSize, 0.015f, 3, MeshKit::BoxUv::Unwrap));
    coverMesh->name = "Cover";
    GameObject& cover = CoverLayer(scene, "Cover", coverMesh, paintLayer, root);
    GameObject& print = CoverLayer(scene, "Cover Print", coverMesh, notPaintLayer, root);
    print.SetActive(false);

    // The cells lie in the grid's XY plane; turned so that plane is the top face, and
    // moved half a cell because cell (0, 0) sits at -size / 2 rather than centred.
    GameObject& gridObject = scene.CreateGameObject("Cover Grid", Ref<Transform>(root));
    gridObject.transform().SetLocalPosition({kCell * 0.5f, kCoverY + kCoverSize.y * 0.5f, kCell * 0.5f});
    gridObject.transform().SetLocalEulerAngles({90, 0, 0});
    auto& grid = gridObject.AddComponent<MatrixCollider>();
    grid.size = {float(kColumns), float(kRows)};
    grid.ratio = kCell;
    grid.boxSize = {kCell, kCell, 0.1f};
    grid.Generator();

    NotebookParts parts;
    parts.pages = &pages;
    parts.stamp = &Stamp(scene, "Cover Stamp", root);

    TestPaint& fillStamp = Stamp(scene, "Cover Fill", root);
    fillStamp.paintDecal.blendMode = PaintBlendMode::ReplaceCustom(Color::white, nullptr, {true, true, true, false});
    // Big enough to reach the whole top face whatever the picture's shape.
    fillStamp.paintDecal.radius = kCoverSize.z * 0.6f;
    auto& fill = fillStamp.gameObject().AddComponent<Fill>();
    fill.testPaint = &fillStamp;
    fill.renderer = print.GetComponent<MeshRenderer>();
    parts.fill = &fill;

    auto& controller = book.AddComponent<NoteBookController>();
    controller.col = &grid;
    controller.target = &cover;
    controller.counter = cover.GetComponent<PaintableTexture>();
    controller.paint = &cover;
    controller.notPaint = &print;
    controller.bindPos = {0, 0, 0.8f};
    controller.durationToBind = 0.5f;
    parts.controller = &controller;
    return parts;
}

Rect CoverTopUv() { return MeshKit::UnwrapTop(kCoverSize); }

}  // namespace bindery::content
