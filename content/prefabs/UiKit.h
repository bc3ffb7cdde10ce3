#pragma once
// Building blocks for the game's screens: the scene's canvas, soft rounded panels,
// labels and buttons in the game's pastel look.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bindery::content {

// The scene's screen-space canvas (1080×1920 reference).
engine::RectTransform& MakeCanvas(engine::Scene& scene);

// A white rounded rectangle for 9-slicing; tint it through the image colour.
std::shared_ptr<engine::Sprite> RoundedSprite();

// An element anchored at anchor (fractions of the parent) with its pivot there too.
engine::RectTransform& Element(std::string name, engine::RectTransform& parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size);

engine::Image& Panel(std::string name, engine::RectTransform& parent, engine::Vector2 anchor, engine::Vector2 position,
                     engine::Vector2 size, const engine::Color& color);

engine::Text& Label(engine::RectTransform& parent, std::string text, float fontSize, const engine::Color& color);

// A rounded button with a centred label; onClick gets the listener.
engine::Button& MakeButton(std::string name, engine::RectTransform& parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, const std::string& label,
                           const engine::Color& color, std::function<void()> onClick);

inline const engine::Color kInk{0.36f, 0.30f, 0.42f, 1.0f};  // the soft plum of every label

}  // namespace bindery::content
