#pragma once
// A data folder of its own for one test: Application::persistentDataPath points at a
// fresh, empty temporary folder while it lives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/storage/BackgroundWriter.h"

class TempDataDir {
public:
    TempDataDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : leaf)
            if (c == '/') c = '_';  // parameterised test names
        root = std::filesystem::path(::testing::TempDir()) / "bindery-capture" / leaf;
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        engine::Application::persistentDataPath = (root / "data").string();
    }
    ~TempDataDir() {
        engine::BackgroundWriter::Shared().Flush();  // no picture lands in the next test's folder
        engine::Application::persistentDataPath.clear();
        std::filesystem::remove_all(root);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    std::filesystem::path Data() const { return root / "data"; }
    // Every file under the test's folder (the data folder and around it), by path.
    std::vector<std::string> AllFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file()) files.push_back(entry.path().string());
        return files;
    }

    std::filesystem::path root;
};
