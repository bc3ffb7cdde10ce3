/*
 * Reads a parsed JSON object through dotted and indexed paths, and checks both the values and the
 * problems the reader collects on the way. A failed read does not stop the test: it gives a
 * fallback and adds a line, and the lines are compared at the end. Readers made with At report
 * into the same list as the reader they came from, under their full path.
 */
#include <gtest/gtest.h>

#include "engine/storage/JsonReader.h"

using namespace engine;
using nlohmann::json;

namespace {

// Shared by the first two tests, which only read it. Some values are wrong on purpose, such as a
// colour with r at 2 and a fov that is text, and do harm only when a test asks for them.
const json kLevel = json::parse(R"({
    "id": "level_1",
    "inner": 3,
    "isSpecial": true,
    "states": [
        {"type": "paint", "color": {"r": 1, "g": 0.5, "b": 0}},
        {"type": 4, "color": "#FF000080", "stencilPath": "Stencil/Star"},
        {"type": "Spray", "color": {"r": 2, "g": 0, "b": 0}}
    ],
    "camera": {"pos": [0, 1.5, -3], "rot": {"x": 10, "y": 0, "z": 0}, "fov": "wide"}
})");

TEST(JsonReaderTest, ReadsFieldsByPath) {
    JsonReader r(kLevel, "Levels/Level 1.json");
    EXPECT_EQ(r.String("id"), "level_1");
    EXPECT_EQ(r.Int("inner"), 3);
    EXPECT_TRUE(r.Bool("isSpecial"));
    EXPECT_FALSE(r.Bool("isLegend", false));
    EXPECT_EQ(r.Size("states"), 3);
    // The object has no "a", so alpha becomes 1.
    EXPECT_EQ(r.Color("states[0].color"), Color(1, 0.5f, 0, 1));
    // The last two of the eight hex digits are alpha: 80 is 128, giving 128 / 255.
    EXPECT_EQ(r.Color("states[1].color"), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(r.Float("states[0].color.g"), 0.5f);
    // A vector may be a list of three numbers, as here, or an object with x, y and z, as in the
    // next check.
    EXPECT_EQ(r.Vector3("camera.pos"), Vector3(0, 1.5f, -3));
    EXPECT_EQ(r.Vector3("camera.rot"), Vector3(10, 0, 0));
    EXPECT_EQ(r.At("states[1]").String("stencilPath"), "Stencil/Star");
    // The message is evaluated only when the check fails, and then there is a first problem to
    // show.
    EXPECT_TRUE(r.Ok()) << r.Problems()[0];
}

TEST(JsonReaderTest, EveryProblemNamesTheFileAndTheField) {
    JsonReader r(kLevel, "Levels/Level 1.json");
    EXPECT_EQ(r.Int("id"), 0);
    EXPECT_EQ(r.Int("levelIndex", 5), 5) << "a missing optional field is no problem";
    EXPECT_EQ(r.String("missing"), "");
    EXPECT_EQ(r.Float("camera.fov", 60.0f), 60.0f) << "a wrong kind gives the fallback";
    // One component out of range rejects the whole colour, so the fallback comes back rather than
    // a clamped value.
    EXPECT_EQ(r.Color("states[2].color", Color::white), Color::white);
    EXPECT_EQ(r.Int("states[0].type", 0), 0);
    // A value that is not a list has size 0, so a loop over it does not run, but the problem is
    // still recorded.
    EXPECT_EQ(r.Size("id"), 0);
    EXPECT_FALSE(r.Has("states[7]"));
    JsonReader state = r.At("states[7]");
    EXPECT_EQ(state.Float("speed"), 0.0f) << "a missing object is reported once, not per field";
    // The returned reader is dropped; the call is here for its "expected an object" line.
    r.At("id");
    JsonReader camera = r.At("camera");
    EXPECT_EQ(camera.Vector3("pos"), Vector3(0, 1.5f, -3));
    // The child reader is given just "pos"; the line names 'camera.pos' and appears in the list of
    // `r`.
    camera.Problem("pos", "expected a point inside the room");
    // The lines stand in the order of the calls. The same field may appear again: 'id' is listed
    // three times, as it was asked for as a number, a list and an object.
    EXPECT_EQ(r.Problems(), (std::vector<std::string>{
                                "Levels/Level 1.json: field 'id': expected a whole number",
                                "Levels/Level 1.json: field 'missing': missing",
                                "Levels/Level 1.json: field 'camera.fov': expected a number",
                                "Levels/Level 1.json: field 'states[2].color': expected a colour",
                                "Levels/Level 1.json: field 'states[0].type': expected a whole number",
                                "Levels/Level 1.json: field 'id': expected a list",
                                "Levels/Level 1.json: field 'states[7]': missing",
                                "Levels/Level 1.json: field 'id': expected an object",
                                "Levels/Level 1.json: field 'camera.pos': expected a point inside the room",
                            }));
}

TEST(JsonReaderTest, ColoursAndVectorsRejectNearMisses) {
    // Each bad entry misses by one thing, such as an absent "b", an unknown key "alpha", a
    // negative component, five hex digits, or a "w" where "z" belongs.
    const json values = json::parse(R"({
        "ok": [{"r": 0, "g": 0, "b": 0, "a": 0.5}, "#12ab34"],
        "bad": [{"r": 1, "g": 1}, {"r": 1, "g": 1, "b": 1, "alpha": 1}, {"r": -0.1, "g": 0, "b": 0}, "#12ab3", "red",
                [1, 0, 0, 1], 1],
        "okVectors": [[1, 2, 3], {"x": 1, "y": 2, "z": 3}],
        "badVectors": [[1, 2], [1, 2, "3"], {"x": 1, "y": 2}, {"x": 1, "y": 2, "w": 3}, "1,2,3"]
    })");
    JsonReader r(values, "values.json");
    for (int i = 0; i < r.Size("ok"); ++i) r.Color("ok[" + std::to_string(i) + "]");
    for (int i = 0; i < r.Size("okVectors"); ++i) r.Vector3("okVectors[" + std::to_string(i) + "]");
    EXPECT_TRUE(r.Ok());
    int bad = r.Size("bad"), badVectors = r.Size("badVectors");
    for (int i = 0; i < bad; ++i) r.Color("bad[" + std::to_string(i) + "]");
    for (int i = 0; i < badVectors; ++i) r.Vector3("badVectors[" + std::to_string(i) + "]");
    // One line per bad entry: 7 colours and 5 vectors make 12. An entry accepted by mistake or
    // reported twice would change the sum.
    EXPECT_EQ(r.Problems().size(), static_cast<std::size_t>(bad + badVectors));
}

}  // namespace
