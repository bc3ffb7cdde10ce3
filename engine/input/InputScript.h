#pragma once
// Timed input read from a text file, played into Input as if a person did it.
//
// One command per line; '#' starts a comment. Coordinates are pixels from the
// top-left corner of the window, as in a screenshot.
//   wait S                 let S seconds pass
//   frames N               let N frames (of 1/60 s) pass
//   down X Y               press the pointer at (X, Y)
//   move X Y               move the pointer (held or not)
//   up [X Y]               release the pointer (where it is, or at (X, Y))
//   tap X Y                press, and release one frame later
//   drag X1 Y1 X2 Y2 S     press at the start, glide to the end over S seconds, release
//   key NAME               press and release a key one frame later (R, Space, Escape, 1...)
//   keydown NAME / keyup NAME
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class InputScript {
public:
    // On a bad line: nullopt and error = "line N: what is wrong".
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);

    // Queues every event due at the script's clock, then moves the clock on.
    void Advance(float deltaSeconds);
    bool Finished() const { return next >= events.size(); }
    float Duration() const { return events.empty() ? 0.0f : events.back().time; }

private:
    struct Timed {
        float time;
        bool isKey;
        Input::PointerAction action;
        Vector2 position;  // top-left origin, as written
        KeyCode key;
        bool keyDown;
    };
    std::vector<Timed> events;
    size_t next = 0;
    float clock = 0;
};

}  // namespace engine
