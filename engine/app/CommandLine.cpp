/*
 * Turns argument strings into an Options value, or into one message about the first thing found
 * wrong. A first pass splits "--name=value" into two entries; a second walks the list once, and an
 * option that needs a value consumes the entry after it. Numbers must match ParseNumber as a whole
 * text before their range is checked. When an option is repeated, the later value replaces the
 * earlier one.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Both ends are allowed: 64 and 4096 pass, 63 and 4097 do not.
constexpr int kMinScreenSide = 64, kMaxScreenSide = 4096;
// The same modes as the data folder's ads.json takes.
const char* const kAdModes[] = {"interactive", "grant", "close", "fail-load", "fail-show", "never-ready"};

// Succeeds when the entire text is one number that fits T. "12" passes; "12ab" fails because
// parsing stops before the end, and an empty text, a leading space or a leading "+" fails too. On
// overflow from_chars reports an error and leaves out unchanged.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Written by hand, so a change to the options, the ad modes or the default headless size has to be
// repeated here.
std::string UsageText() {
    return "Usage: bindery [options]\n"
           "  --help             show this text\n"
           "  --headless         run without a window (fixed 1/60 s frames)\n"
           "  --data-dir DIR     where saves, pictures and the log live\n"
           "                     (default $XDG_DATA_HOME/bindery or ~/.local/share/bindery)\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds of game time\n"
           "  --script FILE      play timed input from FILE (see README)\n"
           "  --autoplay         let the bot play the levels through the input path;\n"
           "                     headless with no limit, until every level is done\n"
           "  --report FILE      write a JSON report of the run to FILE\n"
           "  --screenshot FILE  write the last frame as PNG to FILE\n"
           "  --seed N           seed every random draw (repeatable runs)\n"
           "  --screen WxH       headless screen size in pixels (default 720x1280)\n"
           "  --ads MODE         stand-in ads: interactive, grant, close, fail-load, fail-show,\n"
           "                     never-ready\n"
           "  --validate         check every data asset, print each problem, exit 1 if any\n";
}

// Expects the arguments without the program name, which would be refused as an unknown option.
std::variant<Options, CommandLineError> ParseCommandLine(const std::vector<std::string>& given) {
    // "--frames=10" is "--frames 10".
    std::vector<std::string> args;
    for (const std::string& a : given) {
        const auto equals = a.find('=');
        // Splits at the first "=", so "--report=a=b.json" keeps "a=b.json" as its value. Flags are
        // split as well: "--headless=1" leaves a stray "1" that is then refused.
        if (a.rfind("--", 0) == 0 && equals != std::string::npos) {
            args.push_back(a.substr(0, equals));
            args.push_back(a.substr(equals + 1));
        } else {
            args.push_back(a);
        }
    }
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next entry whatever it looks like and moves i past it, so the loop does not
        // read it as an option. At the end of the list it returns false and leaves out alone,
        // which is why the messages then show an empty value.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--validate") {
            o.validate = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--data-dir" || a == "--script" || a == "--report" || a == "--screenshot") {
            // The empty check catches "--report=", which does supply a value, but an empty one.
            if (!value(v) || v.empty()) return CommandLineError{"option " + a + " needs a path"};
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--script") o.script = v;
            if (a == "--report") o.report = v;
            if (a == "--screenshot") o.screenshot = v;
        } else if (a == "--frames") {
            int n = 0;
            // The sign needs its own check because an int parses "-5" happily; 0 is accepted.
            if (!value(v) || !ParseNumber(v, n) || n < 0)
                return CommandLineError{"option --frames needs a whole number >= 0, got '" + v + "'"};
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            // from_chars also reads "inf" and "nan" as doubles, and a NaN would slip past the s <
            // 0 test.
            if (!value(v) || !ParseNumber(v, s) || !std::isfinite(s) || s < 0)
                return CommandLineError{"option --seconds needs a number of seconds >= 0, got '" + v + "'"};
            o.seconds = s;
        } else if (a == "--seed") {
            std::uint32_t n = 0;
            // The unsigned type sets the range: "-1" does not parse and 4294967296 overflows.
            if (!value(v) || !ParseNumber(v, n))
                return CommandLineError{"option --seed needs a whole number from 0 to 4294967295, got '" + v + "'"};
            o.seed = n;
        } else if (a == "--screen") {
            // A missing value and a value without "x" both end up as npos. "720x1280" splits at 3
            // into 720 and 1280; "720x" fails on its empty second half.
            const auto x = (value(v) ? v.find('x') : std::string::npos);
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < kMinScreenSide || h < kMinScreenSide || w > kMaxScreenSide || h > kMaxScreenSide)
                return CommandLineError{"option --screen needs WIDTHxHEIGHT, each from " +
                                        std::to_string(kMinScreenSide) + " to " + std::to_string(kMaxScreenSide) +
                                        " pixels, got '" + v + "'"};
            o.screen = std::pair{w, h};
        } else if (a == "--ads") {
            if (!value(v)) return CommandLineError{"option --ads needs a mode"};
            bool known = false;
            // Compares contents exactly, so case matters.
            for (const char* m : kAdModes) known = known || v == m;
            if (!known)
                return CommandLineError{"option --ads: unknown mode '" + v +
                                        "' (interactive, grant, close, fail-load, fail-show, never-ready)"};
            o.ads = v;
        } else {
            return CommandLineError{"unknown option '" + a + "' (see --help)"};
        }
    }
    return o;
}

}  // namespace engine
