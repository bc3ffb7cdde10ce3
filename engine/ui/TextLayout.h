#pragma once
// Places the elements of a label in its rect: lines broken at spaces when wrapping
// (a word longer than the line is broken where it overflows) and at '\n'; lines
// aligned left, centre or right, the block top, middle or bottom. Positions are in
// the label's local space; glyph pictures are looked up later, at drawing time.
//
// Inline sprites are one em tall, centred on the middle of the capitals, as wide as
// their aspect makes them, and tinted only by the label's alpha.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;
struct SpriteSet;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextSettings {
    float fontSize = 36.0f;
    Rect rect;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;  // times the font's line height
};

struct TextLayout {
    struct Item {
        size_t element = 0;   // index into the laid-out elements
        Vector2 pen;          // the pen on the baseline where it starts
        float advance = 0.0f;
        Rect spriteRect;      // sprites only: where the picture goes
    };
    struct Line {
        float baseline = 0.0f;
        float width = 0.0f;   // without trailing spaces
        size_t firstItem = 0, itemCount = 0;
    };
    std::vector<Item> items;  // every element except line breaks, in order
    std::vector<Line> lines;
    float fontSize = 0.0f;
    Vector2 size;             // of the laid-out block: widest line, first ascender to last descender
    bool brokeWord = false;   // a word had to be split to fit
};

TextLayout LayOutText(const std::vector<TextElement>& elements, Font& font, const SpriteSet* sprites,
                      const TextSettings& settings);

}  // namespace engine
