#include "engine/render/gl/GlMesh.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/gl/GlPrograms.h"

namespace engine::gl {
namespace {

// One channel's block in the vertex buffer.
struct Block {
    GLuint slot;
    GLint components;
    GLenum type;
    GLboolean normalized;
    const void* data;
    std::size_t bytes;
};

std::vector<Color32> ToBytes(const std::vector<Color>& colors) {
    std::vector<Color32> bytes;
    bytes.reserve(colors.size());
    for (const Color& c : colors) bytes.push_back(c.ToRGBA8());
    return bytes;
}

}  // namespace

void GlMesh::Upload(const Mesh& mesh) {
    if (!vertexArray) {
        vertexArray = MakeVertexArray();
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
    std::vector<Block> blocks{{attribute::position, 3, GL_FLOAT, GL_FALSE, mesh.Vertices().data(),
                               count * sizeof(Vector3)}};
    if (fits(mesh.Normals().size(), "normals"))
        blocks.push_back({attribute::normal, 3, GL_FLOAT, GL_FALSE, mesh.Normals().data(), count * sizeof(Vector3)});
    if (fits(mesh.Uv().size(), "uv"))
        blocks.push_back({attribute::uv, 2, GL_FLOAT, GL_FALSE, mesh.Uv().data(), count * sizeof(Vector2)});
    if (fits(mesh.Uv2().size(), "uv2"))
        blocks.push_back({attribute::uv2, 2, GL_FLOAT, GL_FALSE, mesh.Uv2().data(), count * sizeof(Vector2)});
    if (!colorBytes.empty())
        blocks.push_back({attribute::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, colorBytes.data(), count * sizeof(Color32)});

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
    glBindVertexArray(vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
    std::size_t total = 0;
    for (const Block& b : blocks) total += b.bytes;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, usage);
    for (GLuint slot : {attribute::position, attribute::normal, attribute::uv, attribute::color, attribute::uv2})
        glDisableVertexAttribArray(slot);
    std::size_t offset = 0;
    for (const Block& b : blocks) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(b.bytes), b.data);
        glEnableVertexAttribArray(b.slot);
        glVertexAttribPointer(b.slot, b.components, b.type, b.normalized, 0, reinterpret_cast<const void*>(offset));
        offset += b.bytes;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(std::uint32_t)), all.data(),
                 usage);
    glBindVertexArray(0);
}

void GlMesh::Release() {
    vertexArray.Reset();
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
