#pragma once
// The spray can of the gameplay scene and the brush models it can wear: a pastel can
// from procedural meshes (body, colour band, rounded cap, nozzle) that tilts towards
// its motion, with the paint mist at the nozzle and the hiss of the spray.
#include <string>
#include <vector>

#include "content/prefabs/SprayGrip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/tools/painting/spray/Spray.h"

namespace bindery::content {

enum class BrushStyle { Classic, Slim, Chubby, Striped };

struct SprayCan {
    engine::Ref<Spray> spray;
    engine::Ref<engine::GameObject> defaultBrush;  // the Classic model under the can
    engine::Ref<engine::ParticleSystem> mist;
    engine::Ref<SprayGrip> grip;  // places the can at each press; the scene gives it its plane
};

// The can hovering over the notebook at its start position. The spray paints on the
// Default layer and counts the cells of the "Box" layer; the scene sets layerReact.
SprayCan BuildSprayCan(engine::Scene& scene, engine::Ref<engine::Transform> parent = {});

// One brush model: a root carrying BrushAnimation (and its tilt animator) whose
// nozzle tip sits at the root, the can leaning back towards the player.
engine::GameObject& BuildBrushModel(engine::Scene& scene, BrushStyle style, engine::Ref<engine::Transform> parent,
                                    std::string name);

// Inactive templates of the brushes the reward panel offers (every style but Classic),
// under a hidden holder.
std::vector<engine::Ref<engine::GameObject>> BuildBrushTemplates(engine::Scene& scene);

}  // namespace bindery::content
