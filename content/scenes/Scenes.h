#pragma once
// Every scene of the game, registered with the world by name, and the game's parts of
// the executable (asset check, run report).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/CommandLine.h"
#include "engine/core/World.h"

namespace bindery::content {

inline constexpr const char* kStartupScene = "Startup";

// Also lets go, as each scene goes, of the pictures and designs only it showed.
void RegisterScenes(engine::World& world);

// Once the world exists, before the first scene: the services that live for the run.
void OnStart(engine::World& world, const engine::Options& options);

// --validate: prints every problem of the data assets; returns how many there are.
int ValidateContent();

// The game's fields of the run report.
void FillReport(nlohmann::json& report);
// The gameplay scene notes each level won, for the report.
void NoteLevelWon(const std::string& levelId);

// One builder per scene.
void BuildStartup(engine::Scene& scene);
void BuildRoom(engine::Scene& scene);
void BuildGameplay(engine::Scene& scene);

}  // namespace bindery::content
