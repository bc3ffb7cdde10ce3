#pragma once
// One finished notebook on a gallery shelf: the spring-bound model or the sewn one,
// each wearing the level's painted cover.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace bindery {

class DemoBook : public engine::Behaviour<DemoBook> {
public:
    engine::Ref<engine::Renderer> rendererPunch;         // the spring-bound book's cover
    engine::Ref<engine::GameObject> punchBook;           // the spring-bound book
    std::vector<engine::Ref<engine::Renderer>> renderers;  // the sewn book's thread
    engine::Ref<engine::Renderer> rendererSew;           // the sewn book's cover
    engine::Ref<engine::GameObject> sewBook;             // the sewn book

    // The spring-bound model shows, with this cover (none: the plain cover).
    void ChangePunch(std::shared_ptr<engine::Texture> texture);
    // The sewn model shows, with this cover, its thread in the level's material (none:
    // the thread keeps its own).
    void ChangeSew(std::shared_ptr<engine::Texture> texture, std::shared_ptr<engine::Material> material);

    void Refs(engine::RefVisitor& visit) override { visit(rendererPunch, punchBook, renderers, rendererSew, sewBook); }
};

}  // namespace bindery
