/*
 * Compares colours with a tolerance and converts them to and from 8-bit channels and HTML hex
 * text.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool Color::operator==(const Color& o) const {
    const Color d = *this - o;
    // Compares squared lengths, 1e-5 squared being 1e-10, which saves a square root.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

Color32 Color::ToRGBA8() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts opaque and stays so for the six-digit form.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Each pass reads one digit pair after the '#': i = 2 reads characters 3 and 4 into bytes[1].
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return FromRGBA8({bytes[0], bytes[1], bytes[2], bytes[3]});
}

}  // namespace engine
