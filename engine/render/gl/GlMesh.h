#pragma once
// The GPU copy of a Mesh: one vertex buffer with the channels interleaved, one index
// buffer holding every sub-mesh, and the vertex array that ties them together.
#include <cstddef>
#include <vector>

#include "engine/render/GpuCache.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

class GlMesh final : public GpuObject {
public:
    struct Range {
        GLsizei count = 0;
        std::size_t offset = 0;  // bytes into the index buffer
    };

    // Copies the mesh's current data. A mesh whose indices run past its vertices (or
    // whose channels have the wrong length) logs once and draws nothing (or draws
    // without that channel).
    void Upload(const Mesh& mesh);
    void Release() override;

    GLuint VertexArrayName() const { return vertexArray.Get(); }
    // Nothing for a sub-mesh that does not exist or cannot be drawn.
    const Range* SubMesh(int index) const;

private:
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    std::vector<Range> ranges;
    bool drawable = false;
    bool warned = false;
    int uploads = 0;
    unsigned layout = 0;  // the attribute slots the vertex array was specified with
};

}  // namespace engine::gl
