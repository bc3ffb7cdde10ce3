// The four tables and the thread materials. A bad entry is reported and left out; the rest of the table stays.
#include <map>
#include <set>
#include <string>

#include "game/levels/AssetFields.h"
#include "game/levels/AssetParsers.h"
#include "game/levels/Assets.h"

namespace bindery::parsers {
namespace {

using engine::JsonReader;
using nlohmann::json;

// Turns the JSON of the four tables and the thread materials into shared objects. Each table
// parser rejects unknown fields, takes the length of its list and reads entry by entry, using
// fields::Clean to decide whether an entry may be added. A table is returned even if no entry was
// added, whereas a thread material is returned only without problems. ParseLevelTable also loads
// each level it lists through Assets, so reading that table pulls in the levels.
std::string Entry(std::string_view list, int i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// The length of a list that the table needs; an empty one is reported as `empty`.
int ListSize(const JsonReader& reader, std::string_view field, std::string_view empty) {
    // Stays 0 when Size reports a problem, so the caller's loop does nothing and no second line
    // calls the list empty.
    int count = 0;
    if (fields::Clean(reader, [&] { count = reader.Size(field); }) && count == 0) reader.Problem(field, empty);
    return count;
}

}  // namespace

std::shared_ptr<ColorTable> ParseColorTable(const json& root, const JsonReader& reader) {
    fields::RejectUnknown(root, reader, {"allColor"});
    auto table = std::make_shared<ColorTable>();
    int count = ListSize(reader, "allColor", "a palette needs at least one colour");
    for (int i = 0; i < count; ++i) {
        engine::Color color;
        // Leaving out an entry moves the later ones down: if allColor[1] is bad, allColor[2] lands
        // at index 1.
        if (fields::Clean(reader, [&] { color = reader.Color(Entry("allColor", i)); })) table->allColor.push_back(color);
    }
    return table;
}

std::shared_ptr<DecalTable> ParseDecalTable(const json& root, const JsonReader& reader) {
    fields::RejectUnknown(root, reader, {"allDecal"});
    auto table = std::make_shared<DecalTable>();
    int count = ListSize(reader, "allDecal", "a sticker set needs at least one sprite");
    for (int i = 0; i < count; ++i) {
        std::string sprite;
        // Only the string itself is read here; a repeated sprite is kept, and whether its picture
        // exists is not looked at.
        if (fields::Clean(reader, [&] { sprite = reader.String(Entry("allDecal", i)); }))
            table->allDecal.push_back(sprite);
    }
    return table;
}

std::shared_ptr<InnerTable> ParseInnerTable(const json& root, const JsonReader& reader) {
    fields::RejectUnknown(root, reader, {"inners"});
    auto table = std::make_shared<InnerTable>();
    int count = ListSize(reader, "inners", "the table needs at least one inner page");
    std::set<std::string> ids;
    for (int i = 0; i < count; ++i) {
        const json& node = root["inners"][i];
        JsonReader entry = reader.At(Entry("inners", i));
        Inner inner;
        bool ok = fields::Clean(reader, [&] {
            if (!node.is_object()) return;
            fields::RejectUnknown(node, entry, {"id", "texture", "type"});
            if (fields::Clean(entry, [&] { inner.id = entry.String("id"); })) fields::CheckId(entry, "id", inner.id);
            inner.texture = entry.String("texture", "");
            inner.type = fields::Enum(entry, "type", "price type", PriceType::Free);
        });
        // The first page with an id keeps it. The id is also the preference key, so two pages
        // sharing one would unlock together. A page that already failed is not recorded, so its id
        // stays free for a later page.
        if (ok && !ids.insert(inner.id).second) {
            entry.Problem("id", "'" + inner.id + "' is already the id of another inner page");
            ok = false;
        }
        if (ok) table->inners.push_back(inner);
    }
    return table;
}

std::shared_ptr<LevelTable> ParseLevelTable(const json& root, const JsonReader& reader) {
    fields::RejectUnknown(root, reader, {"levels"});
    auto table = std::make_shared<LevelTable>();
    int count = ListSize(reader, "levels", "the game needs at least one level");
    // Remembers which path brought each id, so that a clash can name both levels.
    std::map<std::string, std::string> pathOfId;
    std::set<std::string> paths;
    for (int i = 0; i < count; ++i) {
        std::string field = Entry("levels", i);
        std::string path;
        if (!fields::Clean(reader, [&] { path = reader.String(field); })) continue;
        // Recorded before loading, so a repeated path is reported even if its level turns out to
        // be unusable.
        if (!paths.insert(path).second) {
            reader.Problem(field, "'" + path + "' is listed twice; the second is left out");
            continue;
        }
        auto level = Assets::LoadLevel(path);
        if (!level) continue;  // its own lines say why
        // emplace changes nothing when the id is taken, so it->second is still the path of the
        // earlier level. If "Levels/A" and "Levels/B" both have the id "x", B is left out;
        // progress keys begin with the id, so both would share one record.
        auto [it, fresh] = pathOfId.emplace(level->id, path);
        if (!fresh) {
            reader.Problem(field, path + ".json has the id '" + level->id + "' of " + it->second +
                                      ".json; it is left out");
            continue;
        }
        table->levels.push_back(level);
    }
    return table;
}

std::shared_ptr<ThreadMaterial> ParseThreadMaterial(const json& root, const JsonReader& reader) {
    fields::RejectUnknown(root, reader, {"color"});
    auto material = std::make_shared<ThreadMaterial>();
    material->color = reader.Color("color");
    // There is no entry to leave out here, so one problem, even an unknown field, costs the whole
    // material.
    return reader.Ok() ? material : nullptr;
}

}  // namespace bindery::parsers
