/*
 * Lays out text elements in two stages. BreakLines splits them into lines with pen positions
 * counted from each line's start, measuring with the font's advances and kerning scaled by the
 * size. LayOutText then finds the first baseline from the vertical alignment, shifts each line by
 * the horizontal one and steps downwards, with y growing upwards. Items keep the index of their
 * element, which is how callers get back to the character or sprite.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/SpriteSet.h"

namespace engine {
namespace {

struct Placed {
    size_t element;
    float x;
    float advance;
    bool space;
};

bool IsBreak(const TextElement& e) { return !e.IsSprite() && e.character == '\n'; }
bool IsSpace(const TextElement& e) { return !e.IsSprite() && e.character == ' '; }

float SpriteAspect(const SpriteSet* sprites, int index) {
    const Sprite* s = sprites ? sprites->Get(index) : nullptr;
    // A 64 by 32 sprite gives 2, so it takes two ems of width. A missing sprite or one without
    // height is laid out as a square.
    return s && s->Size().y > 0.0f ? s->Size().x / s->Size().y : 1.0f;
}

// Lines of elements with pen positions from the line's start.
std::vector<std::vector<Placed>> BreakLines(const std::vector<TextElement>& elements, Font& font,
                                            const SpriteSet* sprites, const TextSettings& settings, bool& brokeWord) {
    const float em = settings.fontSize;
    // There is at least one line, so empty text still has the height of one line.
    std::vector<std::vector<Placed>> lines(1);
    lines.back().reserve(elements.size());
    float pen = 0.0f;
    // Index within the current line of its latest space, or -1 when there is nowhere to break.
    int lastSpace = -1;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TextElement& e = elements[i];
        if (IsBreak(e)) {
            lines.emplace_back();
            pen = 0.0f;
            lastSpace = -1;
            continue;
        }
        bool space = IsSpace(e);
        float advance = e.IsSprite() ? em * SpriteAspect(sprites, e.sprite) : font.Advance(e.character) * em;
        float x = pen;
        const std::vector<Placed>& line = lines.back();
        // Kerning applies between two characters on the same line, not next to a sprite.
        if (!line.empty() && !e.IsSprite() && !elements[line.back().element].IsSprite())
            x += font.Kerning(elements[line.back().element].character, e.character) * em;
        // Spaces may run past the edge without wrapping. The first element of a line is placed
        // even when it is too wide, so each line makes progress.
        if (settings.wrap && !space && !line.empty() && x + advance > settings.rect.width + 1e-3f) {
            std::vector<Placed> rest;
            if (lastSpace >= 0) {
                // The unfinished word moves down and the space stays behind. When the space is the
                // last item, nothing moves and the new element simply starts the next line.
                rest.assign(lines.back().begin() + lastSpace + 1, lines.back().end());
                lines.back().resize(static_cast<size_t>(lastSpace) + 1);
            } else {
                brokeWord = true;
            }
            // Moved items restart at zero: two at 60 and 75, each 15 wide, go to 0 and 15, and the
            // new element follows at 30.
            float shift = rest.empty() ? 0.0f : rest.front().x;
            for (Placed& p : rest) p.x -= shift;
            x = rest.empty() ? 0.0f : rest.back().x + rest.back().advance;
            lines.push_back(std::move(rest));
            lastSpace = -1;
        }
        lines.back().push_back({i, x, advance, space});
        pen = x + advance;
        if (space) lastSpace = static_cast<int>(lines.back().size()) - 1;
    }
    return lines;
}

// Searches backwards for the last item that is not a space, so trailing spaces don't disturb
// alignment. A line of spaces alone has width 0.
float LineWidth(const std::vector<Placed>& line) {
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (!it->space) return it->x + it->advance;
    return 0.0f;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextElement>& elements, Font& font, const SpriteSet* sprites,
                      const TextSettings& settings) {
    TextLayout out;
    out.fontSize = settings.fontSize;
    out.items.reserve(elements.size());
    auto lines = BreakLines(elements, font, sprites, settings, out.brokeWord);

    const float em = settings.fontSize;
    const float ascender = font.Ascender() * em, descender = font.Descender() * em;
    const float step = font.LineHeight() * em * settings.lineSpacing;
    const Rect& r = settings.rect;
    // With ascender 30, descender -10 and step 48, three lines take 40 + 96 = 136.
    float blockHeight = ascender - descender + static_cast<float>(lines.size() - 1) * step;
    float baseline = 0.0f;
    switch (settings.vertical) {
        case VerticalAlignment::Top: baseline = r.YMax() - ascender; break;
        case VerticalAlignment::Middle: baseline = r.Center().y + blockHeight * 0.5f - ascender; break;
        // Puts the last line's descender on the bottom edge; the first baseline is one step higher
        // for each further line.
        case VerticalAlignment::Bottom: baseline = r.YMin() - descender + static_cast<float>(lines.size() - 1) * step; break;
    }
    // Sprites sit between the descender and the ascender lines.
    float spriteBottom = (ascender + descender) * 0.5f - em * 0.5f;

    float widest = 0.0f;
    for (const auto& line : lines) {
        float width = LineWidth(line);
        widest = std::max(widest, width);
        float x0 = r.XMin();
        if (settings.horizontal == HorizontalAlignment::Center) x0 += (r.width - width) * 0.5f;
        if (settings.horizontal == HorizontalAlignment::Right) x0 = r.XMax() - width;
        // Recorded before the line's items are added, so the current item count is the index of
        // its first one.
        out.lines.push_back({baseline, width, out.items.size(), line.size()});
        for (const Placed& p : line) {
            TextLayout::Item& item = out.items.emplace_back();
            item.element = p.element;
            item.pen = {x0 + p.x, baseline};
            item.advance = p.advance;
            if (elements[p.element].IsSprite()) item.spriteRect = Rect(x0 + p.x, baseline + spriteBottom, p.advance, em);
        }
        baseline -= step;
    }
    out.size = {widest, blockHeight};
    return out;
}

}  // namespace engine
