#pragma once
// How the stand-in ad network behaves. A person gets the countdown overlay; tests and
// demos pick an outcome from the command line (--ads) or the ads settings file.
#include <optional>
#include <string_view>

namespace bindery {

enum class AdMode {
    Interactive,  // the overlay counts down and grants, or the player closes it early
    Grant,        // every ad shown grants at once, no overlay
    Close,        // the overlay closes itself early: never a reward
    FailLoad,     // no ad ever loads
    FailShow,     // ads load, but every one fails when shown
    NeverReady,   // the mediation SDK never reports that it is ready
};

// "interactive", "grant", "close", "fail-load", "fail-show", "never-ready".
std::string_view AdModeName(AdMode mode);
std::optional<AdMode> ParseAdMode(std::string_view name);
// The names above, comma separated, for messages.
std::string_view AdModeNames();

}  // namespace bindery
