#pragma once
// The shader programs behind the material shader kinds. The GLSL keeps to what GLSL
// 3.30 core and GLSL ES 3.00 share; only the first lines differ between the two.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

// Vertex attribute slots, shared by the meshes and the programs.
namespace attribute {
inline constexpr GLuint position = 0;
inline constexpr GLuint normal = 1;
inline constexpr GLuint uv = 2;
inline constexpr GLuint color = 3;
inline constexpr GLuint uv2 = 4;
}  // namespace attribute

// Unlit, UnlitTransparent and UI differ only in render state, so they share a program.
// The plain ones are for materials without a main texture: they sample nothing.
enum class ProgramKind { Lit, PlainLit, Unlit, PlainUnlit, Particles };
inline constexpr int kProgramKinds = 5;
ProgramKind ProgramFor(ShaderKind shader, bool textured);
inline bool IsLit(ProgramKind kind) { return kind == ProgramKind::Lit || kind == ProgramKind::PlainLit; }
inline bool IsTextured(ProgramKind kind) { return kind != ProgramKind::PlainLit && kind != ProgramKind::PlainUnlit; }

struct LinkedProgram {
    Program program;
    // Uniform locations; -1 where the program has no such uniform (setting it is a no-op).
    GLint model = -1, view = -1, projection = -1, normalMatrix = -1;
    GLint color = -1, mainTexST = -1;
    GLint lightDirection = -1, lightColor = -1, ambient = -1, cameraPosition = -1;
    std::uint64_t viewSerial = 0;  // the view whose uniforms it holds
};

// Compiles and links for the current context (es: GLSL ES 3.00). Nothing, after a log
// line with the compiler's own words, when that fails.
std::unique_ptr<LinkedProgram> BuildProgram(ProgramKind kind, bool es);

}  // namespace engine::gl
