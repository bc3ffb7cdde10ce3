#pragma once
// Starts the bindery executable with arguments and waits for it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

struct Run {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

Run RunBindery(const std::vector<std::string>& args);
// Any program, found on PATH when the name has no slash.
Run RunProgram(const std::string& program, const std::vector<std::string>& args);

// A fresh empty folder under the test temp dir.
std::filesystem::path FreshDir(const std::string& name);

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path);

}  // namespace e2e
