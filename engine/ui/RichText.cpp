/*
 * Turns label text into a flat list of elements in one left-to-right pass. ParseText consumes a
 * known tag whole, which yields a sprite or changes a stack of colours, and otherwise decodes one
 * code point and gives it the colour on top of that stack. Both helpers report bad input through
 * their result, so the pass carries on to the end of the text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <string>

namespace engine {
namespace {

// One code point from UTF-8 at text[i]; malformed bytes read as U+FFFD, one at a time.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // A continuation byte, or a lead of 0xF8 and up, gives -1. For E2 82 AC extra is 2: the mask
    // 0x0F keeps 2, which grows to 0x82 and then 0x20AC.
    int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return U'\uFFFD';
    }
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

// The digits must fill the whole view and be non-negative, as -1 in an element marks a character.
std::optional<int> ParseIndex(std::string_view digits) {
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::vector<TextElement> ParseText(std::string_view text, bool markup) {
    std::vector<TextElement> out;
    out.reserve(text.size());
    std::vector<Color> colors;
    auto current = [&]() -> std::optional<Color> {
        if (colors.empty()) return std::nullopt;
        return colors.back();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (markup && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag.starts_with("sprite=") || tag.starts_with("sprite index=")) {
                    auto index = ParseIndex(tag.substr(tag.find('=') + 1));
                    if (index) out.push_back({0, *index, current()});
                    known = index.has_value();
                } else if (tag.starts_with("color=")) {
                    auto color = Color::ParseHtml(tag.substr(6));
                    if (color) colors.push_back(*color);
                    known = color.has_value();
                } else if (tag == "/color") {
                    if (!colors.empty()) colors.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unrecognised or unclosed tag also lands here: only its '<' is taken, so a valid tag
        // further on is still read.
        out.push_back({DecodeUtf8(text, i), -1, current()});
    }
    return out;
}

}  // namespace engine
