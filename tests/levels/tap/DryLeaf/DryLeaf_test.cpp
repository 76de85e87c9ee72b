// The dry leaves: a tap on a whole leaf sends a free pair of legs, with the crunch at once; the
// legs stamp on the leaf, which tears once, and the last tear completes the level 0.6 s later.
// Taps on the ground, on a torn leaf, on a leaf already being walked to, or with every pair busy
// send nothing and are not queued. A piece with no x-y direction flies at 72 degrees per index.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/DryLeaf/DryLeaf.h"
#include "levels/tap/DryLeaf/DryLeafLevelManager.h"
#include "levels/tap/DryLeaf/WalkingLegs.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::DryLeaf;

// Plays the level afresh for each test and reads the manager's own state through it. The helpers
// compute their answer at each call, so a test that needs a before and after must store the first
// value itself.
class DryLeafTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("DryLeaf");
        level = h->levelObject()->GetComponent<DryLeafLevelManager>();
        ASSERT_NE(level, nullptr);
        // The tests index leaves 0 to 3 without a check and expect six tears in all. A failed
        // assertion here keeps the test body from running.
        ASSERT_EQ(level->leaves.size(), 6u);
    }
    void TearDown() override {
        // The gate is static and outlives the fixture, so a test that closes it would leave the
        // next one's taps held.
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    DryLeaf* Leaf(int i) const { return level->leaves[static_cast<size_t>(i)].get(); }
    int Walking() const {
        int n = 0;
        for (const auto& legs : level->legsOptions) n += legs->IsWalking() ? 1 : 0;
        return n;
    }
    int Crunches() const { return h->soundsPlayed("dryLeafCrunch"); }

    DryLeafLevelManager* level = nullptr;
};

TEST_F(DryLeafTest, TheCrunchComesAtTheTapAndTheLegsTearTheLeafOnArrival) {
    ASSERT_TRUE(h->tap(Leaf(0)->gameObject()));
    EXPECT_EQ(Crunches(), 1);
    EXPECT_EQ(Walking(), 1);
    EXPECT_FALSE(Leaf(0)->isTorn);
    EXPECT_TRUE(level->assignedLeaves.contains(Leaf(0)));
    // The test does not assume which pair is sent; it finds the one walking, which the count of 1
    // above makes unique.
    WalkingLegs* legs = nullptr;
    for (const auto& l : level->legsOptions)
        if (l->IsWalking()) legs = l.get();
    ASSERT_NE(legs, nullptr);
    ASSERT_TRUE(h->AdvanceUntil([this] { return Leaf(0)->isTorn; }, 3.0f));
    // The pair stops at the leaf's position shifted by its own foot offset. The offset is
    // two-dimensional, so only x and y are compared.
    const engine::Vector3 step = Leaf(0)->transform()->position() + engine::Vector3(legs->footOffset, 0.0f);
    EXPECT_NEAR(legs->transform()->position().x, step.x, 1e-3f);
    EXPECT_NEAR(legs->transform()->position().y, step.y, 1e-3f);
    EXPECT_FALSE(level->assignedLeaves.contains(Leaf(0)));
    ASSERT_TRUE(h->AdvanceUntil([&] { return !legs->IsWalking(); }, 3.0f));
    EXPECT_FALSE(legs->gameObject()->activeSelf()) << "the pair hides once off screen";
    EXPECT_EQ(level->tornLeaves, 1);
}

class DryLeafDeadTaps : public DryLeafTest, public ::testing::WithParamInterface<const char*> {};

// Each of these taps sends no legs and plays no crunch.
TEST_P(DryLeafDeadTaps, SendNothing) {
    const std::string c = GetParam();
    // The "Ground" case matches no branch below and keeps this target. A new case name needs its
    // own branch, or it too taps the ground.
    harness::Target target = harness::Target::On(Obj("Background"), engine::Vector3(-2.5f, -8.0f, 0.0f));
    if (c == "TornLeaf") {
        ASSERT_TRUE(h->tap(Leaf(0)->gameObject()));
        // Waiting until no legs walk leaves a pair free, so only the torn leaf can explain the
        // dropped tap.
        ASSERT_TRUE(h->AdvanceUntil([this] { return Walking() == 0; }, 5.0f));
        target = harness::Target(Leaf(0)->transform()->position());  // where the leaf lay
    } else if (c == "LeafOnTheWay") {
        ASSERT_TRUE(h->tap(Leaf(0)->gameObject()));
        target = Leaf(0)->gameObject();
    } else if (c == "EveryPairBusy") {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(h->tap(Leaf(i)->gameObject()));
        // With three pairs out and leaf 3 still whole and unassigned, the lack of a free pair is
        // the only reason left to refuse the tap.
        ASSERT_EQ(Walking(), 3);
        target = Leaf(3)->gameObject();
    }
    // Taken after the setup taps, which crunch and send legs themselves: "EveryPairBusy" starts
    // from 3 walking, not 0.
    const int crunches = Crunches();
    const int walking = Walking();
    ASSERT_TRUE(h->tap(target));
    EXPECT_EQ(Crunches(), crunches);
    // Not an equality, because a pair sent during setup may finish while this tap is played; only
    // a rise would mean new legs.
    EXPECT_LE(Walking(), walking);
    if (c == "EveryPairBusy") {
        // Long enough for the pairs to come free, when a remembered tap would send one to leaf 3.
        h->Advance(5.0f);
        EXPECT_FALSE(Leaf(3)->isTorn) << "the tap was not queued";
        EXPECT_EQ(level->tornLeaves, 3);
    }
}

// The case string doubles as the test name suffix, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DryLeafDeadTaps,
                         ::testing::Values("Ground", "TornLeaf", "LeafOnTheWay", "EveryPairBusy"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(DryLeafTest, TheGateHoldsTaps) {
    GameBase::isInputDisabled = true;
    ASSERT_TRUE(h->tap(Leaf(0)->gameObject()));
    EXPECT_EQ(Walking(), 0);
    EXPECT_EQ(Crunches(), 0);
}

TEST_F(DryLeafTest, TheLastTearCompletesOnceWhileTheLegsWalkOn) {
    ASSERT_TRUE(Solve("DryLeaf"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(level->tornLeaves, 6);
    EXPECT_EQ(Crunches(), 6) << "one crunch per leaf";
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

TEST_F(DryLeafTest, ALeafTornTwiceCountsOnce) {
    // Tears the leaf directly, with no tap or legs involved, so the count depends on the leaf and
    // manager alone.
    Leaf(0)->Tear(Leaf(0)->transform()->position());
    Leaf(0)->Tear(Leaf(0)->transform()->position());
    EXPECT_EQ(level->tornLeaves, 1);
}

struct BurstCase {
    const char* name;
    engine::Vector3 step, piece, jitter;
    int index;
    float degrees;  // the direction's angle about z
};

// Needs no level, since the direction comes from a static function of its arguments.
class DryLeafBurst : public ::testing::TestWithParam<BurstCase> {};

TEST_P(DryLeafBurst, FliesAwayFromTheStep) {
    const BurstCase& c = GetParam();
    const engine::Vector3 d = DryLeaf::BurstDirection(c.step, c.piece, c.jitter, c.index);
    EXPECT_FLOAT_EQ(d.z, 0.0f);
    EXPECT_NEAR(glm::length(d), 1.0f, 0.2f);
    const float a = std::atan2(d.y, d.x) * engine::math::Rad2Deg;
    // atan2 answers within -180 to 180, so 288 degrees comes back as -72; DeltaAngle treats the
    // two as equal where a plain subtraction would give 360.
    EXPECT_NEAR(engine::math::DeltaAngle(a, c.degrees), 0.0f, 1.0f);
}

// "UpLeft" has index 2 yet expects 135, not 144: the index matters only when step and piece
// coincide in x-y. Then index 4 gives 4 * 72 = 288, and index 5 gives 360, which wraps to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DryLeafBurst,
    ::testing::Values(BurstCase{"Right", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, 0, 0.0f},
                      BurstCase{"UpLeft", {0, 0, 0}, {-1, 1, 0}, {0, 0, 0}, 2, 135.0f},
                      BurstCase{"OnTheStepAlongZ", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 0, 0.0f},
                      BurstCase{"OnTheStepThird", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 2, 144.0f},
                      BurstCase{"OnTheStepFifth", {0, 0, 0}, {0, 0, 0}, {0, 0, -1}, 4, 288.0f},
                      BurstCase{"OnTheStepSixth", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 5, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
