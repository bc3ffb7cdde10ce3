/*
 * Puts a cover on one of a book's two models, then shows that model and hides the other. Both
 * methods set both active states, so a book can change from one look to the other and back.
 */
#include "game/hub/DemoBook.h"

namespace bindery {
namespace {

// The renderer's own material takes the cover, so books sharing a model keep their own.
void Cover(engine::Renderer* renderer, std::shared_ptr<engine::Texture> texture) {
    if (!renderer) return;
    // A null texture is assigned as well, so an earlier cover does not linger.
    if (auto material = renderer->material()) material->mainTexture = std::move(texture);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void DemoBook::ChangePunch(std::shared_ptr<engine::Texture> texture) {
    Cover(rendererPunch.Get(), std::move(texture));
    Show(punchBook, true);
    Show(sewBook, false);
}

void DemoBook::ChangeSew(std::shared_ptr<engine::Texture> texture, std::shared_ptr<engine::Material> material) {
    Cover(rendererSew.Get(), std::move(texture));
    // The thread material is shared, unlike the cover's: changing its properties would show on all
    // renderers using it.
    if (material)
        for (const auto& thread : renderers)
            if (thread) thread->SetSharedMaterial(material);
    Show(punchBook, false);
    Show(sewBook, true);
}

}  // namespace bindery
