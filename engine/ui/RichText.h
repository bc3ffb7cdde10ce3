#pragma once
// Label text broken into what gets laid out: characters (decoded from UTF-8) and
// inline sprites. With markup on, these tags are read and not shown:
//   <sprite=N> or <sprite index=N>   sprite N of the label's sprite set
//   <color=#RRGGBB> / <color=#RRGGBBAA> ... </color>   colour of the enclosed text
// Anything else in angle brackets is shown as written.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextElement {
    char32_t character = 0;      // 0 for a sprite
    int sprite = -1;             // sprite index, or -1 for a character
    std::optional<Color> color;  // from a colour tag; otherwise the label's colour

    bool IsSprite() const { return sprite >= 0; }
};

std::vector<TextElement> ParseText(std::string_view text, bool markup);

}  // namespace engine
