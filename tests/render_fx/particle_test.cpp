// The CPU particle system: how many particles rate and bursts make over time, stopping and
// clearing, children, lifetimes, gravity, simulation space, time options, determinism, shapes and
// loading from data.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ObjectReader.h"
#include "engine/render/fx/ParticleSystemRenderer.h"
#include "tests/render_fx/FxFixture.h"

using namespace engine;
using namespace fxtest;

namespace {

// Common base of the plain and the parameterised particle fixtures.
class ParticleTest : public FxTest {};

// ---- counts over time ----

struct CountCase {
    const char* what;
    float rate;
    // Each burst is a time within the cycle and a count, or a time with a minimum and a maximum
    // count.
    std::vector<ParticleBurst> bursts;
    float duration;
    bool loop;
    // Simulated time, which may span several cycles of `duration`.
    float seconds;
    int expected;
};

std::ostream& operator<<(std::ostream& os, const CountCase& c) { return os << c.what; }

// ParticleTest already brings in ::testing::Test, so only the parameter interface is mixed in;
// TestWithParam would add a second Test base.
class ParticleCountTest : public ParticleTest, public ::testing::WithParamInterface<CountCase> {};

// particleCount counts live particles, so it equals the number emitted only while none has died.
// The 3 s row therefore depends on MakeSystem giving a lifetime longer than that. Everything is
// set before Play so that bursts at time 0 are in place when the cycle starts.
TEST_P(ParticleCountTest, EmitsTheExpectedNumber) {
    const CountCase& c = GetParam();
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = c.rate;
    ps->emission.SetBursts(c.bursts);
    ps->main.duration = c.duration;
    ps->main.loop = c.loop;
    ps->Play();
    Run(c.seconds);
    EXPECT_EQ(ps->particleCount(), c.expected);
}

// Some rows worked out: a 0.5 s cycle without looping at rate 8 makes 4 particles however long it
// runs on. Bursts of 5 and 3 in a looping 1 s cycle make 8, and by 1.25 s the first has fired
// again, for 13. Rate 8 for 0.5 s plus a burst of 5 makes 9.
INSTANTIATE_TEST_SUITE_P(
    Table, ParticleCountTest,
    ::testing::Values(CountCase{"rate 8 for 1 s", 8, {}, 100, true, 1.0f, 8},
                      CountCase{"rate 32 for 0.25 s", 32, {}, 100, true, 0.25f, 8},
                      CountCase{"rate keeps its fraction across cycles", 8, {}, 0.25f, true, 1.0f, 8},
                      CountCase{"non-looping rate stops at the end of the cycle", 8, {}, 0.5f, false, 2.0f, 4},
                      CountCase{"burst at the start", 0, {{0.0f, 5}}, 1, false, 0.25f, 5},
                      CountCase{"later burst not yet due", 0, {{0.0f, 5}, {0.5f, 3}}, 1, false, 0.25f, 5},
                      CountCase{"later burst fired", 0, {{0.0f, 5}, {0.5f, 3}}, 1, false, 0.75f, 8},
                      CountCase{"bursts fire again each cycle", 0, {{0.0f, 5}, {0.5f, 3}}, 1, true, 1.25f, 13},
                      CountCase{"non-looping bursts fire once", 0, {{0.0f, 5}}, 1, false, 3.0f, 5},
                      CountCase{"rate and burst together", 8, {{0.0f, 5}}, 100, true, 0.5f, 9}),
    [](const auto& info) { return std::to_string(info.index); });

// A single 0.75 s step must cover all the emission inside it: 8 * 0.75 = 6 from the rate, and both
// bursts, 5 + 3 = 8, though the second is due in the middle of the step.
TEST_F(ParticleTest, OneLargeStepEmitsWhatSmallStepsWould) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 8.0f;
    ps->emission.SetBursts({{0.0f, 5}, {0.5f, 3}});
    ps->main.duration = 1.0f;
    ps->Play();
    engine.Step(0.75f);
    EXPECT_EQ(ps->particleCount(), 6 + 8);
}

// The count is random, so the test repeats with a fresh system each time. Both ends of the range
// are allowed, and one frame is enough for a burst at time 0.
TEST_F(ParticleTest, RandomBurstCountsStayWithinTheirRange) {
    for (int run = 0; run < 20; ++run) {
        ParticleSystem* ps = MakeSystem();
        ps->emission.SetBursts({{0.0f, 12, 16}});
        ps->main.loop = false;
        ps->Play();
        Run(kDt);
        EXPECT_GE(ps->particleCount(), 12);
        EXPECT_LE(ps->particleCount(), 16);
    }
}

// The rate asks for about 1000 particles in the second, far above the cap of 20.
TEST_F(ParticleTest, MaxParticlesCapsTheCount) {
    ParticleSystem* ps = MakeSystem();
    ps->main.maxParticles = 20;
    ps->emission.rateOverTime = 1000.0f;
    ps->Play();
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleTest, EmissionSwitchedOffMakesNothingButEmitStillDoes) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 8.0f;
    ps->emission.SetBursts({{0.0f, 5}});
    // The switch silences both rate and bursts. Emit goes round it and takes effect at once,
    // without a frame in between.
    ps->emission.enabled = false;
    ps->Play();
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
}

// ---- play state ----

TEST_F(ParticleTest, StopEmittingLetsLiveParticlesFinish) {
    ParticleSystem* ps = MakeSystem();
    // Lifetime 1 s at rate 8: after 0.5 s there are 4 particles, all of them younger than 0.5 s.
    ps->main.startLifetime = 1.0f;
    ps->emission.rateOverTime = 8.0f;
    ps->Play();
    Run(0.5f);
    const int alive = ps->particleCount();
    ASSERT_EQ(alive, 4);
    ps->Stop();
    // Stopping ends playing and emitting straight away, while IsAlive stays true as long as
    // particles remain.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    // At 0.75 s in total no particle can have reached its 1 s lifetime, so the count must hold
    // exactly.
    Run(0.25f);
    EXPECT_EQ(ps->particleCount(), alive) << "none emitted, none dead yet";
    // The last particle was born by 0.5 s and is dead by 1.5 s; this run ends at 1.75 s.
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

// The count is checked with no frame after Stop, so the clearing has to happen inside the call.
TEST_F(ParticleTest, StopAndClearRemovesLiveParticlesAtOnce) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 8.0f;
    ps->Play();
    Run(0.5f);
    ASSERT_GT(ps->particleCount(), 0);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

// Play must take the clock back from 0.5 s to 0; otherwise the burst at time 0 would already lie
// behind it. Clearing first makes the result 4 and not 8.
TEST_F(ParticleTest, PlayAfterStopStartsTheCycleAgain) {
    ParticleSystem* ps = MakeSystem();
    ps->main.duration = 1.0f;
    ps->main.loop = false;
    ps->emission.SetBursts({{0.0f, 4}});
    ps->Play();
    Run(0.5f);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    Run(kDt);
    EXPECT_EQ(ps->particleCount(), 4) << "the start burst fires again";
}

// A restart would fire the burst again, giving 8 particles, and leave the clock at 0.5 s. The
// expected time of 1.0 also needs a cycle that does not wrap within that second.
TEST_F(ParticleTest, PlayWhilePlayingDoesNotRestart) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.SetBursts({{0.0f, 4}});
    ps->Play();
    Run(0.5f);
    ps->Play();
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_NEAR(ps->time(), 1.0f, 1e-4f);
}

// Emission ends with the cycle at 0.5 s, but the system goes on playing until its particles, born
// at time 0 with a 1 s lifetime, die at 1.0 s. It then reports itself stopped without a call to
// Stop.
TEST_F(ParticleTest, NonLoopingSystemStopsItselfOnceItsParticlesHaveDied) {
    ParticleSystem* ps = MakeSystem();
    ps->main.duration = 0.5f;
    ps->main.loop = false;
    ps->main.startLifetime = 1.0f;
    ps->emission.SetBursts({{0.0f, 3}});
    ps->Play();
    Run(0.5f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting()) << "the cycle is over";
    EXPECT_EQ(ps->particleCount(), 3);
    Run(0.5f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, PauseFreezesParticlesAndPlayResumes) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startSpeed = 1.0f;
    ps->main.startLifetime = 1.0f;
    ps->emission.SetBursts({{0.0f, 1}});
    ps->Play();
    Run(0.25f);
    ps->Pause();
    // A copy, so that it keeps the state at the pause while the live particle moves on. at()
    // throws if the burst made nothing.
    const Particle before = ps->particles().at(0);
    // Twice the particle's lifetime, so it would be dead if it aged during the pause.
    Run(2.0f);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_EQ(ps->particles()[0].position, before.position);
    EXPECT_TRUE(ps->isPaused());
    ps->Play();
    Run(0.25f);
    EXPECT_NEAR(ps->particles()[0].age, before.age + 0.25f, 1e-4f);
}

// On an inactive object the new component does not start playing, which leaves time to set the
// rate before activation starts it. With the rate in place from the start, 1 s gives the full 8
// particles.
TEST_F(ParticleTest, PlayOnAwakeStartsWhenTheObjectIsActivated) {
    GameObject* go = GameObject::Create("Sparks");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 8.0f;
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 8);
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0) << "deactivation clears";
    EXPECT_FALSE(ps->isPlaying());
}

// Adding the system also adds a renderer, which callers can fetch and adjust at once. There must
// be exactly one, or the particles would be drawn twice.
TEST_F(ParticleTest, AddingASystemInCodeAddsItsRenderer) {
    GameObject* go = GameObject::Create("FishWaterSplash");
    go->AddComponent<ParticleSystem>();
    auto* renderer = go->GetComponent<ParticleSystemRenderer>();
    ASSERT_NE(renderer, nullptr);
    renderer->sortingOrder = 10;
    EXPECT_EQ(go->GetComponents<ParticleSystemRenderer>().size(), 1u);
}

// ---- children ----

class ParticleChildrenTest : public ParticleTest {
protected:
    // Builds a chain three deep, so the tests can tell a call that goes through the whole tree
    // from one that stops at direct children. All three emit at the same rate.
    void SetUp() override {
        ParticleTest::SetUp();
        parent = MakeSystem("Parent");
        child = MakeSystem("Child", Vector3(0.0f), parent->transform());
        grandchild = MakeSystem("Grandchild", Vector3(0.0f), child->transform());
        for (ParticleSystem* ps : {parent, child, grandchild}) ps->emission.rateOverTime = 8.0f;
    }
    ParticleSystem *parent = nullptr, *child = nullptr, *grandchild = nullptr;
};

// Play takes the children along by default. The grandchild's 8 * 0.5 = 4 particles show that it is
// emitting and not merely marked as playing.
TEST_F(ParticleChildrenTest, PlayWithChildrenPlaysTheWholeTree) {
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    Run(0.5f);
    EXPECT_EQ(grandchild->particleCount(), 4);
}

TEST_F(ParticleChildrenTest, PlayWithoutChildrenPlaysOnlyTheParent) {
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

// The parent's Stop must both stop and clear the two systems below it; the name in the message
// tells which one failed.
TEST_F(ParticleChildrenTest, StopWithChildrenStopsAndClearsTheWholeTree) {
    parent->Play();
    Run(0.5f);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    for (ParticleSystem* ps : {parent, child, grandchild}) {
        EXPECT_FALSE(ps->isPlaying()) << ps->name();
        EXPECT_EQ(ps->particleCount(), 0) << ps->name();
    }
}

// No frame runs, so the parent has no particles of its own. IsAlive(true) holds only because it
// also asks the children.
TEST_F(ParticleChildrenTest, StopWithoutChildrenLeavesThemPlaying) {
    parent->Play();
    parent->Stop(false);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(parent->IsAlive(true));
}

// Deactivating the child also makes the grandchild inactive in the hierarchy, though its own flag
// is untouched. Play must skip both.
TEST_F(ParticleChildrenTest, InactiveChildIsNotPlayed) {
    child->gameObject()->SetActive(false);
    parent->Play();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(grandchild->isPlaying());
}

// ---- lifetime, motion and space ----

TEST_F(ParticleTest, ParticlesLiveBetweenTheLifetimeBounds) {
    ParticleSystem* ps = MakeSystem();
    // Two values make a range from which each particle draws its own lifetime.
    ps->main.startLifetime = {0.5f, 1.0f};
    ps->emission.rateOverTime = 64.0f;
    ps->Play();
    int seen = 0;
    // 128 frames are 2 s, twice the longest lifetime, so the checks also cover frames in which
    // particles die.
    for (int frame = 0; frame < 128; ++frame) {
        Run(kDt);
        for (const Particle& p : ps->particles()) {
            EXPECT_GE(p.lifetime, 0.5f);
            EXPECT_LE(p.lifetime, 1.0f);
            // Strictly less: a particle that reaches its lifetime is removed in that same step and
            // does not appear in the list.
            EXPECT_LT(p.age, p.lifetime);
            // Counts the particles inspected, since the checks above would pass unnoticed on an
            // empty list.
            ++seen;
        }
    }
    ASSERT_GT(seen, 0);
    ps->Stop();
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 0) << "no particle outlives the upper bound";
}

// Pairs a gravity multiplier with the height it should lead to; a negative multiplier makes
// particles rise.
struct GravityCase {
    float modifier;
    float expectedY;  // after 0.5 s from rest
};

class ParticleGravityTest : public ParticleTest, public ::testing::WithParamInterface<GravityCase> {};

// The exact fall for modifier 1 is 0.5 * 9.81 * 0.25 = 1.226. Stepping at 1/64 s is off by about
// 9.81 * 0.5 / 64 / 2 = 0.038, inside the 0.05 allowed, and the error grows with the modifier. The
// extra 1e-6 keeps the tolerance above zero for modifier 0.
TEST_P(ParticleGravityTest, GravityModifierScalesTheFall) {
    ParticleSystem* ps = MakeSystem();
    ps->main.gravityModifier = GetParam().modifier;
    ps->Play();
    ps->Emit(1);
    Run(0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    // Stepped integration lands within a frame's worth of the exact -g t^2 / 2.
    EXPECT_NEAR(ps->particles()[0].position.y, GetParam().expectedY, 0.05f * std::fabs(GetParam().modifier) + 1e-6f);
    EXPECT_FLOAT_EQ(ps->particles()[0].position.x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, ParticleGravityTest,
                         ::testing::Values(GravityCase{0.0f, 0.0f}, GravityCase{1.0f, -0.5f * 9.81f * 0.25f},
                                           GravityCase{2.0f, -9.81f * 0.25f}, GravityCase{-1.0f, 0.5f * 9.81f * 0.25f}));

// Positions are stored in the turned local space, so the test converts them back to world space.
// Gravity applied along local -y would carry the particle about 1.2 along world +x instead of
// down.
TEST_F(ParticleTest, LocalGravityStillPullsTowardTheWorldsDown) {
    ParticleSystem* ps = MakeSystem();
    ps->transform()->SetLocalEulerAngles({0, 0, 90});  // local -y points at world +x
    ps->main.gravityModifier = 1.0f;
    ps->Play();
    ps->Emit(1);
    Run(0.5f);
    const Vector3 world = ps->transform()->TransformPoint(ps->particles().at(0).position);
    EXPECT_LT(world.y, -1.0f);
    EXPECT_NEAR(world.x, 0.0f, 1e-3f);
}

struct SpaceCase {
    ParticleSimulationSpace space;
    float expectedWorldX;  // of a still particle after its emitter moved from x 0 to x 5
};

class ParticleSpaceTest : public ParticleTest, public ::testing::WithParamInterface<SpaceCase> {};

// The particle has no speed, so any change in its world position comes from the emitter. In local
// space its stored position stays at 0 and the transform takes it to 5; in world space the stored
// position itself stays at 0.
TEST_P(ParticleSpaceTest, MovingTheEmitterMovesOnlyLocalParticles) {
    ParticleSystem* ps = MakeSystem();
    ps->main.simulationSpace = GetParam().space;
    ps->Play();
    ps->Emit(1);
    Run(0.25f);
    ps->transform()->SetPosition({5, 0, 0});
    Run(0.25f);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    // Particle positions are kept in the simulation space, so only the local case goes through the
    // transform.
    const Vector3 world = GetParam().space == ParticleSimulationSpace::World ? p.position
                                                                            : ps->transform()->TransformPoint(p.position);
    EXPECT_NEAR(world.x, GetParam().expectedWorldX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, ParticleSpaceTest,
                         ::testing::Values(SpaceCase{ParticleSimulationSpace::Local, 5.0f},
                                           SpaceCase{ParticleSimulationSpace::World, 0.0f}));

// The holder at (2, 3) plus the local offset (1, 0) gives (3, 3). Reading right after Emit,
// without a frame, checks the start position alone; using just the local position would give (1,
// 0).
TEST_F(ParticleTest, WorldParticlesStartAtTheEmittersWorldPosition) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({2, 3, 0});
    ParticleSystem* ps = MakeSystem("Child", Vector3(0.0f), holder->transform());
    ps->transform()->SetLocalPosition({1, 0, 0});
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    ps->Play();
    ps->Emit(1);
    EXPECT_NEAR(ps->particles().at(0).position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(ps->particles().at(0).position.y, 3.0f, 1e-5f);
}

// The cone opens along local +z, and -90 degrees about x turns that to world +y. World space lets
// the test read positions and directions without converting them, and the base disc then lies in
// the xz plane.
TEST_F(ParticleTest, ConeTurnedUpEmitsUpwardWithinItsAngle) {
    ParticleSystem* ps = MakeSystem();
    ps->shape.enabled = true;
    ps->shape.shapeType = ParticleShapeType::Cone;
    ps->shape.angle = 38.0f;
    ps->shape.radius = 0.18f;
    ps->transform()->SetLocalEulerAngles({-90, 0, 0});
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    ps->main.startSpeed = 2.0f;
    ps->Play();
    ps->Emit(200);
    // Velocity y divided by the speed of 2 is the cosine of the angle from straight up. A cosine
    // falls as its angle grows, so staying within 38 degrees means staying at or above about
    // 0.788.
    const float cosMax = std::cos(38.0f * math::Deg2Rad) - 1e-4f;
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        EXPECT_GE(p.velocity.y / 2.0f, cosMax);
        EXPECT_LE(glm::length(Vector2(p.position.x, p.position.z)), 0.18f + 1e-5f);
    }
}

struct ShapeCase {
    ParticleShapeType type;
    // The expected limits use it for the circle and the sphere; the box is bounded by its scale
    // alone.
    float radius;
};

class ParticleShapeTest : public ParticleTest, public ::testing::WithParamInterface<ShapeCase> {};

// No frame runs after Emit, so positions are still the start points. With scale 2 the box reaches
// 1 to either side of its centre, and a radius of 0.5 grows to 1.
TEST_P(ParticleShapeTest, StartPointsStayInsideTheShapeAndHeadOutward) {
    ParticleSystem* ps = MakeSystem();
    ps->shape.enabled = true;
    ps->shape.shapeType = GetParam().type;
    ps->shape.radius = GetParam().radius;
    ps->shape.scale = {2, 2, 2};  // scales the box; with the radius for the others
    ps->main.startSpeed = 1.0f;
    ps->Play();
    ps->Emit(100);
    for (const Particle& p : ps->particles()) {
        switch (GetParam().type) {
            case ParticleShapeType::Box:
                EXPECT_LE(std::max({std::fabs(p.position.x), std::fabs(p.position.y), std::fabs(p.position.z)}), 1.0f + 1e-5f);
                // A box has no outward direction for its particles; they all leave along +z.
                EXPECT_NEAR(p.velocity.z, 1.0f, 1e-5f);
                break;
            case ParticleShapeType::Circle:
                EXPECT_LE(glm::length(p.position), 2.0f * GetParam().radius + 1e-4f);
                EXPECT_FLOAT_EQ(p.position.z, 0.0f);
                // A dot product that is not negative means the particle does not head back toward
                // the centre. The small margin allows for rounding near the centre.
                EXPECT_GE(glm::dot(Vector2(p.velocity), Vector2(p.position)), -1e-6f);
                break;
            default:  // sphere
                EXPECT_LE(glm::length(p.position), 2.0f * GetParam().radius + 1e-4f);
                EXPECT_GE(glm::dot(p.velocity, p.position), -1e-6f);
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParticleShapeTest,
                         ::testing::Values(ShapeCase{ParticleShapeType::Box, 1.0f}, ShapeCase{ParticleShapeType::Circle, 0.5f},
                                           ShapeCase{ParticleShapeType::Sphere, 0.5f}));

// ---- clocks and randomness ----

TEST_F(ParticleTest, UnscaledSystemsRunWhileGameTimeIsFrozen) {
    ParticleSystem* scaled = MakeSystem("Scaled");
    ParticleSystem* unscaled = MakeSystem("Unscaled");
    unscaled->main.useUnscaledTime = true;
    for (ParticleSystem* ps : {scaled, unscaled}) {
        ps->emission.rateOverTime = 8.0f;
        ps->Play();
    }
    // Scaled time now advances by 0 per frame, so rate 8 makes nothing in the first system. The
    // second goes by real frame time and makes its 8 in the simulated second.
    Time::SetTimeScale(0.0f);
    Run(1.0f);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 8);
}

// Seeding comes first, so that all drawing from the engine's random during the restart and the
// emission starts from a known state. Clearing the old particles leaves just the 10 new ones to
// compare.
std::vector<Vector3> SpawnWithSeed(ParticleSystem* ps, int seed) {
    Random::InitState(seed);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
    ps->Emit(10);
    std::vector<Vector3> out;
    for (const Particle& p : ps->particles()) out.push_back(p.velocity);
    return out;
}

// The sphere varies the directions and the range varies the speeds, so a velocity reflects both
// draws. Equal seeds repeat the same arithmetic and can be compared exactly. Seed 43 must differ,
// or the first comparison would prove nothing.
TEST_F(ParticleTest, TheSameEngineSeedGivesTheSameParticles) {
    ParticleSystem* ps = MakeSystem();
    ps->shape.enabled = true;
    ps->shape.shapeType = ParticleShapeType::Sphere;
    ps->main.startSpeed = {1.0f, 3.0f};
    const auto a = SpawnWithSeed(ps, 42);
    const auto b = SpawnWithSeed(ps, 42);
    const auto c = SpawnWithSeed(ps, 43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// The engine is seeded with 1 and then 2, yet the results agree because the system draws from its
// own seed. They also show that restarting begins that sequence anew; carrying it on would give
// the second spawn other values.
TEST_F(ParticleTest, AFixedSeedIgnoresTheEngineRandom) {
    ParticleSystem* ps = MakeSystem();
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 9;
    ps->shape.enabled = true;
    ps->shape.shapeType = ParticleShapeType::Sphere;
    ps->main.startSpeed = 1.0f;
    EXPECT_EQ(SpawnWithSeed(ps, 1), SpawnWithSeed(ps, 2));
}

// ---- data ----

TEST_F(ParticleTest, LoadsModulesFromData) {
    // Must exist before parsing, so that errors logged during the load are counted.
    LogCapture log;
    GameObject* tmpl = ObjectReader::ParsePrefab(R"({
        "name": "Splash",
        "components": [
          {"type": "ParticleSystem",
           "main": {"duration": 0.45, "loop": false, "startLifetime": [0.25, 0.5], "startSpeed": {"min": 1.4, "max": 2.6},
                    "startSize": 0.1, "startColor": ["#73d9ffe6", "#bff2ffbf"], "gravityModifier": 1.2,
                    "simulationSpace": "World", "playOnAwake": false},
           "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "minCount": 12, "maxCount": 16}]},
           "shape": {"shapeType": "Cone", "angle": 38, "radius": 0.18, "rotation": [-90, 0, 0]}},
          {"type": "ParticleSystemRenderer", "sortingOrder": 10}]})",
                                                 "splash.json");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Checks run on an instance and not on the template, so they cover both reading the data and
    // copying it.
    GameObject* go = Instantiate(tmpl);
    auto* ps = go->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(go->GetComponents<ParticleSystemRenderer>().size(), 1u) << "the data's renderer is kept, none added";
    EXPECT_EQ(go->GetComponent<ParticleSystemRenderer>()->sortingOrder, 10);
    EXPECT_FALSE(ps->isPlaying());
    // The data writes this range as a two-element array and the speed as min and max; both forms
    // must load as a range.
    EXPECT_EQ(ps->main.startLifetime, ParticleRange(0.25f, 0.5f));
    EXPECT_EQ(ps->main.startSpeed, ParticleRange(1.4f, 2.6f));
    // Two colours in the data make a range, as two numbers do.
    EXPECT_FALSE(ps->main.startColor.isConstant());
    EXPECT_EQ(ps->main.simulationSpace, ParticleSimulationSpace::World);
    ASSERT_EQ(ps->emission.burstCount(), 1);
    EXPECT_EQ(ps->emission.GetBurst(0).maxCount, 16);
    EXPECT_EQ(ps->shape.rotation, Vector3(-90, 0, 0));
    ps->Play();
    // One frame fires the burst at time 0. As the rate is 0, the count must come from its 12 to 16
    // alone.
    Run(kDt);
    EXPECT_GE(ps->particleCount(), 12);
    EXPECT_LE(ps->particleCount(), 16);
}

// A value of the wrong kind costs just its own field: startSpeed keeps its default of 5, while
// startSize beside it still loads. A single number such as 2 becomes a constant range.
TEST_F(ParticleTest, ABadRangeIsOneErrorAndKeepsTheDefault) {
    LogCapture log;
    GameObject* tmpl = ObjectReader::ParsePrefab(
        R"({"name": "P", "components": [{"type": "ParticleSystem", "main": {"startSpeed": "fast", "startSize": 2}}]})", "bad.json");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    auto* ps = tmpl->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->main.startSpeed, ParticleRange(5.0f));
    EXPECT_EQ(ps->main.startSize, ParticleRange(2.0f));
}

}  // namespace
