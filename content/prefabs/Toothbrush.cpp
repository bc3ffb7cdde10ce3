/*
 * Assembles the brush from simple shapes on a turning pivot, with a preview quad and a stamp hung
 * from the root instead, so that they stay level when the pivot tilts. The Toothbrush component
 * goes on last, once the parts it refers to exist, and reaches them through those references. The
 * root is inactive throughout, so nothing shows half built.
 */
#include "content/prefabs/Toothbrush.h"

#include <memory>

#include "content/prefabs/Notebook.h"
#include "content/prefabs/Props.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr float kHeight = 0.5f;       // above the desk: clear of the cover while flicking
constexpr float kSplatterSize = 0.5f;  // the shape's quad, and the stamp's print
// Measured down from the root: 0.5 - 0.38 leaves the quad 0.12 above the parent's origin, over a
// cover top at 0.09 and a transfer sheet at 0.107 standing on that same origin. A change to
// kHeight needs a matching change here.
constexpr float kSplatterDrop = 0.38f;  // the quad floats just above the cover

void BrushModel(Scene& scene, Transform& pivot) {
    Ref<Transform> at(pivot);
    GameObject& handle = Prop(scene, "Handle", MeshKit::Capsule(0.035f, 0.62f, 16, 6), Paint(Hex("#A9C8F0")), at);
    handle.transform().SetLocalPosition({-0.36f, 0.02f, 0});
    handle.transform().SetLocalEulerAngles({0, 0, 90});  // lying along the pivot's X
    GameObject& head = Prop(scene, "Head", MeshKit::RoundedBox({0.2f, 0.04f, 0.075f}, 0.015f, 2),
                            Paint(Hex("#F7C6D0")), at);
    head.transform().SetLocalPosition({0, 0, 0});
    GameObject& bristles = scene.CreateGameObject("Bristles", at);
    auto tuft = std::make_shared<Material>(ShaderKind::Lit, Hex("#FFFDF7"));
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 2; ++j) {
            GameObject& b = Prop(scene, "Tuft", MeshKit::Cylinder(0.012f, 0.06f, 8), tuft, Ref<Transform>(bristles.transform()));
            // The tufts span x -0.07 to 0.07 and z -0.017 to 0.017, within the head's 0.2 by
            // 0.075. Centred at -0.05, a tuft 0.06 tall reaches up to -0.02, the head's underside.
            b.transform().SetLocalPosition({-0.07f + 0.035f * i, -0.05f, -0.017f + 0.034f * j});
        }
    }
}

}  // namespace

Toothbrush& BuildToothbrush(Scene& scene, Ref<Transform> parent) {
    GameObject& root = scene.CreateGameObject("Toothbrush", parent);
    root.SetActive(false);
    root.transform().SetLocalPosition({Toothbrush::LeaveX, kHeight, 0});

    GameObject& pivot = scene.CreateGameObject("Brush Pivot", Ref<Transform>(root.transform()));
    pivot.transform().SetLocalEulerAngles({0, -135, 0});
    BrushModel(scene, pivot.transform());

    auto splatterLook = std::make_shared<Material>(ShaderKind::UnlitTransparent, Color(1, 1, 1, 0));
    GameObject& splatter = Prop(scene, "Splatter", MeshKit::Quad({kSplatterSize, kSplatterSize}), splatterLook,
                                Ref<Transform>(root.transform()));
    splatter.transform().SetLocalPosition({0, -kSplatterDrop, 0});
    splatter.transform().SetLocalEulerAngles({90, 0, 0});  // the quad's face turned up
    splatter.SetActive(false);

    GameObject& stampObject = scene.CreateGameObject("Splatter Stamp", Ref<Transform>(root.transform()));
    auto& stamp = stampObject.AddComponent<TestPaint>();
    stamp.layerMask = LayerMask::Layer(Layers::Register(PaintLayer));
    // Half the quad's side, 0.25, so the print comes out as wide as the shape previewed.
    stamp.paintDecal.radius = kSplatterSize * 0.5f;

    auto& brush = root.AddComponent<Toothbrush>();
    brush.rot = &pivot.transform();
    brush.spriteRenderer = splatter.GetComponent<MeshRenderer>();
    brush.testPaint = &stamp;
    return brush;
}

}  // namespace bindery::content
