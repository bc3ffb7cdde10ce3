#pragma once
// Small numeric helpers shared by the play code.

namespace bindery::MathUtils {

// Where current lies between min and max, as a fraction (not clamped).
constexpr float CalculatorRatio(float current, float min, float max) { return (current - min) / (max - min); }

}  // namespace bindery::MathUtils
