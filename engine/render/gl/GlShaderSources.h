#pragma once
// GLSL text of each program, without its version line (see GlPrograms.h).
#include <string>

#include "engine/render/gl/GlPrograms.h"

namespace engine::gl {

std::string VertexBody(ProgramKind kind);
std::string FragmentBody(ProgramKind kind);

// The lines that make a body GLSL 3.30 core or GLSL ES 3.00.
inline const char* GlslPrefix(bool es) {
    return es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

}  // namespace engine::gl
