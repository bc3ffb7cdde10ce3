// Instantiate: deep copy with handles inside the copy pointing at the copies.
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Refs hands the visitor each handle the component holds, which lets the copy's handles be
// redirected. A handle left out of it would not be offered for remapping. The plain fields value
// and awakeCount are not part of it.
struct Pointer : Behaviour<Pointer> {
    Ref<Transform> ownChild;
    Ref<GameObject> outside;
    std::vector<Ref<Pointer>> peers;
    int value = 0;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
    void Refs(RefVisitor& v) override { v(ownChild, outside, peers); }
};

class CloneTest : public ::testing::Test {
protected:
    World world;
};

}  // namespace

TEST_F(CloneTest, HandlesInsideTheCopyAreRemappedAndOutsideOnesStay) {
    auto& outside = world.CreateGameObject("Outside");
    auto& tmpl = world.CreateGameObject("Template");
    auto& child = world.CreateGameObject("Child", Ref<Transform>(tmpl.transform()));
    child.transform().SetLocalPosition({1, 2, 3});
    auto& p = tmpl.AddComponent<Pointer>();
    auto& childPointer = child.AddComponent<Pointer>();
    p.ownChild = Ref<Transform>(child.transform());
    p.outside = Ref<GameObject>(outside);
    // One peer sits on the child and the other is the component itself, so remapping is checked
    // through a vector, across objects of the hierarchy and for a handle to its own holder.
    p.peers = {Ref<Pointer>(childPointer), Ref<Pointer>(p)};
    p.value = 7;

    auto& holder = world.CreateGameObject("Holder");
    // The copy hangs under Holder, which is not part of the template, so its parent must be the
    // one passed in.
    auto& copy = Instantiate(tmpl, Ref<Transform>(holder.transform()));
    auto* cp = copy.GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_NE(cp, &p);
    EXPECT_EQ(copy.Name(), "Template(Clone)");
    EXPECT_EQ(cp->value, 7);
    ASSERT_EQ(copy.transform().ChildCount(), 1);
    Transform* copiedChild = copy.transform().GetChild(0).Get();
    EXPECT_NE(copiedChild, &child.transform());
    EXPECT_EQ(cp->ownChild.Get(), copiedChild);
    EXPECT_EQ(copiedChild->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(cp->outside.Get(), &outside);
    EXPECT_EQ(cp->peers[0].Get(), copiedChild->gameObject().GetComponent<Pointer>());
    EXPECT_EQ(cp->peers[1].Get(), cp);
    EXPECT_EQ(copy.transform().Parent().Get(), &holder.transform());
    // The template woke when its component was added, so its count of 1 is copied and the copy's
    // own Awake makes it 2.
    EXPECT_EQ(cp->awakeCount, p.awakeCount + 1);  // fields are copied, then the copy wakes once
    // The template is untouched.
    EXPECT_EQ(p.ownChild.Get(), &child.transform());
}

TEST_F(CloneTest, InactiveTemplateGivesInactiveCopyThatWakesWhenActivated) {
    auto& tmpl = world.CreateGameObject("Template");
    // Switched off before the component is added, so the template never wakes and the copy starts
    // from a count of 0.
    tmpl.SetActive(false);
    tmpl.AddComponent<Pointer>();
    auto& copy = Instantiate(tmpl);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.GetComponent<Pointer>()->awakeCount, 0);
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Pointer>()->awakeCount, 1);
}

TEST_F(CloneTest, ComponentTemplateReturnsTheMatchingCopy) {
    auto& tmpl = world.CreateGameObject("Template");
    tmpl.AddComponent<Pointer>().value = 1;
    // Two components of the same type on one object: a lookup by type alone would find the first
    // and return value 1, so the copy has to be matched to the very component passed in.
    auto& second = tmpl.AddComponent<Pointer>();
    second.value = 2;
    Pointer& copy = Instantiate(second);
    EXPECT_EQ(copy.value, 2);
    EXPECT_NE(&copy, &second);
}
