#include "content/prefabs/WinBanner.h"

#include <cmath>
#include <memory>

#include "content/prefabs/BendableSheet.h"
#include "engine/core/Bitmap.h"
#include "engine/geometry/Bend.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr float kWidth = 3.4f;
constexpr float kHeight = 0.34f;
constexpr int kSegments = 170;      // along x: round coils
constexpr float kCoilRadius = 0.07f;
constexpr float kGap = 0.55f;       // half the flat stretch between the coils: they stay on the book
constexpr float kRolledIn = 0.0f;   // pos once it has come in
constexpr float kStart = -1.3f;     // pos as it starts, far left and mostly rolled
constexpr float kRollSeconds = 1.1f;
constexpr float kSway = 0.08f;      // pos either side of kRolledIn while it shows
constexpr float kSwaySeconds = 1.4f;

// Pastel stripes across the ribbon with a row of dots along each edge.
std::shared_ptr<Texture> RibbonTexture() {
    constexpr int w = 96, h = 32;
    Bitmap picture(w, h);
    const Color32 stripes[] = {{255, 214, 224, 255}, {255, 240, 214, 255}, {214, 236, 255, 255}, {222, 244, 226, 255}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c = stripes[(x / 24) % 4];
            const float dx = float(x % 12) - 5.5f, dy = float(y < h / 2 ? y : h - 1 - y) - 4.5f;
            if (dx * dx + dy * dy < 5.0f) c = {255, 255, 255, 255};
            std::uint8_t* p = &picture.pixels[(static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    auto texture = std::make_shared<Texture>(picture);
    texture->name = "Win Ribbon";
    texture->wrapMode = TextureWrapMode::Repeat;
    return texture;
}

// One end's coil: everything past the gizmo on that side winds up round kCoilRadius,
// towards the sheet's face on both sides (a bend's curvature keeps its sense across 0).
Bend& Coil(GameObject& ribbon, float side) {
    Bend& bend = ribbon.AddComponent<Bend>();
    bend.axis = BendAxis::Z;
    bend.doRegion = true;
    bend.from = side > 0.0f ? 0.0f : -kWidth;
    bend.to = side > 0.0f ? kWidth : 0.0f;
    bend.angle = 360.0f * kWidth / (2.0f * Mathf::PI * kCoilRadius);
    return bend;
}

}  // namespace

void WinBanner::RollIn() const {
    Scroll* roll = scroll.Get();
    if (!roll) return;
    Tweens::Kill(roll->InstanceId().Key());
    roll->pos = kStart;
    roll->gameObject().SetActive(true);
    const Ref<Scroll> alive(roll);
    auto get = [alive] { return alive ? alive->pos : 0.0f; };
    auto set = [alive](float p) {
        if (alive) alive->pos = p;
    };
    const auto key = roll->InstanceId().Key();
    auto live = [alive] { return static_cast<bool>(alive); };
    Tweens::To(get, set, kRolledIn + kSway, kRollSeconds)
        .SetEase(Ease::OutQuad)
        .SetTarget(key, live)
        .OnComplete([get, set, key, live] {
            Tweens::To(get, set, kRolledIn - kSway, kSwaySeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo)
                .SetTarget(key, live);
        });
}

void WinBanner::PutAway() const {
    Scroll* roll = scroll.Get();
    if (!roll) return;
    Tweens::Kill(roll->InstanceId().Key());
    roll->gameObject().SetActive(false);
}

WinBanner BuildWinBanner(Scene& scene, Ref<Transform> book, const Vector3& at) {
    GameObject& ribbon = scene.CreateGameObject("Win Ribbon", book);
    ribbon.SetActive(false);
    ribbon.transform().SetLocalPosition(at);
    ribbon.AddComponent<MeshFilter>().SetSharedMesh(BendableSheet("Win Ribbon", kWidth, kHeight, kSegments));
    auto look = std::make_shared<Material>(ShaderKind::Lit, Color::white);
    look->name = "Win Ribbon";
    look->mainTexture = RibbonTexture();
    look->mainTextureScale = {kWidth / (kHeight * 3.0f), 1.0f};  // the 3:1 picture unstretched: round dots
    look->doubleSided = true;  // the back shows in the coils
    ribbon.AddComponent<MeshRenderer>().SetSharedMaterial(look);
    // Bend 0 winds up what lies right of pos + gap, bend 1 what lies left of pos - gap.
    Coil(ribbon, 1.0f);
    Coil(ribbon, -1.0f);
    Scroll& scroll = ribbon.AddComponent<Scroll>();
    scroll.gap = kGap;
    scroll.wpos = book ? book->Position() + at : at;  // only its X counts
    scroll.pos = kStart;
    return {Ref<Scroll>(scroll)};
}

}  // namespace bindery::content
