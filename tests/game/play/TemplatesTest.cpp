// Object templates by resource path: built once, asleep, kept across scene loads until
// unloaded.
#include <gtest/gtest.h>

#include "PlayFixture.h"

using namespace bindery;
using namespace bindery::test;

namespace {

// Registers builders under resource paths and checks when Templates runs them: at the first load,
// and again once the built object is gone, whether with its world or through an unload. Each test
// counts builds in a local that its builder captures by reference. Wake-ups are counted in this
// behaviour's static, which outlives the objects, so the test that reads it sets it to zero first.
class Counter : public engine::Behaviour<Counter> {
public:
    static inline int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

using TemplateStore = PlayFixture;

}  // namespace

TEST_F(TemplateStore, ATemplateIsBuiltOnceAndNeverWakes) {
    int builds = 0;
    Counter::awakes = 0;
    Templates::Register("Stencil/Heart", [&](engine::GameObject& root) {
        ++builds;
        root.AddComponent<Counter>();
    });
    engine::Ref<engine::GameObject> first = Templates::Load("Stencil/Heart");
    world->LoadScene("Gameplay Test");
    Frames(2);
    engine::Ref<engine::GameObject> second = Templates::Load("Stencil/Heart");
    ASSERT_TRUE(second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Counter::awakes, 0);
    // The object takes the last segment of its path as its name.
    EXPECT_EQ(second->Name(), "Heart");

    engine::Instantiate(*second).SetActive(true);  // only copies run
    EXPECT_EQ(Counter::awakes, 1);
}

TEST_F(TemplateStore, AnUnknownPathIsOneLineAndNothing) {
    engine::logging::SetStderr(false);
    engine::LogCapture log;
    EXPECT_FALSE(Templates::Load("Stencil/Nowhere"));
    EXPECT_EQ(log.Count("Templates: nothing registered as 'Stencil/Nowhere'"), 1);
}

TEST_F(TemplateStore, ATemplateGoneWithItsWorldIsBuiltAgain) {
    int builds = 0;
    Templates::Register("Stencil/Heart", [&](engine::GameObject&) { ++builds; });
    Templates::Load("Stencil/Heart");
    // The old world is gone before the new one exists. The registration has to outlive it, since
    // nothing registers the builder again before the next load.
    world.reset();
    world = std::make_unique<engine::World>();
    world->RegisterScene("Gameplay Test", [](engine::Scene&) {});
    world->LoadScene("Gameplay Test");
    EXPECT_TRUE(Templates::Load("Stencil/Heart"));
    EXPECT_EQ(builds, 2);
}

TEST_F(TemplateStore, AnUnloadedTemplateIsFreedAndBuiltAgainOnTheNextLoad) {
    int builds = 0;
    Templates::Register("Stencil/Heart", [&](engine::GameObject&) { ++builds; });
    Templates::Register("Stencil/Star", [&](engine::GameObject&) { ++builds; });
    const engine::Ref<engine::GameObject> first = Templates::Load("Stencil/Heart");
    Templates::Unload();
    Frames(1);  // destroyed at the frame's end, like any object
    // A Ref reads false once its object is destroyed, so holding first does not keep the template
    // alive.
    EXPECT_FALSE(first) << "its pictures would stay for the rest of the run";
    const engine::Ref<engine::GameObject> second = Templates::Load("Stencil/Heart");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // Both builds are Heart's, one on each side of the unload. Star shares the counter and would
    // make it 3.
    EXPECT_EQ(builds, 2) << "an unbuilt one is not built by unloading";
    EXPECT_TRUE(Templates::Has("Stencil/Star"));
}
