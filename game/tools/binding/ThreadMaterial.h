#pragma once
// The binding thread's material named by a level ("Materials/Thread Pink"): the JSON
// resource of that path gives its colour ({"color": "#F4A7B9"}). A path that names no
// readable resource gets a soft pastel picked from the last word of its name, so a
// level never sews with an invisible thread; an empty path gets nothing.
#include <memory>
#include <string_view>

#include "engine/render/Material.h"

namespace bindery::ThreadMaterial {

std::shared_ptr<engine::Material> Load(std::string_view path);

}  // namespace bindery::ThreadMaterial
