#pragma once
// The banner that says when progress is not being saved; built once at launch and
// kept across scene loads, above everything but the ad stand-in.
#include "engine/core/Scene.h"
#include "game/core/ui/SaveNotice.h"

namespace bindery::content {

inline constexpr int kSaveNoticeSortOrder = 900;

SaveNotice& BuildSaveNotice(engine::Scene& scene);

}  // namespace bindery::content
