// The melon level: seeds pop within 0.9 world units of a bite, once; the completion hides the
// interface at once and ends the level 0.5 s later; a Restore slice counts as eaten at 0.3.
#include <cmath>

#include <gtest/gtest.h>

#include "levels/rub/MelonBites/ShakeBehaviour.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::MelonBites::ShakeBehaviour;

class MelonBitesTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("MelonBites");
        controller = h->levelObject()->GetComponent<ShakeBehaviour>();
        ASSERT_NE(controller, nullptr);
    }
    // Reads the position at the moment of the call, so a second call after a seed has moved gives
    // its new place.
    engine::Vector3 Pos(const std::string& name) const { return Obj(name)->transform()->position(); }
    ShakeBehaviour* controller = nullptr;
};

struct PopCase {
    float distance;  // world units from the seed's centre to the bite
    bool pops;
};

class MelonSeedPop : public MelonBitesTest, public ::testing::WithParamInterface<PopCase> {};

// The bite is shifted along x alone, so the shift is the whole distance from the seed's centre. A
// popped seed is known by its object being inactive after the wait.
TEST_P(MelonSeedPop, ASeedPopsOnlyWithinTheBounceRadiusOfTheBite) {
    const engine::Vector3 seed = Pos("seed1");  // on the first slice, which the bite point still hits
    ASSERT_TRUE(h->tap(seed + engine::Vector3(GetParam().distance, 0.0f, 0.0f)));
    h->Advance(1.0f);
    EXPECT_EQ(!Obj("seed1")->activeSelf(), GetParam().pops);
}

// The two cases stand close on either side of 0.9, so a radius of 0.95 would already fail the
// second one.
INSTANTIATE_TEST_SUITE_P(Radius, MelonSeedPop, ::testing::Values(PopCase{0.89f, true}, PopCase{0.92f, false}));

TEST_F(MelonBitesTest, ASpentSeedIsIgnoredByLaterBites) {
    ASSERT_TRUE(h->tap(Pos("seed1")));
    h->Advance(1.0f);
    ASSERT_FALSE(Obj("seed1")->activeSelf());
    const engine::Vector3 rest = Pos("seed1");
    // The second bite goes to where the seed ended up, at distance 0 from it, so being out of
    // reach cannot be why nothing changes.
    ASSERT_TRUE(h->tap(rest));
    h->Advance(1.0f);
    EXPECT_FALSE(Obj("seed1")->activeSelf());
}

TEST_F(MelonBitesTest, TheInterfaceHidesAtOnceAndTheLevelEndsHalfASecondLaterWhileSeedsFall) {
    // Progress is set by hand and no seed is bitten, so the seeds gone at the end of the test were
    // sent off by the completion.
    for (auto& m : controller->scratchCardManagers) m->Progress->currentProgress = 0.7f;
    h->Step();
    EXPECT_EQ(uiHidden, 1);
    EXPECT_EQ(completions, 0);
    // Still short of the 0.5 s delay; the next 0.1 s brings the wait to 0.55 s, just past it.
    h->Advance(0.45f);
    EXPECT_EQ(completions, 0);
    h->Advance(0.1f);
    EXPECT_EQ(completions, 1);
    h->Advance(0.5f);
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(Obj("seed" + std::to_string(i))->activeSelf()) << i;
}

struct EatenCase {
    Rubwick::Core::ScratchMode mode;
    float progress;
    bool eaten;
};

class MelonEaten : public MelonBitesTest, public ::testing::WithParamInterface<EatenCase> {};

TEST_P(MelonEaten, ASliceCountsAsEatenInItsCardsMode) {
    for (auto& m : controller->scratchCardManagers) {
        m->Card->SetMode(GetParam().mode);
        m->Progress->currentProgress = GetParam().progress;
    }
    h->Step();
    EXPECT_EQ(uiHidden == 1, GetParam().eaten);
}

// Erase is eaten from 0.7 upwards, while Restore runs the other way: 1 - 0.29 = 0.71 is enough and
// 1 - 0.32 = 0.68 is not.
INSTANTIATE_TEST_SUITE_P(Modes, MelonEaten,
                         ::testing::Values(EatenCase{Rubwick::Core::ScratchMode::Erase, 0.7f, true},
                                           EatenCase{Rubwick::Core::ScratchMode::Erase, 0.69f, false},
                                           EatenCase{Rubwick::Core::ScratchMode::Restore, 0.29f, true},
                                           EatenCase{Rubwick::Core::ScratchMode::Restore, 0.32f, false}));

}  // namespace
