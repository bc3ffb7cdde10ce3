#pragma once
// A world with an animated rig ("Rig" > "Sheet" > "Corner") and one-liners for the
// clips the animator tests play: a clip that slides an object along x.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine::test {

constexpr float kFrame = 1.0f / 60.0f;

// x goes from `from` to `to` over `seconds`, linearly.
inline std::shared_ptr<AnimationClip> SlideX(const char* name, float from, float to, float seconds = 1.0f,
                                             bool loop = false, const char* path = "") {
    auto clip = std::make_shared<AnimationClip>(name, seconds, loop);
    clip->Position(path, {{0.0f, {from, 0, 0}}, {seconds, {to, 0, 0}}}, Interpolation::Linear);
    return clip;
}

class AnimatorFixture : public ::testing::Test {
protected:
    AnimatorFixture()
        : rig(world.CreateGameObject("Rig")),
          sheet(world.CreateGameObject("Sheet", rig.transform())),
          corner(world.CreateGameObject("Corner", sheet.transform())) {}

    Animator& Attach(std::shared_ptr<AnimatorController> controller) {
        Animator& animator = rig.AddComponent<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    float X() const { return rig.transform().LocalPosition().x; }

    World world;
    GameObject& rig;
    GameObject& sheet;
    GameObject& corner;
};

}  // namespace engine::test
