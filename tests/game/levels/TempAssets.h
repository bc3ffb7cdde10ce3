#pragma once
// A content folder of its own for one test: files written into a fresh temporary
// folder that the resource store reads from, and the asset caches emptied around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/Resources.h"
#include "game/levels/Assets.h"

class TempAssets {
public:
    TempAssets() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::path(::testing::TempDir()) / "bindery-assets" /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
        bindery::Assets::Clear();
    }
    ~TempAssets() {
        bindery::Assets::Clear();
        engine::Resources::SetRoot({});
        std::filesystem::remove_all(root);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // `path` is the resource path: Write("Levels/A", ...) makes "Levels/A.json".
    void Write(const std::string& path, const std::string& json) const {
        auto file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    std::filesystem::path root;
};
