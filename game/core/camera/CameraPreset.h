#pragma once
// A named camera pose, authored as a JSON data asset under "Camera Presets/":
//   {"fov": degrees > 0 and < 180, "pos": [x, y, z], "duration": seconds >= 0,
//    "isLocal": bool (false), "rot": [x, y, z] ([0, 0, 0]), "isFollow": bool (true)}
// Fields in brackets may be left out. Only fov, pos, isLocal and duration are applied
// (CameraControl::SetPreset); rot and isFollow are kept for the authoring tools.
// Presets are shared for the whole run: the authoring aid writes poses back into them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace bindery {

struct CameraPreset {
    float fov = 60.0f;
    engine::Vector3 pos;
    bool isLocal = false;
    float duration = 1.0f;
    engine::Vector3 rot;
    bool isFollow = true;
};

namespace CameraPresets {

inline constexpr std::string_view Folder = "Camera Presets";

// "Camera Presets/Entry" → content/assets/Camera Presets/Entry.json, read once and
// shared. A missing or bad asset logs one line per problem (file and field) and reads
// as nullptr, every time it is asked for, without logging again.
std::shared_ptr<CameraPreset> Load(std::string_view path);

// Reads every preset under the folder as the game would; returns every problem line
// (each is also logged), empty when all is well.
std::vector<std::string> Validate();

// Forgets what was read (tests, the validator); the next load reads the file again.
void Clear();

}  // namespace CameraPresets
}  // namespace bindery
