#pragma once
// A content folder of its own for one test: files written into a fresh temporary
// folder that the resource store reads from, and the asset caches emptied around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/Png.h"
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

    // Raw bytes at `file`, relative to the root with its extension: WriteBytes("Stickers/a.png", ...).
    void WriteBytes(const std::string& file, const std::string& bytes) const {
        auto path = root / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A small plain picture as "<path>.png".
    void WritePicture(const std::string& path, int width = 4, int height = 4) const {
        WriteBytes(path + ".png", *engine::EncodePng(engine::Bitmap(width, height)));
    }

    std::filesystem::path root;
};
