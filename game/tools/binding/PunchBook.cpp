/*
 * Puts a texture on the renderer's material, doing nothing when the renderer or material is
 * absent.
 */
#include "game/tools/binding/PunchBook.h"

namespace bindery {

void PunchBook::ChangeTexture(std::shared_ptr<engine::Texture> texture) {
    if (engine::Renderer* shown = renderer.Get())
        if (auto material = shown->material()) material->mainTexture = std::move(texture);
}

}  // namespace bindery
