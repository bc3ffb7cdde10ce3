// Named layers and the masks built from them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

using namespace engine;

namespace {
// Registered names live in state that belongs to Layers, not to the test object, so they would
// carry over from one test to the next. Resetting on both sides gives each test an empty user
// range and leaves none of its names behind.
class LayersTest : public ::testing::Test {
protected:
    void SetUp() override { Layers::ResetUserLayers(); }
    void TearDown() override { Layers::ResetUserLayers(); }
};
}  // namespace

TEST_F(LayersTest, BuiltInLayersHaveFixedIndices) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Box"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(5), "UI");
    // The highest bit of a 32-bit mask is 31, so 32 names no layer; the answer is an empty name.
    EXPECT_EQ(Layers::LayerToName(32), "");
}

TEST_F(LayersTest, RegisterNamesUserLayersOnceEach) {
    int box = Layers::Register("Box");
    int cover = Layers::Register("Cover");
    EXPECT_GE(box, Layers::FirstUserLayer);
    EXPECT_NE(box, cover);
    EXPECT_EQ(Layers::Register("Box"), box);
    EXPECT_EQ(Layers::Register("UI"), Layers::UI);
    EXPECT_EQ(Layers::NameToLayer("Cover"), cover);
    EXPECT_EQ(Layers::LayerToName(box), "Box");
}

TEST_F(LayersTest, RegisterFailsWithALineWhenFull) {
    logging::SetStderr(false);
    LogCapture log;
    // Counts on the empty range left by SetUp: slots are handed out in rising order, so the index
    // returned must equal the loop counter.
    for (int i = Layers::FirstUserLayer; i < Layers::Count; ++i)
        ASSERT_EQ(Layers::Register("Layer" + std::to_string(i)), i);
    EXPECT_EQ(Layers::Register("One Too Many"), -1);
    EXPECT_TRUE(log.Contains("One Too Many"));
    logging::SetStderr(true);
}

TEST_F(LayersTest, GetMaskCombinesNamedLayers) {
    int box = Layers::Register("Box");
    LayerMask mask = LayerMask::GetMask("Box", "UI");
    EXPECT_EQ(mask.value, (1u << box) | (1u << Layers::UI));
    EXPECT_TRUE(mask.Contains(box));
    EXPECT_FALSE(mask.Contains(Layers::Default));
    EXPECT_FALSE(LayerMask::DefaultRaycastLayers().Contains(Layers::IgnoreRaycast));
    EXPECT_TRUE(LayerMask::DefaultRaycastLayers().Contains(box));
}

TEST_F(LayersTest, UnknownNameAddsNothingAndIsLogged) {
    logging::SetStderr(false);
    LogCapture log;
    // NameToLayer answers -1 for an unknown name, which is no valid shift count, so the name must
    // be dropped before shifting. What remains is UI's bit alone, 1u << 5 = 32.
    EXPECT_EQ(LayerMask::GetMask("UI", "Nope").value, 1u << Layers::UI);
    EXPECT_TRUE(log.Contains("'Nope'"));
    logging::SetStderr(true);
}
