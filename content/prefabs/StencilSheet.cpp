/*
 * Builds the object tree, shared animator and coverage cells of a stencil sheet.
 * BuildSheetTemplate makes a bare sheet with a hinged quad for the moving phases and a flat one
 * for the resting phase, both covering the same area. CoverOpenings is a separate later step,
 * since cells depend on the holes of one particular sheet. The animator holds no per-sheet state
 * and is built once for all of them.
 */
#include "content/prefabs/StencilSheet.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/paint/PaintMask.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/notebook/PaintUpload.h"
#include "game/play/notebook/TriggerBox.h"

namespace bindery::content {

using namespace engine;

namespace {

using StencilArt::SheetSize;

// A single key at time 0 gives the same pose at whatever time the clip is sampled.
std::shared_ptr<const AnimationClip> Held(const char* name, float angle) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->Rotation("", {{0.0f, {angle, 0, 0}}});
    return clip;
}

std::shared_ptr<const AnimationClip> Swing(const char* name, float seconds, float from, float to,
                                           Interpolation interpolation) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    clip->Rotation("", {{0.0f, {from, 0, 0}}, {seconds, {to, 0, 0}}}, interpolation);
    return clip;
}

// The sheet's quad with its far edge (+y) at the origin, so turning about x lifts the
// near edge up (-z) and over.
std::shared_ptr<Mesh> HingedQuad() {
    auto mesh = std::make_shared<Mesh>(MeshKit::Quad(SheetSize));
    std::vector<Vector3> vertices = mesh->Vertices();
    // The quad's y runs from -1.05 to 1.05; moved down by half the height it runs from -2.1 to 0,
    // which leaves the far edge on the pivot.
    for (Vector3& v : vertices) v.y -= SheetSize.y * 0.5f;
    mesh->SetVertices(std::move(vertices));
    mesh->name = "Sheet Hinged";
    return mesh;
}

// Each call makes a new material, so the lifting and the flat quad can be changed independently.
std::shared_ptr<Material> SheetLook() {
    auto look = std::make_shared<Material>(ShaderKind::UnlitTransparent, Color::white);
    look->doubleSided = true;  // its back shows once it swings past upright
    return look;
}

}  // namespace

std::shared_ptr<const AnimatorController> SheetAnimator() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto sheet = std::make_shared<AnimatorController>();
        sheet->AddTrigger("Close").AddTrigger("Open").AddFloat("Open Progress");
        sheet->AddState("Carried", Held("Carried", kSheetCarry));
        // Starts at the angle Carried holds, so the sheet does not jump when the trigger fires.
        sheet->AddState("Close", Swing("Close", 0.4f, kSheetCarry, 0.0f, Interpolation::Smooth));
        // The clip lasts one second so that progress 0 to 1 reads directly as clip time, and it is
        // linear so that the angle follows evenly: progress 0.5 gives 65 degrees.
        sheet->AddState("Open", Swing("Open", 1.0f, 0.0f, kSheetLift, Interpolation::Linear)).TimeFrom("Open Progress");
        sheet->AddTransition("Carried", "Close").IfTrigger("Close");
        sheet->AddAnyStateTransition("Open").IfTrigger("Open");
        return std::shared_ptr<const AnimatorController>(std::move(sheet));
    }();
    return shared;
}

GameObject& BuildSheetTemplate(Transform& parent) {
    Scene& scene = parent.gameObject().GetScene();
    GameObject& sheet = scene.CreateGameObject("Sheet", Ref<Transform>(parent));
    GameObject& holder = scene.CreateGameObject("Holder", Ref<Transform>(sheet.transform()));

    GameObject& lifting = scene.CreateGameObject("Lifting", Ref<Transform>(holder.transform()));
    // Undoes the shift made in HingedQuad: the hinge sits at y 1.05 and the lowered sheet lies
    // exactly where Flat does.
    lifting.transform().SetLocalPosition({0, SheetSize.y * 0.5f, 0});
    lifting.AddComponent<MeshFilter>().SetSharedMesh(HingedQuad());
    lifting.AddComponent<MeshRenderer>().SetSharedMaterial(SheetLook());
    // It is switched off while the flat sheet shows and must come back as it lay.
    lifting.AddComponent<Animator>(SheetAnimator()).keepStateOnDisable = true;

    GameObject& flat = scene.CreateGameObject("Flat", Ref<Transform>(holder.transform()));
    flat.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>(MeshKit::Quad(SheetSize)));
    flat.AddComponent<MeshRenderer>().SetSharedMaterial(SheetLook());
    auto& art = flat.AddComponent<PaintableTexture>();
    // Gives 240 x 336 texels, the size StencilArt::Sheet draws. Rounding rather than truncating
    // keeps a product just under a whole number from losing a texel.
    art.width = static_cast<int>(std::lround(SheetSize.x * StencilArt::PixelsPerUnit));
    art.height = static_cast<int>(std::lround(SheetSize.y * StencilArt::PixelsPerUnit));
    flat.AddComponent<PaintUpload>();
    flat.SetActive(false);

    GameObject& mask = scene.CreateGameObject("Mask", Ref<Transform>(sheet.transform()));
    mask.transform().SetLocalScale({SheetSize.x, SheetSize.y, 1.0f});
    mask.AddComponent<PaintMask>().stretch = Vector2::one;

    scene.CreateGameObject("Grid", Ref<Transform>(sheet.transform())).AddComponent<MatrixCollider>();
    return sheet;
}

void CoverOpenings(MatrixCollider& grid, const std::vector<StencilArt::Hole>& holes) {
    // Rounded up so that the cells span the whole print area: 1.24 / 0.075 gives 17 columns and
    // 1.84 / 0.075 gives 25 rows. The size keeps these full counts although only open cells get an
    // object.
    const int columns = static_cast<int>(std::ceil(StencilArt::PrintArea.x / kCellSize));
    const int rows = static_cast<int>(std::ceil(StencilArt::PrintArea.y / kCellSize));
    grid.size = {static_cast<float>(columns), static_cast<float>(rows)};
    grid.ratio = kCellSize;
    grid.boxSize = {kCellSize, kCellSize, 0.1f};
    const int layer = Layers::Register(MatrixCollider::BoxLayer);
    Scene& scene = grid.gameObject().GetScene();
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            // Centres the grid on its own origin: with 17 columns the first centre is at (0.5 -
            // 8.5) * 0.075 = -0.6 and the last at 0.6.
            const Vector2 centre{(static_cast<float>(x) + 0.5f - static_cast<float>(columns) * 0.5f) * kCellSize,
                                 (static_cast<float>(y) + 0.5f - static_cast<float>(rows) * 0.5f) * kCellSize};
            bool open = false;
            // Nine samples, 0.03 apart, decide whether a cell is open; across a cell border the
            // gap is 0.015. No point of the print area is further than about 0.021 from a sample,
            // so a dot of radius 0.03 is always found, while a much smaller hole could slip
            // between them and get no cell.
            for (float dx : {-0.4f, 0.0f, 0.4f})
                for (float dy : {-0.4f, 0.0f, 0.4f})
                    open = open || StencilArt::Openings(holes, centre + Vector2(dx, dy) * kCellSize) < 0.0f;
            if (!open) continue;
            GameObject& cell = scene.CreateGameObject("Box", Ref<Transform>(grid.transform()));
            cell.SetActive(false);  // wakes with its grid and collider set
            cell.layer = layer;
            cell.transform().SetLocalPosition({centre.x, centre.y, 0.0f});
            auto& box = cell.AddComponent<BoxCollider>();
            box.size = grid.boxSize;
            box.isTrigger = true;
            cell.AddComponent<TriggerBox>().Init(grid, box);
            cell.SetActive(true);
        }
}

}  // namespace bindery::content
