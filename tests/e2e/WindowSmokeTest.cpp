// The real window under a virtual X server: it opens, draws the scenes and its
// screenshot shows them.
#include <gtest/gtest.h>

#include <set>

#include "RunBindery.h"
#include "engine/storage/Png.h"

using namespace e2e;

namespace {

// Distinct colours in a coarse grid of samples: a blank frame has one.
size_t DistinctColours(const engine::Bitmap& picture) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < picture.height; y += 16)
        for (int x = 0; x < picture.width; x += 16) {
            auto c = picture.At(x, y);
            seen.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
        }
    return seen.size();
}

}  // namespace

TEST(WindowSmoke, WindowUnderXvfbDrawsTheScene) {
    if (RunProgram("xvfb-run", {"--help"}).exitCode < 0) GTEST_SKIP() << "xvfb-run is not installed";
    auto data = FreshDir("window");
    auto shot = data.parent_path() / "window.png";
    auto run = RunProgram("xvfb-run", {"-a", "-s", "-screen 0 1280x1400x24 -noreset", BinderyExe(), "--frames", "20",
                                       "--screenshot", shot.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("headless"), std::string::npos) << run.output;  // it really had a window
    auto picture = engine::LoadPng(shot);
    ASSERT_TRUE(picture) << run.output;
    EXPECT_GT(picture->width, 0);
    EXPECT_GT(DistinctColours(*picture), 3u);
}

TEST(WindowSmoke, HeadlessRunRendersOffScreen) {
    auto data = FreshDir("headless");
    auto shot = data.parent_path() / "headless.png";
    auto run = RunBindery({"--headless", "--frames", "5", "--screenshot", shot.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto picture = engine::LoadPng(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 720);
    EXPECT_EQ(picture->height, 1280);
    EXPECT_GT(DistinctColours(*picture), 3u);
}
