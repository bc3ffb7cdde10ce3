// A person's play of the introductory level, as timed input: pick a colour on the
// palette (a wrong one first), spray the cover in strokes across it, tap Next once it
// shows, bind with the spring (punch once, hold to wind), decline the sparkle, take the win panel's continue (20 coins),
// and the hub opens. Coordinates are the 720 x 1280 window's, from its top-left corner.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "RunBindery.h"

using namespace e2e;

namespace {

// One stroke: press, glide there a little each frame, release.
void Stroke(std::ostream& out, int x0, int y0, int x1, int y1) {
    constexpr int steps = 18;
    out << "down " << x0 << ' ' << y0 << '\n';
    for (int i = 1; i <= steps; ++i)
        out << "move " << x0 + (x1 - x0) * i / steps << ' ' << y0 + (y1 - y0) * i / steps << "\nframes 1\n";
    out << "up " << x1 << ' ' << y1 << "\nframes 2\n";
}

std::string PaintTheIntro() {
    std::ostringstream script;
    script << "wait 3.4\n"                  // the notebook comes in and the palette shows
           << "tap 510 1166\nwait 0.4\n"    // the blue can
           << "tap 110 1166\nwait 0.4\n";   // the pink one the badge asks for
    // The paint lands just above the finger: rows across the cover (it spans about
    // y 320 to 1010 on the screen), from the far edge to the near one, the finger a
    // little below the row it paints.
    for (int row = 0; row < 16; ++row) {
        const int y = 370 + 44 * row;
        if (row % 2 == 0)
            Stroke(script, 30, y, 690, y + 8);
        else
            Stroke(script, 690, y, 30, y + 8);
    }
    script << "wait 0.5\ntap 360 1007\n"    // Next
           << "wait 1.0\ntap 217 1027\n"    // the spring of the end popup
           << "wait 1.6\ntap 360 640\n"     // the punch machine is in: punch, wherever the handle is
           << "wait 2.6\ndown 360 640\n"    // it has punched and left: hold to wind the spring
           << "wait 2.6\nup 360 640\n"      // past 80 %: let go, the sparkle offer opens
           << "wait 0.6\ntap 360 1133\n"    // No thanks
           << "wait 4.5\ntap 360 1152\n";   // the win panel's Continue, once the notebook has posed
    return script.str();
}

}  // namespace

TEST(PaintByHand, AScriptedPlayerPaintsTheIntroAndReachesTheHub) {
    auto data = FreshDir("by-hand");
    auto scriptPath = data.parent_path() / "by-hand.txt";
    std::ofstream(scriptPath) << PaintTheIntro();
    auto reportPath = data.parent_path() / "by-hand.json";
    auto run = RunBindery({"--headless", "--seconds", "39", "--script", scriptPath.string(), "--report",
                           reportPath.string(), "--seed", "5", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto report = ReadJson(reportPath);
    ASSERT_TRUE(report);

    EXPECT_EQ((*report)["scenes"], nlohmann::json({"Startup", "Gameplay Test", "Room"}));
    EXPECT_EQ((*report)["levelsWon"], nlohmann::json({"level_01"}));
    EXPECT_EQ((*report)["coins"], 20);
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "level_01_image_done.png")) << "the panel's photograph";
    float coverage = -1.0f;
    for (const std::string line : (*report)["log"])
        if (line.rfind("Color Count: ", 0) == 0) coverage = std::stof(line.substr(13));
    EXPECT_GT(coverage, 0.5f) << "the cover is painted in the colour asked for";
    bool stepDone = false;
    for (const auto& e : (*report)["analytics"]) stepDone |= e["event"] == "LevelComplete" && e["params"]["level"] == "1-1";
    EXPECT_TRUE(stepDone);
}
