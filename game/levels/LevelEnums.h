#pragma once
// The enumerations of the level data, stored and compared by these integer values,
// and their names as assets and the preference store spell them.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace bindery {

enum class StateType { Paint = 0, Dry = 1, Decal = 2, Punch = 3, Stencil = 4, Needle = 5, End = 6, Clip = 7 };
enum class DoneType { None = 0, Sew = 1, Punch = 2 };
enum class PriceType { Free = 0, Coin = 1, Ads = 2 };

// Names in value order: EnumNames<T>::names[int(value)].
template <class T>
struct EnumNames;
template <>
struct EnumNames<StateType> {
    static constexpr std::array<std::string_view, 8> names = {"Paint", "Dry",    "Decal", "Punch",
                                                              "Stencil", "Needle", "End",   "Clip"};
};
template <>
struct EnumNames<DoneType> {
    static constexpr std::array<std::string_view, 3> names = {"None", "Sew", "Punch"};
};
template <>
struct EnumNames<PriceType> {
    static constexpr std::array<std::string_view, 3> names = {"Free", "Coin", "Ads"};
};

template <class T>
constexpr std::string_view EnumName(T value) {
    return EnumNames<T>::names[static_cast<std::size_t>(value)];
}

// The value named `text`, ignoring letter case; nothing for an unknown name.
template <class T>
constexpr std::optional<T> ParseEnum(std::string_view text) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto& names = EnumNames<T>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string_view name = names[i];
        if (name.size() != text.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k) same = lower(name[k]) == lower(text[k]);
        if (same) return static_cast<T>(i);
    }
    return std::nullopt;
}

}  // namespace bindery
