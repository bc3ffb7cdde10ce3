/*
 * Turns a fixed table of stencil designs into templates that can be built on demand, and draws
 * their pictures ahead of time. RegisterStencilTemplates ties each design's path to Build, which
 * fills a Stencil with art, steps, cells and extras. Each picture is looked up by the values it is
 * drawn from: first among those already made, then in the background bake, and only then drawn on
 * the spot. BakeStencilArt is therefore optional, but it helps only if it starts before the
 * templates are built and derives the same colours and seeds as Build. The future returned by
 * Bakery is the state the two sides share.
 */
#include "content/prefabs/Stencils.h"

#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/prefabs/Drawn.h"
#include "content/prefabs/StencilArt.h"
#include "content/prefabs/StencilSheet.h"
#include "engine/core/Background.h"
#include "engine/core/ThreadPriority.h"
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

// Plans fills this by position, so the order of the fields matters: a lone true after the
// splatters sets transfer, and print needs a false before it.
struct DesignPlan {
    const char* path;
    const char* palette;
    std::vector<SheetPlan> sheets;
    std::vector<int> splatters;  // palette colours of the toothbrush's shapes, in order
    bool transfer = false;       // the rainbow goes on the cover under the transfer sheet
    bool print = false;          // sprays a gingham of palette colours 2 and 3
};

// Goes clockwise from the top of an ellipse, turning each shape along with its angle. With 8
// shapes, centre (0, 0.08) and radii (0.48, 0.72), the first sits at (0, 0.8) unturned and the
// third at (0.48, 0.08) turned by -90 degrees. A count of 0 gives no holes.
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

// Centres run from x -0.76 to 0.76 in steps of 0.38. The outer two lie beyond the print area's
// half width of 0.62, and Openings clips them, so only the parts that slant into the area are cut.
std::vector<Hole> Stripes() {
    std::vector<Hole> holes;
    for (int i = 0; i < 5; ++i)
        holes.push_back({Cut::Stripe, {-0.76f + 0.38f * static_cast<float>(i), 0.0f}, 0.14f, 60.0f});
    return holes;
}

// The sheets are listed in the order of the stencil's steps. The table is built once and never
// changes, which lets the registered templates keep references into it. Where shapes belong
// together across sheets their positions are repeated, as with the dots in the middle of the three
// flowers, so move them together.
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

// A missing palette or an index outside it gives white; the Clouds sheet relies on this with its
// -1.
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
using HolesKeyType = std::vector<std::tuple<Cut, float, float, float, float>>;
using ColourKeyType = std::tuple<float, float, float, float>;

// Floats are compared exactly and the order of the holes counts, so the same shapes listed
// differently are another picture.
HolesKeyType HolesKey(const std::vector<Hole>& holes) {
    HolesKeyType key;
    for (const Hole& hole : holes) key.emplace_back(hole.cut, hole.at.x, hole.at.y, hole.size, hole.turn);
    return key;
}

// Every design's pictures, drawn on a worker thread from launch on, so that a stencil
// level's first frame only turns finished pictures into textures. Drawing is pure
// arithmetic on what each picture is drawn from, which the main thread gathers first.
struct BakedArt {
    // Keyed by tint as well as holes, because the plastic is drawn in the colour; the openings
    // below depend on the holes alone.
    std::map<std::tuple<HolesKeyType, ColourKeyType>, engine::Bitmap> sheets;
    std::map<HolesKeyType, engine::Bitmap> openings;
    std::map<std::tuple<ColourKeyType, unsigned>, engine::Bitmap> splatters;
    std::map<std::tuple<ColourKeyType, ColourKeyType>, engine::Bitmap> ginghams;
    engine::Bitmap rainbow;
};

// Not valid until BakeStencilArt has run. The future is shared so that get() can be called again
// for each picture, and every call reaches the same BakedArt, which the callers then empty piece
// by piece.
std::shared_future<std::shared_ptr<BakedArt>>& Bakery() {
    static std::shared_future<std::shared_ptr<BakedArt>> baking;
    return baking;
}

// The baked picture for key, taken out of the bake (its texture is kept from then on),
// or what draw() makes when the bake has none (a palette that changed since launch).
// Waits for the bake when it is still going.
template <class Map, class Draw>
engine::Bitmap BakedOr(Map BakedArt::*pictures, const typename Map::key_type& key, Draw draw) {
    // After get() returns, the worker no longer touches the maps, but extract changes them without
    // a lock, so requests must come from one thread. A key taken once is gone from the bake; the
    // caller has to keep what it made from it.
    if (Bakery().valid())
        if (auto node = ((*Bakery().get()).*pictures).extract(key)) return std::move(node.mapped());
    return draw();
}

std::shared_ptr<engine::Sprite> SheetArt(const std::vector<Hole>& holes, const engine::Color& tint) {
    const auto key = std::tuple{HolesKey(holes), ColourKey(tint)};
    return Drawn(key, [&] {
        return engine::Sprite::Create(
            Picture(BakedOr(&BakedArt::sheets, key, [&] { return StencilArt::Sheet(holes, tint); }), "Sheet Art"));
    });
}

// Takes no tint: sheets with equal holes share one mask whatever their colours.
std::shared_ptr<engine::Texture> SheetOpenings(const std::vector<Hole>& holes) {
    const HolesKeyType key = HolesKey(holes);
    return Drawn(key, [&] {
        return Picture(BakedOr(&BakedArt::openings, key, [&] { return StencilArt::Mask(holes); }), "Sheet Openings");
    });
}

std::shared_ptr<engine::Sprite> Splatter(const engine::Color& colour, unsigned seed) {
    const auto key = std::tuple{ColourKey(colour), seed};
    return Drawn(key, [&] {
        return engine::Sprite::Create(
            Picture(BakedOr(&BakedArt::splatters, key, [&] { return StencilArt::Splatter(colour, seed); }), "Splatter"));
    });
}

std::shared_ptr<engine::Texture> Rainbow() {
    // The static runs its initialiser once, which matters because the bitmap is moved out of the
    // bake and could not be taken a second time.
    static const std::shared_ptr<engine::Texture> drawn =
        Picture(Bakery().valid() ? std::move(Bakery().get()->rainbow) : StencilArt::Rainbow(), "Rainbow");
    return drawn;
}

// Warp and weft are not interchangeable: swapping them makes a different key and a different
// cloth.
std::shared_ptr<engine::Texture> Gingham(const engine::Color& warp, const engine::Color& weft) {
    const auto key = std::tuple{ColourKey(warp), ColourKey(weft)};
    return Drawn(key, [&] {
        return Picture(BakedOr(&BakedArt::ginghams, key, [&] { return StencilArt::Gingham(warp, weft); }), "Gingham");
    });
}

// Fills an empty root in a fixed order: the art lists first, then the steps InitStencil makes from
// the template, then what each step needs from the plan. The last loop indexes plan.sheets by
// step, so there must be no more steps than sheets.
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
    // Detached before being destroyed, so the root does not keep it as a child, whenever the
    // destruction takes effect.
    sheetTemplate.transform().SetParent({});
    engine::Destroy(sheetTemplate);

    for (size_t i = 0; i < stencil.steps.size(); ++i) {
        Stencil::Step& step = stencil.steps[i];
        // The colour to spray, taken from the plan even for a printing design, where it is white
        // while the plastic has its own tint.
        step.color = PaletteColour(palette, plan.sheets[i].colour);
        step.stepObject->SetName("Sheet " + std::to_string(i + 1));
        if (step.matrix) CoverOpenings(*step.matrix, plan.sheets[i].holes);
        step.stepObject->SetActive(false);  // each comes in on its turn
    }

    // Seeds restart at 1 for each design, so the colours 0, 5, 2 get seeds 1, 2, 3. BakeStencilArt
    // must count in the same way, or the baked splatters would not be found.
    unsigned seed = 1;
    for (int colour : plan.splatters) stencil.sprites.push_back(Splatter(PaletteColour(palette, colour), seed++));
    if (plan.transfer) stencil.decal = Rainbow();
    if (plan.print) stencil.replaceTexture = Gingham(PaletteColour(palette, 2), PaletteColour(palette, 3));
}

}  // namespace

// What each design's pictures are drawn from, gathered on the main thread (the
// palettes come through the resource store), then drawn on a worker.
void BakeStencilArt() {
    // A second call would replace the future and draw again what has already been handed out.
    if (Bakery().valid()) return;
    // Holds copies, so the worker needs neither the plans nor the palettes.
    struct Sheet {
        std::vector<Hole> holes;
        engine::Color tint;
    };
    struct Splat {
        engine::Color colour;
        unsigned seed;
    };
    std::vector<Sheet> sheets;
    std::vector<Splat> splats;
    std::vector<std::pair<engine::Color, engine::Color>> ginghams;
    for (const DesignPlan& plan : Plans()) {
        const auto table = Assets::LoadColorTable(plan.palette);
        const ColorTable* palette = table.get();
        for (const SheetPlan& sheet : plan.sheets) {
            // Must stay the same rule as in Build: the tint is part of the key, and a different
            // one would leave the baked sheet unused and draw it again when the template is built.
            const int look = plan.print ? static_cast<int>(palette ? palette->allColor.size() : 0) - 1 : sheet.colour;
            sheets.push_back({sheet.holes, PaletteColour(palette, look)});
        }
        unsigned seed = 1;
        for (int colour : plan.splatters) splats.push_back({PaletteColour(palette, colour), seed++});
        if (plan.print) ginghams.emplace_back(PaletteColour(palette, 2), PaletteColour(palette, 3));
    }
    Bakery() = engine::RunAheadOfNeed([sheets = std::move(sheets), splats = std::move(splats),
                                               ginghams = std::move(ginghams)] {
                   engine::MakeThisThreadBackground();  // a stencil level is minutes away
                   auto baked = std::make_shared<BakedArt>();
                   BakedArt& art = *baked;
                   for (const Sheet& sheet : sheets) {
                       const HolesKeyType holes = HolesKey(sheet.holes);
                       art.sheets.try_emplace({holes, ColourKey(sheet.tint)}, StencilArt::Sheet(sheet.holes, sheet.tint));
                       // The check comes first because the mask would otherwise be drawn before
                       // emplace could find its key taken.
                       if (!art.openings.count(holes)) art.openings.emplace(holes, StencilArt::Mask(sheet.holes));
                   }
                   for (const Splat& splat : splats)
                       art.splatters.try_emplace({ColourKey(splat.colour), splat.seed},
                                                 StencilArt::Splatter(splat.colour, splat.seed));
                   for (const auto& [warp, weft] : ginghams)
                       art.ginghams.try_emplace({ColourKey(warp), ColourKey(weft)}, StencilArt::Gingham(warp, weft));
                   art.rainbow = StencilArt::Rainbow();
                   return baked;
               }).share();
}

void RegisterStencilTemplates() {
    // The captured reference is to the element in the static table, not to a loop copy, so it
    // stays valid after this function returns.
    for (const DesignPlan& plan : Plans())
        Templates::Register(plan.path, [&plan](engine::GameObject& root) { Build(plan, root); });
}

}  // namespace bindery::content
