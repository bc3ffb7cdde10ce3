// Camera presets as data assets: the fields read, the defaults, one line per problem
// naming file and field, and the shipped presets passing the check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "game/core/camera/CameraPreset.h"

namespace bindery::test {
namespace {

// Writes small JSON presets to a temporary folder and checks what CameraPresets makes of them. The
// fixture points the engine's resource root at that folder and empties the preset cache before and
// after each test, because loaded presets, and failed ones too, are remembered by path. Tests
// write files first, then call Load for one preset or Validate for the whole folder, and compare
// the fields or the problem lines. The last test turns to the presets shipped with the game.
class CameraPresetTest : public ::testing::Test {
protected:
    CameraPresetTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder carries the test's name, so tests of this fixture don't share files. Removing
        // it first clears what an interrupted run may have left behind.
        root = std::filesystem::path(::testing::TempDir()) / "bindery-presets" / info->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
        CameraPresets::Clear();
        // The bad presets below log problems on purpose; muting stderr keeps them out of the test
        // output.
        engine::logging::SetStderr(false);
    }
    // The resource root, the cache and the stderr setting outlive the fixture, so they are put
    // back here for whichever test runs next in the process.
    ~CameraPresetTest() override {
        engine::logging::SetStderr(true);
        CameraPresets::Clear();
        engine::Resources::SetRoot({});
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& json) const {
        auto file = root / "Camera Presets" / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the test loads it.
        std::ofstream(file) << json;
    }

    std::filesystem::path root;
};

// Paint gives each field and Entry only fov, pos and duration, so Entry shows the defaults: world
// space, following, no rotation. Vectors are accepted both as an array (pos) and as an object with
// x, y and z (rot).
TEST_F(CameraPresetTest, ReadsEveryFieldAndDefaultsTheOptionalOnes) {
    Write("Paint", R"({"fov": 48, "pos": [0, 3.1, -1.4], "duration": 0.8, "isLocal": true, "rot": {"x": 60, "y": 0, "z": 0},
                       "isFollow": false})");
    Write("Entry", R"({"fov": 50, "pos": [0, 4, -3], "duration": 1})");
    auto paint = CameraPresets::Load("Camera Presets/Paint");
    ASSERT_NE(paint, nullptr);
    EXPECT_FLOAT_EQ(paint->fov, 48);
    EXPECT_EQ(paint->pos, engine::Vector3(0, 3.1f, -1.4f));
    EXPECT_FLOAT_EQ(paint->duration, 0.8f);
    EXPECT_TRUE(paint->isLocal);
    EXPECT_EQ(paint->rot, engine::Vector3(60, 0, 0));
    EXPECT_FALSE(paint->isFollow);

    auto entry = CameraPresets::Load("Camera Presets/Entry");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isLocal);
    EXPECT_TRUE(entry->isFollow);
    EXPECT_EQ(entry->rot, engine::Vector3::zero);
    // Shared: what the authoring aid writes into it is what the next reader sees.
    EXPECT_EQ(CameraPresets::Load("Camera Presets/Entry"), entry);
}

// Each file has a single problem, so exactly one line is expected. For example, Misspelt holds all
// the required fields and fails only through the extra one, and 180 fails because the upper limit
// is itself excluded.
TEST_F(CameraPresetTest, ABadPresetIsNothingWithOneLinePerProblemLoggedOnce) {
    struct Case {
        const char* name;
        const char* json;
        const char* line;
    };
    const Case cases[] = {
        {"Misspelt", R"({"fov": 50, "pos": [0, 1, 0], "duration": 1, "fieldOfView": 40})",
         "Camera Presets/Misspelt.json: field 'fieldOfView': unknown field"},
        {"NoPos", R"({"fov": 50, "duration": 1})", "Camera Presets/NoPos.json: field 'pos'"},
        {"WideFov", R"({"fov": 180, "pos": [0, 1, 0], "duration": 1})",
         "Camera Presets/WideFov.json: field 'fov': expected degrees between 0 and 180"},
        {"Backwards", R"({"fov": 50, "pos": [0, 1, 0], "duration": -1})",
         "Camera Presets/Backwards.json: field 'duration': expected seconds, not negative"},
        {"List", R"([1, 2, 3])", "Camera Presets/List.json: expected an object of fields at the top"},
        {"Broken", R"({"fov": 50,)", "Camera Presets/Broken.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.json);
        engine::LogCapture log;
        const std::string path = std::string("Camera Presets/") + c.name;
        EXPECT_EQ(CameraPresets::Load(path), nullptr);
        // The second Load must return nothing again without another line, so a failure is
        // remembered like a loaded preset.
        EXPECT_EQ(CameraPresets::Load(path), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        // Looks for a part of the line, so text before or after it, such as a parser's own
        // message, does not matter.
        EXPECT_NE(log.Lines()[0].find(c.line), std::string::npos) << log.Lines()[0];
    }
    engine::LogCapture log;
    EXPECT_EQ(CameraPresets::Load("Camera Presets/Missing"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Bad has two faults, a zero fov and a pos of two numbers, and both are reported instead of only
// the first. The pos line comes before the fov line although the file gives fov first.
TEST_F(CameraPresetTest, ValidateReportsEveryBadPresetOfTheFolder) {
    Write("Good", R"({"fov": 50, "pos": [0, 1, 0], "duration": 1})");
    Write("Bad", R"({"fov": 0, "pos": [0, 1], "duration": 1})");
    const auto problems = CameraPresets::Validate();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("Camera Presets/Bad.json: field 'pos'"), std::string::npos);
    EXPECT_NE(problems[1].find("Camera Presets/Bad.json: field 'fov'"), std::string::npos);
}

TEST_F(CameraPresetTest, TheShippedPresetsPassTheCheck) {
    const char* source = std::getenv("BINDERY_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "BINDERY_SOURCE_DIR is set by ctest";
    // Replaces the fixture's temporary root for loading only. The member root is unchanged, so the
    // clean-up still deletes the temporary folder and not the source tree.
    engine::Resources::SetRoot(std::filesystem::path(source) / "content" / "assets");
    EXPECT_TRUE(CameraPresets::Validate().empty());
    // Validate is given no names, so an empty result does not show that a certain preset exists;
    // these are therefore loaded one by one.
    for (const char* name : {"Entry", "Paint", "Sticker", "Stencil", "Success", "Cut Paper", "Zoom To Paper", "Room"})
        EXPECT_NE(CameraPresets::Load(std::string("Camera Presets/") + name), nullptr) << name;
}

}  // namespace
}  // namespace bindery::test
