#pragma once
// For one test: the resource store reads the game's own content tree (ctest says where
// the sources are), with nothing loaded from an earlier root; afterwards the store
// goes back to where it was.
#include <cstdlib>
#include <filesystem>

#include "engine/storage/Resources.h"
#include "game/levels/Assets.h"

namespace bindery::test {

class ShippedAssets {
public:
    ShippedAssets() : saved(engine::Resources::Root()) {
        engine::Resources::SetRoot(Root());
        Assets::Clear();
    }
    ~ShippedAssets() {
        Assets::Clear();
        engine::Resources::SetRoot(saved);
    }
    ShippedAssets(const ShippedAssets&) = delete;
    ShippedAssets& operator=(const ShippedAssets&) = delete;

    static std::filesystem::path Root() {
        const char* source = std::getenv("BINDERY_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "content" / "assets";
    }

private:
    std::filesystem::path saved;
};

}  // namespace bindery::test
