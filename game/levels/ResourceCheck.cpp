/*
 * Looks up the pictures, materials and stencil templates that levels and tables name, and reports
 * what is missing, too large or unreadable. The two Check functions walk the entries and pass each
 * path to Picture or Material along with a Named, which carries the asset and field to blame.
 * Picture stops at its first finding, so each call reports at most one problem. Lookups whose own
 * log lines would repeat a finding run inside quietly.
 */
#include "game/levels/ResourceCheck.h"

#include <filesystem>
#include <optional>

#include "engine/storage/Files.h"
#include "engine/storage/Png.h"
#include "engine/storage/Resources.h"
#include "game/levels/Assets.h"

namespace bindery::checks {
namespace {

std::string Quote(std::string_view text) { return "'" + std::string(text) + "'"; }

// The file a resource path names, when it is there; nothing for a missing file or a
// path that could leave the content folder.
std::optional<std::filesystem::path> Existing(std::string_view path, std::string_view extension,
                                              const Quietly& quietly) {
    std::optional<std::filesystem::path> file;
    // The work fills a local that is read on the next lines, so quietly has to run it before
    // returning.
    quietly([&] { file = engine::Resources::Resolve(path, extension); });
    std::error_code error;
    // With the error_code overload a failed query does not throw; it yields false and the file
    // counts as missing.
    if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
    return file;
}

// Borrows owner, report and quietly by reference, so it must not outlive them. The field is held
// by value because callers build it on the spot.
struct Named {
    const std::string& owner;  // the asset's resource path
    std::string field;
    const Report& report;
    const Quietly& quietly;

    void Problem(const std::string& what) const { report(owner, field, what); }
};

void Picture(const Named& at, const std::string& path, int maxSide, std::string_view kind) {
    if (path.empty()) return at.Problem("names no " + std::string(kind) + " picture");
    auto file = Existing(path, ".png", at.quietly);
    if (!file) return at.Problem(Quote(path) + " names no picture (" + path + ".png)");
    auto bytes = engine::ReadFile(*file);
    // The size is judged before the full decode, so an oversized picture is never decoded here.
    // With maxSide 512, 512x300 passes and 513x10 is reported.
    auto size = bytes ? engine::ReadPngSize(*bytes) : std::nullopt;
    if (!size) return at.Problem(path + ".png is not a PNG picture");
    if (size->width > maxSide || size->height > maxSide)
        return at.Problem(path + ".png is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                          "; a " + std::string(kind) + " needs at most " + std::to_string(maxSide) + " pixels a side");
    // A readable size does not prove the pixel data, so the picture is decoded once and only the
    // success is kept.
    bool decoded = false;
    at.quietly([&] { decoded = engine::DecodePng(*bytes, path + ".png").has_value(); });
    if (!decoded) at.Problem(path + ".png does not decode");
}

void Material(const Named& at, const std::string& path) {
    if (path.empty()) return at.Problem("names no thread material");
    if (!Existing(path, ".json", at.quietly)) return at.Problem(Quote(path) + " names no material (" + path + ".json)");
    // Called for the lines it logs, which is why the result is dropped and quietly is not used.
    Assets::LoadThreadMaterial(path);  // a bad file reports its own field
}

std::string Entry(std::string_view list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

}  // namespace

void CheckLevelResources(const std::map<std::string, std::shared_ptr<Level>>& levels,
                         const TemplateExists& templateExists, const Report& report, const Quietly& quietly) {
    // Each level is dereferenced without a test, so the map must hold no null pointers.
    for (const auto& entry : levels) {
        // Named, not a structured binding: the web build's clang cannot capture those.
        const std::string& path = entry.first;
        const std::shared_ptr<Level>& level = entry.second;
        // The Named refers to the map's own key, which stays alive through the whole pass.
        auto at = [&](std::string field) { return Named{path, std::move(field), report, quietly}; };
        Picture(at("levelPreview"), level->levelPreview, kMaxBadgeSide, "level preview");
        // A legend shows a question mark in the level list instead of its mask.
        if (!level->isLegend || !level->levelMask.empty())
            Picture(at("levelMask"), level->levelMask, kMaxBadgeSide, "level mask");
        Material(at("material"), level->material);
        for (size_t i = 0; i < level->states.size(); ++i) {
            const Level::State& state = level->states[i];
            const std::string step = Entry("states", i);
            if (state.IsStencil() && !templateExists(state.stencilPath))
                at(step + ".stencilPath").Problem(Quote(state.stencilPath) + " names no stencil design");
            // Runs for any step that lists pictures, not just Clip steps. The field reads like
            // "states[2].texturePath[0]".
            for (size_t k = 0; k < state.texturePath.size(); ++k)
                Picture(at(step + "." + Entry("texturePath", k)), state.texturePath[k], kMaxPageSide, "clip");
        }
    }
}

void CheckTableResources(const std::shared_ptr<const DecalTable>& decals, const std::shared_ptr<InnerTable>& inners,
                         const Report& report, const Quietly& quietly) {
    // Named refers to a std::string while the table paths are string views, so both are turned
    // into strings that live through the loops.
    const std::string decalPath(Assets::DecalTablePath), innerPath(Assets::InnerTablePath);
    if (decals)
        for (size_t i = 0; i < decals->allDecal.size(); ++i)
            Picture(Named{decalPath, Entry("allDecal", i), report, quietly}, decals->allDecal[i], kMaxStickerSide,
                    "sticker");
    if (inners)
        for (size_t i = 0; i < inners->inners.size(); ++i)
            Picture(Named{innerPath, Entry("inners", i) + ".texture", report, quietly}, inners->inners[i].texture,
                    kMaxPageSide, "inner page");
}

}  // namespace bindery::checks
