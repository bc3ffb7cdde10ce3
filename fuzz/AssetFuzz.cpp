// Any bytes as a data asset: parsed as JSON the way the resource store does, then read
// by every asset parser (level, level table, palette, sticker set, inner pages), as a
// damaged file in the content folder would be. Problems become lines, never a crash.
// The parsers are reached directly, past the file system, so that each input costs
// microseconds; assets an input names (a level's palette) come from the shipped tree.
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/Resources.h"
#include "fuzz/FuzzTarget.h"
#include "game/levels/AssetParsers.h"
#include "game/levels/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::logging::SetStderr(false);
        engine::Resources::SetRoot(BINDERY_ASSETS_DIR);
        return true;
    }();
    (void)ready;
    const auto root = nlohmann::json::parse(data, data + size, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return 0;
    namespace parsers = bindery::parsers;
    const engine::JsonReader reader(root, "fuzz.json");
    parsers::ParseLevel(root, reader);
    parsers::ParseLevelTable(root, reader);
    parsers::ParseColorTable(root, reader);
    parsers::ParseDecalTable(root, reader);
    parsers::ParseInnerTable(root, reader);
    bindery::Assets::Clear();  // each input starts from the same caches
    return 0;
}
