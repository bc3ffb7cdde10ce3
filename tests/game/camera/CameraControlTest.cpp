// The gameplay camera rig: preset moves and zooms at given times, which tween owns the
// callback, the late aim at the target, the authoring aid and the rig's own turn.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/camera/CameraControl.h"
#include "tests/game/uikit/WorldFixture.h"

namespace bindery::test {
namespace {

using engine::Vector3;

// Runs CameraControl on a small rig and compares the camera's pose and field of view with the
// easing formulas as frames pass. The rig stands at x = 10 with the camera as its child, so a
// local and a world position differ and a mix-up of the two shows. A preset starts two tweens, a
// move on the camera's transform and a zoom on the camera itself, and the calls counter tells
// which one reports the end. Other tests cover aiming at a target, recording a pose into a preset,
// turning the rig and the shared instance.
class CameraControlTest : public WorldFixture {
protected:
    CameraControlTest() {
        rig = &engine::CreateGameObject("Camera Rig").AddComponent<CameraControl>();
        rig->transform().SetPosition({10, 0, 0});
        camera = &engine::CreateGameObject("Main Camera", engine::Ref<engine::Transform>(&rig->transform()))
                      .AddComponent<engine::Camera>();
        camera->transform().SetLocalPosition({0, 4, -3});
        camera->fieldOfView = 60;
        rig->cam = camera;
    }

    // Sets only the fields that matter for moving and zooming; rot and isFollow keep their
    // defaults.
    static std::shared_ptr<CameraPreset> Preset(Vector3 pos, float fov, float duration, bool isLocal) {
        auto preset = std::make_shared<CameraPreset>();
        preset->pos = pos;
        preset->fov = fov;
        preset->duration = duration;
        preset->isLocal = isLocal;
        return preset;
    }

    CameraControl* rig;
    engine::Camera* camera;
    int calls = 0;
};

TEST_F(CameraControlTest, SetPresetMovesAndZoomsWithInOutQuadAndCallsBackOnceAtTheEnd) {
    struct Case {
        bool isLocal;
        Vector3 start;  // in the preset's own space
    };
    // Both cases begin at the same pose: local (0, 4, -3) under a rig at x = 10 is (10, 4, -3) in
    // the world.
    for (const Case& c : {Case{false, {10, 4, -3}}, Case{true, {0, 4, -3}}}) {
        SCOPED_TRACE(c.isLocal ? "local" : "world");
        // The first case leaves the camera at its end pose, so pose, zoom and counter are put back
        // before the second.
        camera->transform().SetLocalPosition({0, 4, -3});
        camera->fieldOfView = 60;
        calls = 0;
        const Vector3 end{2, 3, -1};
        rig->SetPreset(Preset(end, 40, 1.0f, c.isLocal), [this] { ++calls; });
        auto pose = [&] { return c.isLocal ? camera->transform().LocalPosition() : camera->transform().Position(); };

        // In-out quad gives 0.125, 0.5 and 0.875 at the three quarters, so the field of view
        // passes 57.5, 50 and 42.5 on its way from 60 to 40.
        for (float t : {0.25f, 0.5f, 0.75f}) {
            Seconds(0.25f);
            ExpectNear(pose(), c.start + (end - c.start) * InOutQuad(t), 1e-3f);
            EXPECT_NEAR(camera->fieldOfView, 60 + (40 - 60) * InOutQuad(t), 1e-3f);
            EXPECT_EQ(calls, 0);
        }
        Seconds(0.25f);
        ExpectNear(pose(), end, 1e-5f);
        EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
        EXPECT_EQ(calls, 1);
        // Another second after the end catches a callback that would fire again.
        Seconds(1.0f);
        EXPECT_EQ(calls, 1);
    }
}

// Each half stops one of the two tweens midway. A killed move never reaches its end, so its
// callback is dropped even though the zoom completes; a killed zoom leaves the callback alone.
TEST_F(CameraControlTest, TheCallbackBelongsToTheMoveNeverToTheZoom) {
    rig->SetPreset(Preset({0, 2, -2}, 30, 1.0f, false), [this] { ++calls; });
    Seconds(0.5f);
    engine::DOKill(camera->transform());  // the move stops; the zoom runs on
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
    EXPECT_EQ(calls, 0);

    rig->SetPreset(Preset({0, 2, -2}, 50, 1.0f, false), [this] { ++calls; });
    Seconds(0.5f);
    // The zoom is registered under the camera's instance id and the move under its transform,
    // which is why each can be killed separately.
    engine::Tweens::Kill(camera->InstanceId().Key());  // the zoom stops; the move still calls back
    Seconds(0.5f);
    EXPECT_EQ(calls, 1);
    ExpectNear(camera->transform().Position(), {0, 2, -2}, 1e-5f);
}

// Callers may wait for the callback to go on, so it must come even when there is nothing to move.
// It arrives a frame later and not inside SetPreset, as the zero count right after the call shows.
TEST_F(CameraControlTest, WithoutAPresetOrACameraTheCallbackStillRunsOnceOnTheNextFrame) {
    rig->SetPreset(nullptr, [this] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames();
    EXPECT_EQ(calls, 1);

    // With no camera assigned, all three calls must leave the old camera's pose and zoom
    // untouched; the count goes from 1 to 2 through SetPreset alone.
    rig->cam = {};
    rig->SetPreset(Preset({0, 2, -2}, 50, 1.0f, false), [this] { ++calls; });
    rig->Move({1, 1, 1}, 1.0f);  // no callback: nothing to call
    rig->ForceLocalMove({5, 5, 5});
    Frames(2);
    EXPECT_EQ(calls, 2);
    ExpectNear(camera->transform().LocalPosition(), {0, 4, -3});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

TEST_F(CameraControlTest, FollowAimsLateAtTheTargetUsingTheFramesFinalPosition) {
    auto& target = engine::CreateGameObject("Notebook").transform();
    target.SetPosition({0, 0, 1});
    rig->target = &target;
    rig->isFollow = true;
    rig->Move({-2, 3, -2}, 0.5f);
    // Checked after every frame while the camera is moving: an aim taken before the move's step
    // would lag behind by one frame of travel and fail.
    for (int i = 0; i < 32; ++i) {
        Frames();
        const Vector3 toTarget = Vector3::Normalize(target.Position() - camera->transform().Position());
        ExpectNear(camera->transform().Forward(), toTarget);
    }

    // Cleared (the win) or without a target, the camera keeps its rotation.
    const auto rotation = camera->transform().Rotation();
    rig->isFollow = false;
    target.SetPosition({5, 0, 5});
    Frames();
    EXPECT_EQ(camera->transform().Rotation(), rotation);
    rig->isFollow = true;
    // The target still exists during the next frame, so the reference rotation is taken after that
    // frame, and only the one following runs without a target.
    engine::Destroy(target.gameObject());  // gone at the end of this frame
    Frames();
    const auto lastAim = camera->transform().Rotation();
    Frames();
    EXPECT_EQ(camera->transform().Rotation(), lastAim);
}

// While isConfig is set, each frame copies the camera's pose into the preset. OnChangeValue goes
// the other way, applying the preset to the camera and ending the recording.
TEST_F(CameraControlTest, AuthoringRecordsThePoseAndOnChangeValueShowsThePreset) {
    auto preset = Preset({0, 0, 0}, 10, 1.0f, true);
    rig->configPreset = preset;
    rig->isConfig = true;
    camera->transform().SetLocalPosition({1, 2, 3});
    camera->fieldOfView = 45;
    Frames();
    ExpectNear(preset->pos, {1, 2, 3});
    EXPECT_FLOAT_EQ(preset->fov, 45);
    // The same camera is now recorded in world space: the rig's 10 plus the local 1 gives x = 11.
    preset->isLocal = false;
    Frames();
    ExpectNear(preset->pos, {11, 2, 3});

    // No frame may run between these edits and OnChangeValue, or the recording would overwrite
    // them.
    preset->pos = {4, 5, 6};
    preset->fov = 35;
    rig->OnChangeValue();
    EXPECT_FALSE(rig->isConfig);
    ExpectNear(camera->transform().Position(), {4, 5, 6});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35);
    Frames();
    ExpectNear(preset->pos, {4, 5, 6});  // no longer recording
}

TEST_F(CameraControlTest, RotateToTurnsTheRigTheShortWayWithTheDefaultEase) {
    rig->SetDuration(2.0f);
    rig->RotateTo(270);  // 90 degrees back, not 270 forward
    Seconds(1.0f);
    // Euler angles read from 0 to 360, so the backward turn counts down from 360. Halfway through,
    // out-quad is at 0.75: 360 - 67.5 = 292.5.
    EXPECT_NEAR(rig->transform().EulerAngles().y, 360 - 90 * OutQuad(0.5f), 1e-2f);
    ExpectNear(camera->transform().LocalPosition(), {0, 4, -3});
    Seconds(1.0f);
    EXPECT_NEAR(rig->transform().EulerAngles().y, 270, 1e-2f);
}

// Destroying the newest rig leaves no instance at all; the first rig is still alive but does not
// take its place again.
TEST_F(CameraControlTest, TheLastRigCreatedIsTheInstanceUntilItIsGone) {
    EXPECT_EQ(CameraControl::Instance(), rig);
    auto& second = engine::CreateGameObject("Second Rig").AddComponent<CameraControl>();
    EXPECT_EQ(CameraControl::Instance(), &second);
    engine::Destroy(second.gameObject());
    Frames();
    EXPECT_EQ(CameraControl::Instance(), nullptr);
}

}  // namespace
}  // namespace bindery::test
