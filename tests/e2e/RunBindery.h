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
// Any program, found on PATH when the name has no slash; `env` entries ("NAME=value")
// are added to this process's environment for it.
Run RunProgram(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env = {});

// A fresh empty folder under this test program's own folder of the temp dir
// ("bindery-e2e-<pid>"), which is removed with everything in it when the program ends.
std::filesystem::path FreshDir(const std::string& name);

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path);

}  // namespace e2e
