/*
 * Plays small text scripts of pointer commands and checks the mouse state a game would read on
 * each frame. Parsing gives either a script or an error text; a parsed script is then advanced
 * frame by frame, feeding the global Input, whose state is copied out for the checks. Input and
 * Screen are shared by the whole program, so the playing tests reset the first and set the height
 * of the second before they parse. The last test covers parsing alone, through the exact error
 * messages.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

using namespace engine;

namespace {

// A copy of button 0 and the pointer for one frame, because the next BeginFrame overwrites what
// Input reports.
struct FrameView {
    bool down, held, up;
    Vector2 position;
};

std::vector<FrameView> Play(InputScript& script, int frames) {
    std::vector<FrameView> out;
    for (int i = 0; i < frames; ++i) {
        // The script has to queue its events before BeginFrame takes them in; the other way round
        // each event would show up a frame late.
        script.Advance(1 / 60.f);
        Input::BeginFrame(1 / 60.f);
        out.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                       Input::mousePosition()});
    }
    return out;
}

}  // namespace

TEST(InputScriptTest, TapIsDownThenUpOnTheNextFrameWithTopLeftCoordinates) {
    Input::Reset();
    Screen::height = 1280;
    std::string error;
    auto script = InputScript::Parse("# a tap\nwait 0.05\ntap 100 200\n", error);
    ASSERT_TRUE(script) << error;
    auto frames = Play(*script, 6);
    EXPECT_FALSE(frames[2].down);
    EXPECT_TRUE(frames[3].down);  // 0.05 s = frame 3 (time 0 is the first frame)
    EXPECT_TRUE(frames[4].up);
    // Scripts count y from the top and Input from the bottom: 1280 - 200 = 1080.
    EXPECT_EQ(frames[3].position, Vector2(100, 1080));
    EXPECT_TRUE(script->Finished());
}

// At 60 frames a second 0.1 s is six frames, so the pointer moves 10 units a frame: frame 3 is at
// x = 30 and frame 6 at x = 60. Script y = 0 is the top edge, which reads as 1000.
TEST(InputScriptTest, DragGlidesOverItsDuration) {
    Input::Reset();
    Screen::height = 1000;
    std::string error;
    auto script = InputScript::Parse("drag 0 0 60 0 0.1\n", error);
    ASSERT_TRUE(script) << error;
    auto frames = Play(*script, 9);
    EXPECT_TRUE(frames[0].down);
    EXPECT_EQ(frames[3].position, Vector2(30, 1000));
    EXPECT_EQ(frames[6].position, Vector2(60, 1000));
    // The button is still held on the frame that reaches the end point; the release comes one
    // frame later, so the drop position is seen while dragging.
    EXPECT_TRUE(frames[6].held);
    EXPECT_TRUE(frames[7].up);
}

TEST(InputScriptTest, BadLinesNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait\n", "line 1: 'wait' needs a number of seconds >= 0: missing a number"},
        {"wait -1\n", "line 1: 'wait' needs a number of seconds >= 0, not -1.000000"},
        {"tap 1 2\njump 3\n", "line 2: unknown command 'jump'"},
        {"key Hyper\n",
         "line 1: unknown key 'Hyper' (A to Z, 0 to 9, Space, Return, Enter, Escape, Backspace, Tab, Left, Right, Up, "
         "Down)"},
        {"key R R\n", "line 1: 'key' takes one key name: unexpected 'R'"},
        {"down 1\n", "line 1: 'down' needs X Y: missing a number"},
        {"move 1 2 3\n", "line 1: 'move' needs X Y: unexpected '3' after the numbers"},
        {"tap 10 20 junk\n", "line 1: 'tap' needs X Y: unexpected 'junk' after the numbers"},
        {"tap 10 2x\n", "line 1: 'tap' needs X Y: '2x' is not a number"},
        {"frames 1.5\n", "line 1: 'frames' needs a whole number of frames >= 0, not 1.5"},
        {"frames -2\n", "line 1: 'frames' needs a whole number of frames >= 0, not -2"},
        {"up 1\n", "line 1: 'up' takes nothing or X Y: missing a number"},
        {"drag 0 0 1 1\n", "line 1: 'drag' needs X1 Y1 X2 Y2 SECONDS: missing a number"},
    };
    // Messages are compared in full, so rewording one in the parser means changing it here too.
    // The 'jump' case has a valid first line, which shows that the number names the failing line.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}
