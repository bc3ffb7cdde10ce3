#pragma once
// A renderer that shows a picture of the book being bound (the machine's preview card
// shows the painted cover): ChangeTexture puts it on the renderer's own material.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace bindery {

class PunchBook : public engine::Behaviour<PunchBook> {
public:
    engine::Ref<engine::Renderer> renderer;

    void ChangeTexture(std::shared_ptr<engine::Texture> texture);

    void Refs(engine::RefVisitor& visit) override { visit(renderer); }
};

}  // namespace bindery
