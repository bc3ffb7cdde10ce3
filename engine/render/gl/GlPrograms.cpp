/*
 * Turns a material's shader kind into a linked GL program with its uniform locations looked up.
 * ProgramFor picks the program kind; BuildProgram compiles the two stages for that kind, links
 * them and fills in a LinkedProgram. A failed compile or link is logged with the driver's own
 * words and ends in a null result, so the caller gets a whole program or nothing. Building needs a
 * current GL context; picking the kind does not.
 */
#include "engine/render/gl/GlPrograms.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {

const char* Label(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Lit: return "lit";
        case ProgramKind::PlainLit: return "plain lit";
        case ProgramKind::Unlit: return "unlit";
        case ProgramKind::PlainUnlit: return "plain unlit";
        case ProgramKind::Particles: return "particles";
    }
    return "?";
}

// GL's length counts the closing zero, so 0 or 1 means no text; the buffer still has one zeroed
// byte, which makes line an empty string. Inner line breaks become spaces to keep the log entry on
// one line.
std::string InfoLog(GLuint id, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(id, length, nullptr, text.data())
            : glGetShaderInfoLog(id, length, nullptr, text.data());
    std::string line(text.data());
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    for (char& c : line)
        if (c == '\n') c = ' ';
    return line;
}

ShaderName Compile(GLenum stage, const std::string& body, bool es, ProgramKind kind) {
    ShaderName shader(glCreateShader(stage));
    const std::string source = std::string(GlslPrefix(es)) + body;
    const char* text = source.c_str();
    glShaderSource(shader.Get(), 1, &text, nullptr);
    glCompileShader(shader.Get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        LogError(std::string("Render: the ") + Label(kind) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                 " shader does not compile: " + InfoLog(shader.Get(), false));
        shader.Reset();
    }
    return shader;
}

}  // namespace

// UI without a texture, for example, breaks out of the switch and gets PlainUnlit.
ProgramKind ProgramFor(ShaderKind shader, bool textured) {
    switch (shader) {
        case ShaderKind::Lit: return textured ? ProgramKind::Lit : ProgramKind::PlainLit;
        case ShaderKind::Particles: return ProgramKind::Particles;  // drawn with the white texel when bare
        case ShaderKind::Unlit:
        case ShaderKind::UnlitTransparent:
        case ShaderKind::UI: break;
    }
    return textured ? ProgramKind::Unlit : ProgramKind::PlainUnlit;
}

std::unique_ptr<LinkedProgram> BuildProgram(ProgramKind kind, bool es) {
    ShaderName vertex = Compile(GL_VERTEX_SHADER, VertexBody(kind), es, kind);
    ShaderName fragment = Compile(GL_FRAGMENT_SHADER, FragmentBody(kind), es, kind);
    // Tested only after both stages have been compiled, so one run logs the errors of both.
    if (!vertex || !fragment) return nullptr;

    auto linked = std::make_unique<LinkedProgram>();
    linked->program = Program(glCreateProgram());
    const GLuint id = linked->program.Get();
    glAttachShader(id, vertex.Get());
    glAttachShader(id, fragment.Get());
    glLinkProgram(id);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        LogError(std::string("Render: the ") + Label(kind) + " program does not link: " + InfoLog(id, true));
        return nullptr;
    }
    // GL keeps a deleted shader for as long as it is attached, so detaching lets the two handles
    // really free theirs on return.
    glDetachShader(id, vertex.Get());
    glDetachShader(id, fragment.Get());

    const auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    linked->model = at("uModel");
    linked->view = at("uView");
    linked->projection = at("uProjection");
    linked->normalMatrix = at("uNormalMatrix");
    linked->color = at("uColor");
    linked->mainTexST = at("uMainTexST");
    linked->lightDirection = at("uLightDirection");
    linked->lightColor = at("uLightColor");
    linked->ambient = at("uAmbient");
    linked->cameraPosition = at("uCameraPosition");
    // glUniform1i writes to the program in use, so this one has to be made current first. A
    // program without uMainTex gives location -1, which GL ignores.
    glUseProgram(id);
    glUniform1i(at("uMainTex"), 0);  // the main texture always sits on unit 0
    glUseProgram(0);
    return linked;
}

}  // namespace engine::gl
