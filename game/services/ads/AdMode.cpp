/*
 * Translates ad modes to words and back by scanning one table, so both directions agree.
 */
#include "game/services/ads/AdMode.h"

#include <array>
#include <utility>

namespace bindery {
namespace {

constexpr std::array<std::pair<AdMode, std::string_view>, 6> kNames = {{
    {AdMode::Interactive, "interactive"},
    {AdMode::Grant, "grant"},
    {AdMode::Close, "close"},
    {AdMode::FailLoad, "fail-load"},
    {AdMode::FailShow, "fail-show"},
    {AdMode::NeverReady, "never-ready"},
}};

}  // namespace

std::string_view AdModeName(AdMode mode) {
    for (const auto& [value, name] : kNames)
        if (value == mode) return name;
    return "interactive";
}

// Matches exactly, case included: "grant" gives Grant, while "Grant" gives nothing.
std::optional<AdMode> ParseAdMode(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (known == name) return value;
    return std::nullopt;
}

// Written out by hand, so a mode added to kNames must be added here too.
std::string_view AdModeNames() { return "interactive, grant, close, fail-load, fail-show, never-ready"; }

}  // namespace bindery
