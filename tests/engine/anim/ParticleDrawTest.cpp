// What a particle system hands the renderer, the procedural sprites, and the presets
// content builds effects from.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/ParticlePresets.h"
#include "engine/anim/ParticleSprites.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

// Checks particle systems from three sides: the draw calls they collect, the generated sprite
// textures, and the presets built on both. The drawing tests stop a system first and add particles
// with Emit, so the count is known and no frame has to run; the preset tests advance the world in
// 1/60 s frames instead. The last test renders to a texture and reads pixels back, and is skipped
// where no off-screen device can be made.
constexpr float kFrame = 1.0f / 60.0f;

// Owns a world with a main camera looking along +Z from z = -10, so that depth order can be read
// directly from z.
class ParticleDrawTest : public ::testing::Test {
protected:
    ParticleDrawTest() {
        GameObject& eye = world.CreateGameObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
    }
    // Stopping at once keeps the system from emitting by itself; the particles in it are then
    // exactly those a test asks for.
    ParticleSystem& Stopped(const char* name) {
        ParticleSystem& ps = world.CreateGameObject(name).AddComponent<ParticleSystem>();
        ps.Stop(false);
        return ps;
    }
    // Starts from an empty list for each call, so the size of the result is the number of draws of
    // this one system.
    std::vector<DrawCall> Draws(const ParticleSystem& ps) {
        std::vector<DrawCall> calls;
        ps.CollectDraws(calls);
        return calls;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }

    World world;
    // Points at a component in the world above and is valid only as long as that world lives.
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(ParticleDrawTest, BatchHoldsFourCornersPerParticleFurthestFirst) {
    ParticleSystem& ps = Stopped("Ball");
    ps.shape.type = ParticleShape::Sphere;
    ps.shape.radius = 3.0f;
    ps.Emit(25);
    // A system with no particles must hand over no draw at all, rather than one with an empty
    // mesh.
    EXPECT_TRUE(Draws(Stopped("Empty")).empty());

    const std::vector<DrawCall> calls = Draws(ps);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].material, ps.sharedMaterial().get());
    EXPECT_EQ(calls[0].material->shader, ShaderKind::Particles);
    const Mesh& mesh = *calls[0].mesh;
    // 25 particles make 25 * 4 = 100 corners and 25 * 2 triangles * 3 = 150 indices, all in a
    // single draw.
    ASSERT_EQ(mesh.VertexCount(), 100);
    EXPECT_EQ(mesh.GetTriangles().size(), 150u);
    EXPECT_EQ(mesh.Uv2().size(), 100u);
    EXPECT_EQ(mesh.Colors().size(), 100u);
    // Seen from z = -10 along +Z, depth is z: it must never grow along the batch.
    for (int v = 4; v < mesh.VertexCount(); v += 4) EXPECT_GE(mesh.Vertices()[v - 4].z, mesh.Vertices()[v].z);
}

TEST_F(ParticleDrawTest, CornerOffsetsFollowSizeAndRotation) {
    ParticleSystem& ps = Stopped("Quad");
    // A side of 2 puts the unturned corners at -1 and 1, which keeps the expected offsets whole
    // numbers.
    ps.main.startSize = 2.0f;
    ps.main.startRotation = 90.0f;
    ps.Emit(1);
    const std::vector<DrawCall> calls = Draws(ps);
    ASSERT_EQ(calls.size(), 1u);
    // The second UV set carries each corner's offset from the particle's centre, with size and
    // rotation already applied.
    const auto& offsets = calls[0].mesh->Uv2();
    // The bottom-left corner (-1, -1) turned a quarter turn lands at (1, -1).
    EXPECT_EQ(offsets[0], Vector2(1, -1));
    EXPECT_EQ(offsets[2], Vector2(-1, 1));
    // Texture coordinates do not turn with the offsets: corner 2 still samples (1, 1), and that is
    // what makes the picture rotate with the quad.
    EXPECT_EQ(calls[0].mesh->Uv()[2], Vector2(1, 1));
}

TEST_F(ParticleDrawTest, ModelMatrixFollowsTheSimulationSpace) {
    ParticleSystem& ps = Stopped("Moved");
    ps.transform().SetPosition({3, 0, 0});
    ps.Emit(1);
    // In the default space particles are stored relative to the object, so the matrix has to add
    // the object's position.
    EXPECT_EQ(Draws(ps)[0].model.MultiplyPoint3x4(Vector3::zero), Vector3(3, 0, 0));
    ps.main.simulationSpace = SimulationSpace::World;
    // In world space the positions are already final; applying the object's position as well would
    // shift them twice.
    EXPECT_EQ(Draws(ps)[0].model.MultiplyPoint3x4(Vector3::zero), Vector3::zero);
}

TEST_F(ParticleDrawTest, BoundsEncloseTheParticles) {
    ParticleSystem& ps = Stopped("Spread");
    ps.transform().SetPosition({0, 5, 0});
    // With no particles yet, the box is still centred on the object, not on the world origin.
    EXPECT_EQ(ps.GetBounds().center, Vector3(0, 5, 0));
    ps.shape.type = ParticleShape::Sphere;
    ps.Emit(50);
    Bounds bounds = ps.GetBounds();
    bounds.Expand(1e-4f);  // the box's corners carry float rounding
    EXPECT_GT(bounds.extents.x, 0.5f);
    // First the centres, then points around them scaled by each particle's size. A square of side
    // 1 reaches about 0.707 from its centre to a corner, so 0.7 along an axis is nearly the
    // furthest a turned quad can get.
    for (const Particle& p : ps.Particles()) EXPECT_TRUE(bounds.Contains(ps.WorldPosition(p)));
    // The camera-facing quads too, whichever way they turn: a renderer out of the view
    // is not drawn, and a quad at the edge must not vanish with its centre.
    for (const Particle& p : ps.Particles())
        for (const Vector3& corner : {Vector3(0.7f, 0.7f, 0), Vector3(-0.7f, 0, 0.7f), Vector3(0, -0.7f, -0.7f)})
            EXPECT_TRUE(bounds.Contains(ps.WorldPosition(p) + corner * ps.SizeOf(p)));
}

TEST(ParticleSpritesTest, ShapesAreWhereTheirNamesSay) {
    // A pixel to read and whether it must lie inside the shape.
    struct Probe {
        int x, y;
        bool opaque;
    };
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"dot", ParticleSprites::SoftDot(64), {{32, 32, true}, {0, 0, false}, {63, 32, false}}},
        {"sparkle", ParticleSprites::Sparkle(64), {{32, 32, true}, {32, 52, true}, {11, 32, true}, {56, 56, false}}},
        {"heart", ParticleSprites::Heart(64), {{32, 28, true}, {20, 40, true}, {32, 58, false}, {2, 2, false}}},
        {"confetti", ParticleSprites::Confetti(32), {{16, 16, true}, {2, 16, true}, {16, 1, false}, {0, 0, false}}},
    };
    for (const Case& test : cases) {
        for (const Probe& probe : test.probes) {
            const Color32 pixel = test.texture->GetPixel32(probe.x, probe.y);
            // Colour is full even where the pixel is transparent: the shape lives in alpha alone,
            // so a tint shows unchanged and filtering at the edge mixes in no dark fringe.
            EXPECT_EQ(pixel.r, 255) << test.name;
            // The two limits leave a gap from 32 to 128 for soft edges, so the probes are placed
            // clearly inside or outside.
            if (probe.opaque)
                EXPECT_GT(pixel.a, 128) << test.name << " at " << probe.x << ", " << probe.y;
            else
                EXPECT_LT(pixel.a, 32) << test.name << " at " << probe.x << ", " << probe.y;
        }
    }
}

TEST(ParticleSpritesTest, EachShapeAndSizeIsDrawnOnceAndShared) {
    // These compare shared pointers, so equal means the very same texture object and not just the
    // same pixels. Shape and size both belong to the key, as the next two checks show.
    EXPECT_EQ(ParticleSprites::Sparkle(64), ParticleSprites::Sparkle(64));
    EXPECT_NE(ParticleSprites::Sparkle(64), ParticleSprites::Sparkle(32));
    EXPECT_NE(ParticleSprites::Sparkle(32), ParticleSprites::SoftDot(32));
    EXPECT_EQ(ParticleSprites::SoftDot(32)->Width(), 32);
}

TEST_F(ParticleDrawTest, SuccessBurstPlaysConfettiAndSparklesThenEnds) {
    GameObject& go = world.CreateGameObject("Win Burst");
    ParticleSystem& confetti = ParticlePresets::SuccessBurst(go);
    // The preset puts confetti on the given object and the sparkles on a child of it.
    ParticleSystem* sparkles = go.transform().Find("Sparkles")->gameObject().GetComponent<ParticleSystem>();
    ASSERT_NE(sparkles, nullptr);
    EXPECT_FALSE(confetti.IsPlaying());
    // Frames pass without a Play call to prove that the burst does not go off on its own.
    Frames(5);
    EXPECT_EQ(confetti.ParticleCount(), 0);
    // Playing the parent also starts the child, so one call sets off both.
    confetti.Play();
    Frames(1);
    EXPECT_EQ(confetti.ParticleCount(), 45);
    EXPECT_EQ(sparkles->ParticleCount(), 18);
    // Three seconds outlast both effects: each must have stopped emitting and lost its last
    // particle.
    Frames(3 * 60);
    EXPECT_FALSE(confetti.IsAlive());
    EXPECT_FALSE(sparkles->IsAlive());
}

TEST_F(ParticleDrawTest, SprayMistTakesThePaintColour) {
    GameObject& go = world.CreateGameObject("Spray");
    ParticleSystem& mist = ParticlePresets::SprayMist(go, Color(0.9f, 0.3f, 0.5f));
    mist.Play();
    Frames(10);
    ASSERT_GT(mist.ParticleCount(), 0);
    // The particle at the back of the list is read because new ones are expected there. After the
    // colour change, earlier particles may still be alive with the colour they were born with.
    EXPECT_EQ(mist.Particles().back().startColor, Color(0.9f, 0.3f, 0.5f));
    mist.SetStartColor(Color(0.2f, 0.6f, 0.9f));
    Frames(5);
    EXPECT_EQ(mist.Particles().back().startColor, Color(0.2f, 0.6f, 0.9f));
}

TEST_F(ParticleDrawTest, EmojiBurstOnlyOnEmitAndTwinklesOnAwake) {
    GameObject& badge = world.CreateGameObject("Require");
    ParticleSystem& happy = ParticlePresets::EmojiBurst(badge);
    ParticleSystem& twinkles = ParticlePresets::SparkleTwinkles(world.CreateGameObject("Shine"));
    // No Play call was made: this preset runs from creation, while the emoji burst next to it must
    // stay empty for half a second.
    EXPECT_TRUE(twinkles.IsPlaying());
    Frames(30);
    EXPECT_EQ(happy.ParticleCount(), 0);
    happy.Emit(32);
    // Emit adds its particles immediately, before any frame. The 90 frames that follow are 1.5 s,
    // by which time all 32 must have expired.
    EXPECT_EQ(happy.ParticleCount(), 32);
    Frames(90);
    EXPECT_EQ(happy.ParticleCount(), 0);
}

// A real picture where the machine has off-screen GL: a big additive dot brightens the
// middle of the frame and leaves the corners alone.
TEST_F(ParticleDrawTest, DrawnDotBrightensTheMiddleOfTheFrame) {
    std::unique_ptr<Device> device = CreateHeadlessDevice(32, 32);
    if (!device) GTEST_SKIP() << "no off-screen OpenGL on this machine";
    auto target = std::make_shared<RenderTexture>(32, 32);
    camera->targetTexture = target;
    camera->backgroundColor = Color::black;
    ParticleSystem& ps = Stopped("Glow");
    ps.main.startSize = 6.0f;
    // Radius 0 and speed 0 keep the single particle at the origin, straight ahead of the camera
    // and so in the middle of the picture.
    ps.shape.radius = 0.0f;
    ps.main.startSpeed = 0.0f;
    // Added to a black background, the dot shows its own brightness, and pixels it does not reach
    // stay black.
    ps.material()->blend = BlendMode::Additive;
    ps.Emit(1);
    // Rendered directly without a world frame, so the particle has not aged or moved since Emit.
    camera->Render();
    const auto picture = target->ReadPixels();
    ASSERT_EQ(picture.width, 32);
    EXPECT_GT(picture.At(16, 16).r, 200);
    EXPECT_LT(picture.At(1, 1).r, 10);
}
