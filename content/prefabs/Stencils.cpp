#include "content/prefabs/Stencils.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/prefabs/Drawn.h"
#include "content/prefabs/StencilArt.h"
#include "content/prefabs/StencilSheet.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "game/levels/Assets.h"
#include "game/play/Templates.h"
#include "game/tools/stencil/Stencil.h"

namespace bindery::content {

using engine::Vector2;
using StencilArt::Cut;
using StencilArt::Hole;

namespace {

struct SheetPlan {
    int colour;  // in the design's palette; white without one
    std::vector<Hole> holes;
};

struct DesignPlan {
    const char* path;
    const char* palette;
    std::vector<SheetPlan> sheets;
    std::vector<int> splatters;  // palette colours of the toothbrush's shapes, in order
    bool transfer = false;       // the rainbow goes on the cover under the transfer sheet
    bool print = false;          // sprays a gingham of palette colours 2 and 3
};

std::vector<Hole> Ring(Cut cut, Vector2 centre, Vector2 radii, int count, float size) {
    std::vector<Hole> holes;
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        holes.push_back({cut, centre + Vector2(std::sin(a) * radii.x, std::cos(a) * radii.y), size, -a * 57.29578f});
    }
    return holes;
}

std::vector<Hole> Sprinkle(Cut cut, const std::vector<Vector2>& spots, float size) {
    std::vector<Hole> holes;
    for (const Vector2& at : spots) holes.push_back({cut, at, size, 0.0f});
    return holes;
}

std::vector<Hole> Stripes() {
    std::vector<Hole> holes;
    for (int i = 0; i < 5; ++i)
        holes.push_back({Cut::Stripe, {-0.76f + 0.38f * static_cast<float>(i), 0.0f}, 0.14f, 60.0f});
    return holes;
}

const std::vector<DesignPlan>& Plans() {
    static const std::vector<DesignPlan> plans = {
        {"Stencil/Hearts",
         "Color Tables/Sunset",
         {{0, {{Cut::Heart, {0.0f, 0.05f}, 0.78f}}},
          {3,
           {{Cut::Heart, {-0.44f, 0.72f}, 0.2f, -15.0f},
            {Cut::Heart, {0.44f, 0.72f}, 0.2f, 15.0f},
            {Cut::Heart, {-0.48f, 0.0f}, 0.18f, -10.0f},
            {Cut::Heart, {0.48f, 0.0f}, 0.18f, 10.0f},
            {Cut::Heart, {-0.42f, -0.7f}, 0.2f, 12.0f},
            {Cut::Heart, {0.42f, -0.7f}, 0.2f, -12.0f}}}},
         {4, 0, 3}},
        {"Stencil/Stars",
         "Color Tables/Pastel",
         {{2, {{Cut::Star, {0.0f, 0.08f}, 0.8f}}},
          {4, Ring(Cut::Star, {0.0f, 0.08f}, {0.48f, 0.72f}, 8, 0.17f)},
          {0, Sprinkle(Cut::Dot,
                       {{-0.2f, 0.5f},
                        {0.22f, 0.46f},
                        {-0.3f, -0.12f},
                        {0.3f, -0.2f},
                        {0.0f, -0.45f},
                        {-0.5f, 0.86f},
                        {0.52f, 0.84f},
                        {-0.54f, -0.84f},
                        {0.54f, -0.82f},
                        {0.0f, 0.84f},
                        {0.0f, -0.84f}},
                       0.07f)}},
         {}},
        {"Stencil/Stripes",
         "Color Tables/Meadow",
         {{0, Stripes()},
          {3, Sprinkle(Cut::Dot,
                       {{-0.38f, 0.55f},
                        {0.0f, 0.33f},
                        {0.38f, 0.11f},
                        {-0.38f, -0.11f},
                        {0.0f, -0.33f},
                        {0.38f, -0.55f},
                        {-0.2f, 0.85f},
                        {0.2f, -0.85f}},
                       0.1f)}},
         {},
         true},
        {"Stencil/Flowers",
         "Color Tables/Pastel",
         {{0,
           {{Cut::Flower, {-0.25f, 0.42f}, 0.5f, 10.0f},
            {Cut::Flower, {0.28f, -0.05f}, 0.56f, -8.0f},
            {Cut::Flower, {-0.22f, -0.55f}, 0.44f, 20.0f}}},
          {2, Sprinkle(Cut::Dot, {{-0.25f, 0.42f}, {0.28f, -0.05f}, {-0.22f, -0.55f}}, 0.16f)},
          {3,
           {{Cut::Leaf, {-0.52f, 0.16f}, 0.26f, 40.0f},
            {Cut::Leaf, {0.08f, 0.36f}, 0.24f, -35.0f},
            {Cut::Leaf, {0.52f, -0.42f}, 0.26f, -30.0f},
            {Cut::Leaf, {-0.47f, -0.8f}, 0.24f, 50.0f},
            {Cut::Leaf, {0.06f, -0.74f}, 0.24f, -40.0f}}},
          {5, Sprinkle(Cut::Dot,
                       {{0.3f, 0.62f},
                        {0.5f, 0.34f},
                        {-0.52f, 0.78f},
                        {0.02f, 0.8f},
                        {-0.55f, -0.25f},
                        {0.5f, -0.78f},
                        {0.18f, -0.45f},
                        {-0.05f, 0.1f}},
                       0.06f)}},
         {0, 5, 2}},
        {"Stencil/Clouds",
         "Color Tables/Sunset",
         {{-1,
           {{Cut::Cloud, {-0.2f, 0.55f}, 0.32f},
            {Cut::Cloud, {0.26f, 0.08f}, 0.36f},
            {Cut::Cloud, {-0.2f, -0.42f}, 0.3f},
            {Cut::Dot, {0.36f, 0.66f}, 0.26f},
            {Cut::Heart, {0.36f, -0.72f}, 0.18f}}}},
         {},
         false,
         true},
    };
    return plans;
}

engine::Color PaletteColour(const ColorTable* palette, int index) {
    if (!palette || index < 0 || index >= static_cast<int>(palette->allColor.size())) return engine::Color::white;
    return palette->allColor[static_cast<size_t>(index)];
}

std::shared_ptr<engine::Texture> Picture(const engine::Bitmap& bitmap, std::string name) {
    auto texture = std::make_shared<engine::Texture>(bitmap);
    texture->name = std::move(name);
    return texture;
}

// The art is drawn once per run for what it is drawn from (content/prefabs/Drawn.h):
// a template built again in a new world, or a design sharing a sheet, draws nothing.
std::vector<std::tuple<Cut, float, float, float, float>> HolesKey(const std::vector<Hole>& holes) {
    std::vector<std::tuple<Cut, float, float, float, float>> key;
    for (const Hole& hole : holes) key.emplace_back(hole.cut, hole.at.x, hole.at.y, hole.size, hole.turn);
    return key;
}

std::shared_ptr<engine::Sprite> SheetArt(const std::vector<Hole>& holes, const engine::Color& tint) {
    return Drawn(std::tuple{HolesKey(holes), ColourKey(tint)},
                 [&] { return engine::Sprite::Create(Picture(StencilArt::Sheet(holes, tint), "Sheet Art")); });
}

std::shared_ptr<engine::Texture> SheetOpenings(const std::vector<Hole>& holes) {
    return Drawn(HolesKey(holes), [&] { return Picture(StencilArt::Mask(holes), "Sheet Openings"); });
}

std::shared_ptr<engine::Sprite> Splatter(const engine::Color& colour, unsigned seed) {
    return Drawn(std::tuple{ColourKey(colour), seed},
                 [&] { return engine::Sprite::Create(Picture(StencilArt::Splatter(colour, seed), "Splatter")); });
}

std::shared_ptr<engine::Texture> Rainbow() {
    static const std::shared_ptr<engine::Texture> drawn = Picture(StencilArt::Rainbow(), "Rainbow");
    return drawn;
}

std::shared_ptr<engine::Texture> Gingham(const engine::Color& warp, const engine::Color& weft) {
    return Drawn(std::tuple{ColourKey(warp), ColourKey(weft)},
                 [&] { return Picture(StencilArt::Gingham(warp, weft), "Gingham"); });
}

void Build(const DesignPlan& plan, engine::GameObject& root) {
    root.transform().SetPosition(kStencilPosition);
    root.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // the sheets' plane on the desk, -Z up
    Stencil& stencil = root.AddComponent<Stencil>();
    stencil.colorTable = Assets::LoadColorTable(plan.palette);
    const ColorTable* palette = stencil.colorTable.get();

    for (const SheetPlan& sheet : plan.sheets) {
        // A printing sheet asks for no colour; its plastic takes the palette's last one.
        const int look = plan.print ? static_cast<int>(palette ? palette->allColor.size() : 0) - 1 : sheet.colour;
        const engine::Color tint = PaletteColour(palette, look);
        stencil.maskTexture.push_back(SheetArt(sheet.holes, tint));
        stencil.maskedTexture.push_back(SheetOpenings(sheet.holes));
    }
    engine::GameObject& sheetTemplate = BuildSheetTemplate(root.transform());
    stencil.InitStencil(sheetTemplate);
    // The sheets are copies of it; it has no part in the design.
    sheetTemplate.SetActive(false);
    sheetTemplate.transform().SetParent({});
    engine::Destroy(sheetTemplate);

    for (size_t i = 0; i < stencil.steps.size(); ++i) {
        Stencil::Step& step = stencil.steps[i];
        step.color = PaletteColour(palette, plan.sheets[i].colour);
        step.stepObject->SetName("Sheet " + std::to_string(i + 1));
        if (step.matrix) CoverOpenings(*step.matrix, plan.sheets[i].holes);
        step.stepObject->SetActive(false);  // each comes in on its turn
    }

    unsigned seed = 1;
    for (int colour : plan.splatters) stencil.sprites.push_back(Splatter(PaletteColour(palette, colour), seed++));
    if (plan.transfer) stencil.decal = Rainbow();
    if (plan.print) stencil.replaceTexture = Gingham(PaletteColour(palette, 2), PaletteColour(palette, 3));
}

}  // namespace

void RegisterStencilTemplates() {
    for (const DesignPlan& plan : Plans())
        Templates::Register(plan.path, [&plan](engine::GameObject& root) { Build(plan, root); });
}

}  // namespace bindery::content
