#pragma once
// The bindery executable's life: command line, data folder, log, saves, the world,
// the host loop (window or headless) and the run report. The game plugs in its
// scenes and extras through GameHooks.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/CommandLine.h"
#include "engine/core/World.h"

namespace engine {

struct GameHooks {
    std::string version;                                   // the game's version string
    std::string startScene;                                // the first scene opened
    std::function<void(World&)> registerScenes;            // every scene builder by name
    std::function<int()> validate;                         // --validate: number of problems
    std::function<void(World&, const Options&)> onStart;   // after the world exists, before the first scene
    std::function<void(nlohmann::json&)> fillReport;       // game fields of the run report
};

// Returns the process exit code: 0 fine, 1 validation problems or a failed start,
// 2 a bad command line.
int RunApp(int argc, char** argv, const GameHooks& hooks);

}  // namespace engine
