#pragma once
// The small builders every screen prefab uses: a UI object, a centred rect, a
// picture and a one-line caption.
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bindery::content {

// An object with a RectTransform under parent (default anchors: the parent's centre).
engine::RectTransform& Ui(engine::Scene& scene, std::string name, engine::Ref<engine::Transform> parent);

// A rect of fixed size whose centre sits at `at` from its parent's centre.
engine::RectTransform& Centred(engine::Scene& scene, std::string name, engine::Ref<engine::Transform> parent,
                               engine::Vector2 at, engine::Vector2 size);

// A rect filling its parent, inset on every side.
engine::RectTransform& Stretched(engine::Scene& scene, std::string name, engine::Ref<engine::Transform> parent,
                                 float inset = 0.0f);

engine::Image& Picture(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite, const engine::Color& color,
                       engine::Image::Type type = engine::Image::Type::Simple);

// One line of text that never catches the pointer.
engine::Text& Caption(engine::Scene& scene, std::string name, engine::Ref<engine::Transform> parent, engine::Vector2 at,
                      engine::Vector2 size, std::string text, float fontSize, const engine::Color& color,
                      engine::HorizontalAlignment align = engine::HorizontalAlignment::Center);

}  // namespace bindery::content
