#include "engine/paint/ColorCounter.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Eight texels at a time as 32 bytes. GCC and Clang turn these vector types into SIMD
// instructions (AVX2 where the processor has it, SSE2 otherwise), which keeps the count
// at memory speed.
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));
using Words8 = std::uint32_t __attribute__((vector_size(32)));

// A channel matches when (value - low) mod 256 <= span: a value below low wraps round
// past span, so one unsigned compare checks both ends.
// Not under the thread sanitizer: the clone's resolver runs while the program is being
// loaded, before that sanitizer's runtime is up, and crashes the start.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("avx2", "default")))
#endif
std::int64_t CountMatches(const std::uint8_t* bytes, size_t n, const std::uint8_t low[4], const std::uint8_t span[4]) {
    Bytes32 lows, spans;
    Words8 allMatch;
    for (int i = 0; i < 32; ++i) {
        lows[i] = low[i % 4];
        spans[i] = span[i % 4];
    }
    for (int i = 0; i < 8; ++i) allMatch[i] = ~0u;
    std::int64_t total = 0;
    size_t i = 0;
    while (i + 8 <= n) {
        // Blocks short enough that no lane's counter can overflow.
        const size_t end = i + std::min(n - i, size_t(1) << 30) / 8 * 8;
        Words8 counts = {};
        for (; i < end; i += 8) {
            Bytes32 block;
            std::memcpy(&block, bytes + 4 * i, sizeof block);
            Bytes32 matched = Bytes32(Bytes32(block - lows) <= spans);
            counts -= Words8(Words8(matched) == allMatch);  // a true lane reads as -1
        }
        for (int k = 0; k < 8; ++k) total += counts[k];
    }
    for (; i < n; ++i) {
        const std::uint8_t* t = bytes + 4 * i;
        bool match = true;
        for (int c = 0; c < 4; ++c) match &= std::uint8_t(t[c] - low[c]) <= span[c];
        total += match;
    }
    return total;
}

}  // namespace

// Texels are read as bytes r, g, b, a.
static_assert(sizeof(Color32) == 4);

ColorCounter::ColorCounter(const Color32& color, int tolerance) {
    const int value[4] = {color.r, color.g, color.b, color.a};
    tolerance = std::clamp(tolerance, 0, 255);
    for (int c = 0; c < 4; ++c) {
        int lo = std::max(0, value[c] - tolerance), hi = std::min(255, value[c] + tolerance);
        low[c] = std::uint8_t(lo);
        span[c] = std::uint8_t(hi - lo);
    }
}

std::int64_t ColorCounter::Count(std::span<const Color32> texels) const {
    return CountMatches(reinterpret_cast<const std::uint8_t*>(texels.data()), texels.size(), low, span);
}

std::int64_t ColorCounter::Count(std::span<const Color32> texels, std::span<const std::uint8_t> only) const {
    if (texels.size() != only.size()) return 0;
    // Branch-free, so the compiler can vectorise it as it does the whole count.
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(texels.data());
    std::int64_t total = 0;
    for (size_t i = 0; i < texels.size(); ++i) {
        const std::uint8_t* t = bytes + 4 * i;
        int match = only[i] != 0;
        for (int c = 0; c < 4; ++c) match &= std::uint8_t(t[c] - low[c]) <= span[c];
        total += match;
    }
    return total;
}

}  // namespace engine
