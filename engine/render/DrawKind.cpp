/*
 * Boils a draw call down to the traits that decide whether two draws are of one kind. Without a
 * material or mesh, the fields it would fill keep DrawKind's defaults.
 */
#include "engine/render/DrawKind.h"

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// A power of two has one bit set, which n & (n - 1) clears: 8 & 7 is 0, but 6 & 5 is 4. Zero would
// pass that test, hence n > 0.
bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace

DrawKind DrawKind::Of(const DrawCall& call, DrawTarget target) {
    DrawKind kind;
    kind.target = target;
    if (const Material* m = call.material) {
        kind.shader = m->shader;
        kind.blend = m->blend;
        kind.textured = m->mainTexture != nullptr;
        if (const Texture* texture = m->mainTexture.get()) {
            kind.filter = texture->filterMode;
            kind.wrap = texture->wrapMode;
            kind.powerOfTwoWidth = PowerOfTwo(texture->Width());
            kind.powerOfTwoHeight = PowerOfTwo(texture->Height());
        }
    }
    if (const Mesh* mesh = call.mesh) {
        const size_t count = mesh->Vertices().size();
        kind.channels = {mesh->Normals().size() == count, mesh->Uv().size() == count, mesh->Uv2().size() == count,
                         mesh->Colors().size() == count};
    }
    return kind;
}

}  // namespace engine
