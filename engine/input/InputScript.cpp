/*
 * Compiles a small command text into a list of timed events and plays them into Input. Parse keeps
 * a running time that waits, taps, drags and key presses push forward, so events are appended in
 * time order. Advance depends on that order: it walks the list with a single index and stops at
 * the first event not yet due. It only queues, so the events show up in the game's state at the
 * next Input::BeginFrame.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::string_view kKeyNames = "A to Z, 0 to 9, Space, Return, Enter, Escape, Backspace, Tab, Left, Right, Up, Down";

std::string FormatNumber(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Reads exactly `count` numbers from the rest of the line. On failure, `problem` says
// which word is wrong: a missing or unreadable number, or something after the last one.
bool ReadNumbers(std::istringstream& in, int count, float* out, std::string& problem) {
    for (int i = 0; i < count; ++i) {
        std::string word;
        if (!(in >> word)) {
            problem = "missing a number";
            return false;
        }
        std::size_t used = 0;
        try {
            out[i] = std::stof(word, &used);
        } catch (const std::exception&) {
            // The word is never empty, so 0 cannot match its size and the test below fails before
            // it reads out[i], which was not set.
            used = 0;
        }
        // stof accepts a numeric prefix: "12px" converts 2 of 4 characters and is refused here.
        // "inf" and "nan" convert in full, so they need the finite test.
        if (used != word.size() || !std::isfinite(out[i])) {
            problem = "'" + word + "' is not a number";
            return false;
        }
    }
    std::string extra;
    if (in >> extra) {
        problem = "unexpected '" + extra + "' after the numbers";
        return false;
    }
    return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    float t = 0;
    Vector2 last;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    auto pointer = [&](Input::PointerAction a, Vector2 p, float at) {
        script.events.push_back({at, false, a, p, KeyCode::None, false});
        // Remembered so that a bare "up" releases where the pointer last was.
        last = p;
    };
    auto key = [&](KeyCode k, bool down, float at) {
        script.events.push_back({at, true, Input::PointerAction::Move, {}, k, down});
    };
    while (std::getline(lines, line)) {
        ++number;
        // Blank and comment-only lines are skipped below but have been counted, so error line
        // numbers match the text.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string cmd;
        if (!(in >> cmd)) continue;
        float v[5];
        std::string problem;
        // Reads problem by reference, so call it only after ReadNumbers has failed and filled it
        // in.
        auto needs = [&](const std::string& what) { return fail("'" + cmd + "' needs " + what + ": " + problem); };
        if (cmd == "wait") {
            if (!ReadNumbers(in, 1, v, problem)) return needs("a number of seconds >= 0");
            if (v[0] < 0) return fail("'wait' needs a number of seconds >= 0, not " + std::to_string(v[0]));
            t += v[0];
        } else if (cmd == "frames") {
            if (!ReadNumbers(in, 1, v, problem)) return needs("a whole number of frames >= 0");
            if (v[0] < 0 || v[0] != std::floor(v[0]))
                return fail("'frames' needs a whole number of frames >= 0, not " + FormatNumber(v[0]));
            t += v[0] * kFrame;
        } else if (cmd == "down" || cmd == "move" || cmd == "tap") {
            if (!ReadNumbers(in, 2, v, problem)) return needs("X Y");
            Vector2 p{v[0], v[1]};
            if (cmd == "move") {
                pointer(Input::PointerAction::Move, p, t);
            } else {
                pointer(Input::PointerAction::Down, p, t);
                if (cmd == "tap") {
                    // The release takes up script time, so the next command starts at the release
                    // and not at the press.
                    t += kFrame;
                    pointer(Input::PointerAction::Up, p, t);
                }
            }
        } else if (cmd == "up") {
            std::string rest;
            std::getline(in, rest);
            std::istringstream args(rest);
            // Tells "no arguments" from "bad arguments". The \r is listed so that a line with a
            // Windows ending still counts as a bare "up".
            if (rest.find_first_not_of(" \t\r") == std::string::npos) {
                pointer(Input::PointerAction::Up, last, t);
            } else if (ReadNumbers(args, 2, v, problem)) {
                pointer(Input::PointerAction::Up, {v[0], v[1]}, t);
            } else {
                return fail("'up' takes nothing or X Y: " + problem);
            }
        } else if (cmd == "drag") {
            if (!ReadNumbers(in, 5, v, problem)) return needs("X1 Y1 X2 Y2 SECONDS");
            if (v[4] < 0) return fail("'drag' needs SECONDS >= 0");
            Vector2 from{v[0], v[1]}, to{v[2], v[3]};
            pointer(Input::PointerAction::Down, from, t);
            // Rounds to whole frames: 0.5 s gives 30 moves. A drag of 0 s still gets one move,
            // which also keeps the division by steps valid.
            int steps = std::max(1, static_cast<int>(v[4] / kFrame + 0.5f));
            // Starts at 1 because the press already sits at the start point; the last step, i ==
            // steps, lands on the end point.
            for (int i = 1; i <= steps; ++i)
                pointer(Input::PointerAction::Move, Vector2::Lerp(from, to, float(i) / steps), t + i * kFrame);
            t += steps * kFrame;
            // The release comes one frame after the last move, so a 0.5 s drag takes 31 frames of
            // script time.
            t += kFrame;
            pointer(Input::PointerAction::Up, to, t);
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            std::string name;
            if (!(in >> name)) return fail("'" + cmd + "' needs a key name");
            KeyCode k = ParseKeyCode(name);
            if (k == KeyCode::None) return fail("unknown key '" + name + "' (" + std::string(kKeyNames) + ")");
            std::string extra;
            if (in >> extra) return fail("'" + cmd + "' takes one key name: unexpected '" + extra + "'");
            // "key" passes both tests with a frame in between; "keydown" leaves the key held until
            // a later "keyup".
            if (cmd != "keyup") key(k, true, t);
            if (cmd == "key") t += kFrame;
            if (cmd != "keydown") key(k, false, t);
        } else {
            return fail("unknown command '" + cmd + "'");
        }
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto script = Parse(text.str(), error);
    // Puts the path before Parse's message, giving "path: line N: what is wrong".
    if (!script) error = path.string() + ": " + error;
    return script;
}

void InputScript::Advance(float deltaSeconds) {
    // The script's time 0 is the first frame. Half a frame of slack lets events
    // written on frame boundaries land on them.
    while (next < events.size() && events[next].time <= clock + kFrame * 0.5f) {
        const Timed& e = events[next++];
        if (e.isKey) {
            Input::QueueKey(e.key, e.keyDown);
        } else {
            // Scripts count y from the top, Input from the bottom: with a height of 1280, y 100
            // becomes 1180. Flipping at playback uses the screen height of that moment.
            Vector2 p{e.position.x, static_cast<float>(Screen::height) - e.position.y};
            Input::QueuePointer(e.action, p, 0);
        }
    }
    clock += deltaSeconds;
}

}  // namespace engine
