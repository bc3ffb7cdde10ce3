#pragma once
// Owning handles for GL object names: each frees its name when it goes, and can be
// moved but not copied. Only code with a current GL context makes or drops them.
#include "engine/render/gl/GlApi.h"

#include <utility>

namespace engine::gl {

template <void (*Free)(GLuint)>
class Name {
public:
    Name() = default;
    explicit Name(GLuint id_) : id(id_) {}
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        if (this != &other) {
            Reset();
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    ~Name() { Reset(); }

    GLuint Get() const { return id; }
    explicit operator bool() const { return id != 0; }
    void Reset() {
        if (id != 0) Free(id);
        id = 0;
    }

private:
    GLuint id = 0;
};

inline void FreeBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void FreeVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void FreeTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void FreeFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void FreeRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
inline void FreeShader(GLuint id) { glDeleteShader(id); }
inline void FreeProgram(GLuint id) { glDeleteProgram(id); }

using Buffer = Name<FreeBuffer>;
using VertexArray = Name<FreeVertexArray>;
using TextureName = Name<FreeTexture>;
using Framebuffer = Name<FreeFramebuffer>;
using Renderbuffer = Name<FreeRenderbuffer>;
using ShaderName = Name<FreeShader>;
using Program = Name<FreeProgram>;

// A fence put in the command stream; it signals once the GPU has done everything before it.
class Fence {
public:
    Fence() : sync(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) {}
    Fence(Fence&& other) noexcept : sync(std::exchange(other.sync, nullptr)) {}
    Fence& operator=(Fence&&) = delete;
    ~Fence() {
        if (sync) glDeleteSync(sync);
    }
    // Blocks until it has signalled (flushing first, so it can).
    void Wait() const {
        if (!sync) return;
        while (glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNs) == GL_TIMEOUT_EXPIRED) {}
    }

private:
    static constexpr GLuint64 kWaitNs = 1'000'000'000;
    GLsync sync;
};

inline Buffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}
inline VertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}
inline TextureName MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return TextureName(id);
}
inline Framebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}
inline Renderbuffer MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return Renderbuffer(id);
}

}  // namespace engine::gl
