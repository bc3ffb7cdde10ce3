// Particle systems at fixed 1/60 s frames: how many particles appear and when they
// go, playing with children, start colours, shapes and repeatability with a seed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so no world carries over from one test to the
// next. Systems made in a loop inside one test do share a world, which is why those loops destroy
// or deactivate each system before going on.
class ParticleSystemTest : public ::testing::Test {
protected:
    // A stopped system that only does what each test turns on: no emission, long lives.
    ParticleSystem& System(const char* name = "Particles", Ref<Transform> parent = {}) {
        // An empty parent makes a root object; passing another system's transform builds the
        // hierarchy that Play and Stop walk.
        GameObject& go = world.CreateGameObject(name, parent);
        ParticleSystem& ps = go.AddComponent<ParticleSystem>();  // woken at once: it plays on awake
        // Stopping comes before the settings because the system already plays when AddComponent
        // returns. Without it, tests that emit by hand would find IsPlaying true.
        ps.Stop(false);
        // Ten seconds outlasts the longest run here, so a count changes through ageing only in
        // tests that set a shorter lifetime.
        ps.main.startLifetime = 10.0f;
        ps.emission.rateOverTime = 0.0f;
        return ps;
    }
    // This steps the whole world, so other active systems left in it advance too.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }

    World world;
};

// The expected count is rate * frames / 60 rounded down: 10/s for 59 frames is 9.83, so 9, and
// 30/s for 7 frames is 3.5, so 3. The fraction must carry over between frames, or 10/s, a sixth of
// a particle per frame, would never emit.
struct RateCase {
    float rate;
    int frames;
    int expected;
};

}  // namespace

TEST_F(ParticleSystemTest, RateOverTimeAtFixedFrames) {
    const RateCase cases[] = {{10.0f, 60, 10}, {10.0f, 59, 9}, {60.0f, 30, 30}, {30.0f, 7, 3}, {120.0f, 1, 2}};
    for (const RateCase& test : cases) {
        ParticleSystem& ps = System();
        ps.emission.rateOverTime = test.rate;
        ps.Play();
        Frames(test.frames);
        EXPECT_EQ(ps.ParticleCount(), test.expected) << test.rate << "/s for " << test.frames << " frames";
        Destroy(ps.gameObject());
    }
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesEveryLoop) {
    ParticleSystem& ps = System();
    ps.main.duration = 1.0f;
    // The second burst reads as time, count, cycles and interval: 3 particles at 0.5 s and 3 more
    // at 0.6 s. The first has a single cycle in each loop.
    ps.emission.bursts = {{0.0f, 5}, {0.5f, 3, 2, 0.1f}};
    ps.Play();
    // Checks fall a frame or so past each burst time, never on it, so rounding in the summed frame
    // times cannot decide the result. The clock here reads 1/60 s, then 31/60, 37/60 and 61/60 s.
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 5);
    Frames(30);  // 31/60 s: the first cycle of the second burst
    EXPECT_EQ(ps.ParticleCount(), 8);
    Frames(6);  // past 0.6 s: its second cycle
    EXPECT_EQ(ps.ParticleCount(), 11);
    Frames(24);  // into the second loop: the burst at 0 again
    EXPECT_EQ(ps.ParticleCount(), 16);
}

TEST_F(ParticleSystemTest, EmitAddsExactlyNUpToTheLimit) {
    ParticleSystem& ps = System();
    ps.main.maxParticles = 10;
    ps.Emit(4);
    EXPECT_EQ(ps.ParticleCount(), 4);
    EXPECT_FALSE(ps.IsPlaying());  // emitting by hand does not start the system
    ps.Emit(0);
    ps.Emit(-3);
    EXPECT_EQ(ps.ParticleCount(), 4);
    // Only 6 of the 100 fit, since 4 of the 10 places are taken; the rest are dropped without
    // disturbing the particles already there.
    ps.Emit(100);
    EXPECT_EQ(ps.ParticleCount(), 10);
    Frames(1);  // stopped systems still move their particles
    EXPECT_EQ(ps.ParticleCount(), 10);
    // IsAlive goes by living particles here, not by playing: the system was never started again
    // after System() stopped it.
    EXPECT_TRUE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& ps = System();
    ps.main.startLifetime = 0.5f;
    ps.Emit(3);
    // A life of 0.5 s is 30 frames. The checks sit at frames 29 and 31 because the summed age at
    // frame 30 could round to either side of the limit.
    Frames(29);
    EXPECT_EQ(ps.ParticleCount(), 3);
    Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieOutUnlessCleared) {
    for (bool clear : {false, true}) {
        ParticleSystem& ps = System();
        ps.main.startLifetime = 0.5f;
        ps.emission.rateOverTime = 60.0f;
        ps.Play();
        Frames(10);
        // At 60/s one particle appears per frame, so 10 frames give 10. The later checks build on
        // this count, so a wrong one ends the test here.
        ASSERT_EQ(ps.ParticleCount(), 10);
        ps.Stop(true, clear);
        EXPECT_FALSE(ps.IsPlaying());
        EXPECT_EQ(ps.ParticleCount(), clear ? 0 : 10);
        // At frame 20 the oldest particle has lived about 0.33 s of its 0.5 s, so an uncleared
        // system must still hold all 10; more would mean emission went on.
        Frames(10);
        EXPECT_EQ(ps.ParticleCount(), clear ? 0 : 10) << "no new particles after Stop";
        // By frame 50 even the youngest particle, born around frame 10, is some 40 frames old,
        // past its 30.
        Frames(30);
        EXPECT_EQ(ps.ParticleCount(), 0);
        Destroy(ps.gameObject());
    }
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterItsDurationAndLastParticle) {
    ParticleSystem& ps = System();
    ps.main.looping = false;
    ps.main.duration = 0.5f;
    ps.main.startLifetime = 0.25f;
    ps.emission.rateOverTime = 20.0f;
    ps.Play();
    // One particle appears every 3 frames until emission ends at frame 30, and each lives 15
    // frames. At frame 32 those born at frames 18, 21, 24, 27 and 30 remain, which makes 5. The
    // system counts as playing until they are gone, though it no longer emits.
    Frames(32);
    EXPECT_EQ(ps.ParticleCount(), 5);  // some emitted late are still alive
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsEmitting());
    // At frame 52 the last particle, born at frame 30, is 22 frames old and gone, so the system
    // stops by itself without a call to Stop.
    Frames(20);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, PlayWhileEmittingGoesOnButRestartsAFinishedBurst) {
    ParticleSystem& ps = System();
    ps.main.looping = false;
    ps.main.duration = 1.0f;
    ps.emission.bursts = {{0.0f, 4}};
    ps.Play();
    Frames(10);
    ps.Play();  // still within its duration: nothing restarts
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 4);
    EXPECT_NEAR(ps.PlaybackTime(), 11.0f / 60.0f, 1e-4f);
    // The clock is now at 71 frames, past the 1 s duration, while the first four particles live on
    // for 10 s. Play must therefore look at whether emission is over, not at whether particles
    // remain. The old 4 and the new 4 make 8.
    Frames(60);
    ps.Play();  // a tap after the burst is over bursts again
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenWhenAsked) {
    ParticleSystem& parent = System("Burst");
    ParticleSystem& child = System("Sparkles", parent.transform());
    ParticleSystem& grandchild = System("Glitter", child.transform());
    // False keeps the call to this one system; left out, the argument defaults to taking in the
    // children, grandchildren included.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_TRUE(grandchild.IsPlaying());
    child.Emit(3);
    parent.Stop(false);
    EXPECT_TRUE(child.IsPlaying());
    // The parent was already stopped by the call above, so stopping must not return early on a
    // stopped system: it still has to reach the playing children and clear them.
    parent.Stop(true, true);
    EXPECT_FALSE(grandchild.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndDeactivation) {
    // Built without System(), which would stop it. The count after 30 frames rests on the
    // component's default settings, so only "more than none" is asked.
    GameObject& go = world.CreateGameObject("Mist");
    ParticleSystem& ps = go.AddComponent<ParticleSystem>();  // plays on awake by default
    EXPECT_TRUE(ps.IsPlaying());
    Frames(30);
    EXPECT_GT(ps.ParticleCount(), 0);
    // Deactivating both stops the system and drops its particles at once, without a frame in
    // between; activating it again starts it as on awake.
    go.SetActive(false);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 0);
    go.SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, StartColorAppliesToNewParticlesOnly) {
    ParticleSystem& ps = System();
    ps.SetStartColor(Color::red);
    ps.Emit(2);
    ps.SetStartColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    ps.Emit(1);
    // The indices below rely on particles being kept in the order they were emitted: the two red
    // ones first, then the later colour.
    const auto& p = ps.Particles();
    EXPECT_EQ(p[0].startColor, Color::red);
    EXPECT_EQ(p[1].startColor, Color::red);
    EXPECT_EQ(p[2].startColor, Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(ps.ColorOf(p[2]), Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(ParticleSystemTest, ColourAndSizeOverLifetime) {
    ParticleSystem& ps = System();
    ps.main.startLifetime = 1.0f;
    ps.main.startSize = 2.0f;
    ps.SetStartColor(Color(1, 0.5f, 1, 1));
    ps.colorOverLifetime = {true, Gradient::FadeOut()};
    ps.sizeOverLifetime = {true, Curve::Linear({{0, 1}, {1, 0}})};
    ps.Emit(1);
    // 15 frames are a quarter of the 1 s life. The fade leaves alpha 0.75, multiplied into the
    // start colour, and the falling curve leaves 0.75 of the start size 2, which is 1.5.
    Frames(15);
    const Particle& p = ps.Particles()[0];
    EXPECT_EQ(ps.ColorOf(p), Color(1, 0.5f, 1, 0.75f));
    EXPECT_NEAR(ps.SizeOf(p), 1.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, RandomStartValuesStayInRange) {
    ParticleSystem& ps = System();
    ps.main.startLifetime = FloatRange(1.0f, 2.0f);
    ps.main.startSize = FloatRange(0.1f, 0.3f);
    const std::vector<Color> palette = {Color::red, Color::green, Color::blue};
    ps.main.startColor = StartColor::FromList(palette);
    ps.Emit(200);
    int seen[3] = {0, 0, 0};
    for (const Particle& p : ps.Particles()) {
        EXPECT_GE(p.lifetime, 1.0f);
        EXPECT_LE(p.lifetime, 2.0f);
        EXPECT_GE(p.startSize, 0.1f);
        EXPECT_LE(p.startSize, 0.3f);
        // A match adds 1. The palette colours differ, so a particle matches at most one, and a
        // total of 200 below means that none was blended from two entries.
        for (int i = 0; i < 3; ++i) seen[i] += p.startColor == palette[i];
    }
    EXPECT_EQ(seen[0] + seen[1] + seen[2], 200);
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto run = [this] {
        // The generator is shared by the whole program, so it is seeded before the system exists;
        // both runs then make their draws from the same state.
        Random::InitState(1234);
        ParticleSystem& ps = System();
        ps.main.startSpeed = FloatRange(1.0f, 3.0f);
        ps.main.gravityModifier = 0.5f;
        ps.shape.type = ParticleShape::Sphere;
        ps.emission.rateOverTime = 50.0f;
        ps.Play();
        Frames(20);
        // Positions are copied out because deactivating the object below clears its particles.
        std::vector<Vector3> positions;
        for (const Particle& p : ps.Particles()) positions.push_back(p.position);
        ps.gameObject().SetActive(false);  // draws nothing more during the second run
        return positions;
    };
    const std::vector<Vector3> first = run();
    const std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Two empty runs would match as well, so without this check a system that emits nothing would
    // pass.
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticles) {
    ParticleSystem& ps = System();
    ps.main.startSpeed = 1.0f;
    ps.shape.radius = 2.0f;
    ps.shape.angle = 30.0f;
    // With a start speed of 1 the velocity is a unit vector, and its z is the cosine of its angle
    // to the forward axis. Being within 30 degrees then means z of at least about 0.866.
    const float cosAngle = std::cos(30.0f * 3.14159265f / 180.0f);
    for (ParticleShape type : {ParticleShape::Cone, ParticleShape::Sphere, ParticleShape::Hemisphere,
                               ParticleShape::Box, ParticleShape::Edge}) {
        // Clearing keeps particles of the previous shape out of the checks and stops them from
        // using up the particle limit. No frame is run, so positions are the ones given at birth.
        ps.Clear();
        ps.shape.type = type;
        ps.Emit(300);
        for (const Particle& p : ps.Particles()) {
            const Vector3 dir = p.velocity;
            ASSERT_NEAR(dir.Magnitude(), 1.0f, 1e-4f);
            switch (type) {
                case ParticleShape::Cone:
                    // Cone particles start on a flat disc at z = 0 with the shape's radius; the
                    // angle limits only their direction.
                    ASSERT_NEAR(p.position.z, 0.0f, 1e-6f);
                    ASSERT_LE(Vector3(p.position.x, p.position.y, 0).Magnitude(), 2.0f + 1e-4f);
                    ASSERT_GE(dir.z, cosAngle - 1e-4f);
                    break;
                case ParticleShape::Sphere:
                case ParticleShape::Hemisphere:
                    ASSERT_LE(p.position.Magnitude(), 2.0f + 1e-4f);
                    // Direction must point straight out from the centre, so it is parallel to the
                    // start position.
                    ASSERT_NEAR(Vector3::Angle(p.position, dir), 0.0f, 0.1f);
                    if (type == ParticleShape::Hemisphere) {
                        ASSERT_GE(dir.z, 0.0f);
                    }
                    break;
                case ParticleShape::Box:
                    // The box is one unit wide around the centre and takes no notice of the radius
                    // of 2.
                    ASSERT_LE(std::fabs(p.position.x), 0.5f);
                    ASSERT_LE(std::fabs(p.position.z), 0.5f);
                    ASSERT_EQ(dir, Vector3::forward);
                    break;
                case ParticleShape::Edge:
                    // The edge is a line along x that reaches one radius to either side.
                    ASSERT_LE(std::fabs(p.position.x), 2.0f);
                    ASSERT_EQ(p.position.y, 0.0f);
                    ASSERT_EQ(dir, Vector3::forward);
                    break;
            }
        }
    }
    // The shape's own rotation turns the cone to point up.
    ps.Clear();
    // Assigning {} drops the radius, angle and type left by the loop. A zero angle then sends the
    // particle exactly along the cone's axis, so turning forward by -90 degrees about x must give
    // exactly up.
    ps.shape = {};
    ps.shape.type = ParticleShape::Cone;
    ps.shape.angle = 0.0f;
    ps.shape.rotation = {-90, 0, 0};
    ps.Emit(1);
    EXPECT_EQ(ps.Particles()[0].velocity, Vector3(0, 1, 0));
}

TEST_F(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleSystem& ps = System();
        // Zero speed and radius put the particle exactly on the emitter, so only the move from x =
        // 1 to x = 5 can tell the two spaces apart.
        ps.main.startSpeed = 0.0f;
        ps.main.simulationSpace = space;
        ps.shape.radius = 0.0f;
        ps.transform().SetPosition({1, 0, 0});
        ps.Emit(1);
        ps.transform().SetPosition({5, 0, 0});
        Frames(1);
        const Vector3 expected = space == SimulationSpace::Local ? Vector3(5, 0, 0) : Vector3(1, 0, 0);
        EXPECT_EQ(ps.WorldPosition(ps.Particles()[0]), expected);
        Destroy(ps.gameObject());
    }
}

TEST_F(ParticleSystemTest, GravityAndDampingShapeTheFlight) {
    ParticleSystem& ps = System();
    ps.main.startSpeed = 0.0f;
    ps.main.gravityModifier = 1.0f;
    ps.shape.radius = 0.0f;
    ps.Emit(1);
    // Simulate advances this system by half a second directly, without a world frame and although
    // it is stopped. Falling from rest gives -4.905.
    ps.Simulate(0.5f);
    EXPECT_NEAR(ps.Particles()[0].velocity.y, -9.81f * 0.5f, 1e-4f);

    ParticleSystem& damped = System();
    damped.main.startSpeed = 4.0f;
    damped.main.velocityDamping = 2.0f;
    damped.shape.angle = 0.0f;
    damped.shape.radius = 0.0f;
    damped.Emit(1);
    damped.Simulate(0.5f);
    // Damping is exponential: 4 * exp(-2 * 0.5) is about 1.47 whatever the step size. A linear cut
    // of 2 * 0.5 in one step would have left 0. The zero cone angle puts all the speed on z.
    EXPECT_NEAR(damped.Particles()[0].velocity.z, 4.0f * std::exp(-1.0f), 1e-4f);
}
