#pragma once
// The bindery command line. Parsing never exits: it hands back the options or one
// line that names what is wrong, and main decides (exit code 2).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct Options {
    bool help = false;
    bool headless = false;
    bool validate = false;
    bool autoplay = false;
    std::optional<std::string> dataDir;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::string> script;
    std::optional<std::string> report;
    std::optional<std::string> screenshot;
    std::optional<std::uint32_t> seed;
    std::optional<std::pair<int, int>> screen;  // headless screen size, width x height
    std::optional<std::string> ads;  // stand-in ad behaviour for tests and demos
};

struct CommandLineError {
    std::string message;
};

std::variant<Options, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText();

}  // namespace engine
