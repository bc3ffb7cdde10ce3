#include "engine/render/gl/GlMesh.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/gl/GlPrograms.h"

namespace engine::gl {
namespace {

// One channel of the interleaved vertex: where it sits in each vertex and where its
// values come from.
struct Channel {
    GLuint slot;
    GLint components;
    GLenum type;
    GLboolean normalized;
    const std::byte* data;
    std::size_t size;  // bytes per vertex
    std::size_t offset = 0;
};

std::vector<Color32> ToBytes(const std::vector<Color>& colors) {
    std::vector<Color32> bytes;
    bytes.reserve(colors.size());
    for (const Color& c : colors) bytes.push_back(c.ToRGBA8());
    return bytes;
}

template <class T>
Channel Of(GLuint slot, GLint components, GLenum type, GLboolean normalized, const std::vector<T>& values) {
    return {slot, components, type, normalized, reinterpret_cast<const std::byte*>(values.data()), sizeof(T)};
}

}  // namespace

void GlMesh::Upload(const Mesh& mesh) {
    if (!vertices) {
        vertices = MakeBuffer();
        indices = MakeBuffer();
    }
    const std::size_t count = mesh.Vertices().size();
    std::string problem;
    const auto fits = [&](std::size_t size, const char* channel) {
        if (size == count) return true;
        if (size != 0 && problem.empty())
            problem = std::to_string(size) + " " + channel + " for " + std::to_string(count) + " vertices";
        return false;
    };

    const std::vector<Color32> colorBytes = fits(mesh.Colors().size(), "colours") ? ToBytes(mesh.Colors())
                                                                                     : std::vector<Color32>{};
    std::vector<Channel> channels{Of(attribute::position, 3, GL_FLOAT, GL_FALSE, mesh.Vertices())};
    if (fits(mesh.Normals().size(), "normals")) channels.push_back(Of(attribute::normal, 3, GL_FLOAT, GL_FALSE, mesh.Normals()));
    if (fits(mesh.Uv().size(), "uv")) channels.push_back(Of(attribute::uv, 2, GL_FLOAT, GL_FALSE, mesh.Uv()));
    if (fits(mesh.Uv2().size(), "uv2")) channels.push_back(Of(attribute::uv2, 2, GL_FLOAT, GL_FALSE, mesh.Uv2()));
    if (!colorBytes.empty()) channels.push_back(Of(attribute::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, colorBytes));
    // Interleaved, so that the vertex layout depends only on which channels a mesh has,
    // never on its vertex count: a driver that builds its vertex fetch code per layout
    // (Mesa's llvmpipe does) then builds it once per kind of mesh, not once per mesh.
    std::size_t stride = 0;
    unsigned channelSlots = 0;
    for (Channel& c : channels) {
        c.offset = stride;
        stride += c.size;
        channelSlots |= 1u << c.slot;
    }
    std::vector<std::byte> interleaved(stride * count);
    for (const Channel& c : channels)
        for (std::size_t v = 0; v < count; ++v)
            std::memcpy(interleaved.data() + v * stride + c.offset, c.data + v * c.size, c.size);

    std::vector<std::uint32_t> all;
    ranges.clear();
    std::uint32_t highest = 0;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& list = mesh.GetTriangles(s);
        ranges.push_back({static_cast<GLsizei>(list.size()), all.size() * sizeof(std::uint32_t)});
        all.insert(all.end(), list.begin(), list.end());
        if (!list.empty()) highest = std::max(highest, *std::max_element(list.begin(), list.end()));
    }
    drawable = all.empty() || highest < count;
    if (!drawable && problem.empty())
        problem = "index " + std::to_string(highest) + " is past its " + std::to_string(count) + " vertices";
    if (!problem.empty() && !warned) {
        LogError("Mesh '" + mesh.name + "': " + problem + (drawable ? "; drawn without them" : "; not drawn"));
        warned = true;
    }

    // Meshes that change after their first upload are edited every frame (UI, particles).
    const GLenum usage = ++uploads > 1 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The vertex array is specified once per layout: a driver may take a vertex array
    // whose attributes keep being set for one that changes every frame (Mesa does,
    // after a few updates) and build its vertex fetch code again for it, a long frame.
    const bool respecify = !vertexArray || channelSlots != layout;
    if (respecify) {
        vertexArray = MakeVertexArray();
        layout = channelSlots;
    }
    glBindVertexArray(vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size()), interleaved.data(), usage);
    if (respecify)
        for (const Channel& c : channels) {
            glEnableVertexAttribArray(c.slot);
            glVertexAttribPointer(c.slot, c.components, c.type, c.normalized, static_cast<GLsizei>(stride),
                                  reinterpret_cast<const void*>(c.offset));
        }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(std::uint32_t)), all.data(),
                 usage);
    glBindVertexArray(0);
}

void GlMesh::Release() {
    vertexArray.Reset();
    layout = 0;
    vertices.Reset();
    indices.Reset();
    ranges.clear();
    drawable = false;
}

const GlMesh::Range* GlMesh::SubMesh(int index) const {
    if (!drawable || index < 0 || index >= static_cast<int>(ranges.size())) return nullptr;
    const Range& r = ranges[static_cast<size_t>(index)];
    return r.count > 0 ? &r : nullptr;
}

}  // namespace engine::gl
