/*
 * Picks the random starting values of particles, drawing from the shared generator only when there
 * is a real choice to make.
 */
#include "engine/anim/ParticleModules.h"

#include "engine/math/Random.h"

namespace engine {

float FloatRange::Pick() const { return min == max ? min : Random::Range(min, max); }

StartColor StartColor::Between(const Color& a, const Color& b) {
    // This sets both ends to a, so only max still needs replacing.
    StartColor c(a);
    c.mode = Mode::RandomBetween;
    c.max = b;
    return c;
}

StartColor StartColor::FromList(std::vector<Color> colors) {
    StartColor c;
    c.mode = Mode::RandomFromList;
    c.palette = std::move(colors);
    return c;
}

Color StartColor::Pick() const {
    switch (mode) {
        case Mode::Constant: return min;
        case Mode::RandomBetween: return Color::Lerp(min, max, Random::Value());
        case Mode::RandomFromList:
            if (palette.empty()) return min;
            // The size is passed as the upper end, so this index relies on the integer Range
            // leaving that end out.
            return palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))];
    }
    return min;
}

}  // namespace engine
