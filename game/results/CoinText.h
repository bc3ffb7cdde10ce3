#pragma once
// Every coin amount the player sees: the coin icon (sprite 0 of the labels' sprite set)
// followed by the number.
#include <string>

namespace bindery {

inline constexpr const char* CoinSprite = "<sprite=0>";

inline std::string CoinText(int amount) { return CoinSprite + std::to_string(amount); }

}  // namespace bindery
