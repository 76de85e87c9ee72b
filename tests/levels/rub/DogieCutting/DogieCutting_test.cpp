// The dog's haircut: one fast swipe cuts every tuft it crosses; the scissors tilt the same way
// for a swipe to either side and never past 18 degrees; a running snip loop is not restarted; the
// last tuft of the list completes the level 0.8 s later, once; a missing tuft in the list is
// reported and left out.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/rub/DogieCutting/DogieCuttingLevelController.h"
#include "levels/rub/DogieCutting/HairChunk.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::DogieCutting::DogieCuttingLevelController;
using Velmora::Trickset::DogieCutting::HairChunk;

// Part of these tests swipe with the pointer, and the others call the controller's own steps:
// MoveScissors for the tilt, the start and stop of the snip loop, and TryCutAt for single cuts.
// Results are read from the controller's fields and from the tufts in hairChunks, whose order
// matters because the tests pick tufts by index. The fixture expects ten tufts. The data test
// builds a bare engine and controller instead, to see how the list is tidied on the first frame.
class DogieCuttingTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("DogieCutting");
        dog = h->levelObject()->GetComponent<DogieCuttingLevelController>();
        ASSERT_NE(dog, nullptr);
        ASSERT_EQ(dog->hairChunks.size(), 10u);
    }
    engine::Vector3 At(size_t i) const { return dog->hairChunks[i]->transform()->position(); }
    DogieCuttingLevelController* dog = nullptr;
};

TEST_F(DogieCuttingTest, OneFastSwipeCutsEveryTuftItCrosses) {
    // Halfway between the heights of the two end tufts, so one level line can cross all four.
    const float y = (At(3).y + At(6).y) * 0.5f;
    Down({At(3).x - 1.0f, y, 0.0f});
    // The pointer jumps from one unit left of the first tuft to one unit right of the last, with
    // no position reported in between. The inner tufts are cut only if the whole segment is tested
    // and not just its end points.
    MoveTo({At(6).x + 1.0f, y, 0.0f});  // one frame, 5.6 units
    for (size_t i = 3; i <= 6; ++i) EXPECT_TRUE(dog->hairChunks[i]->IsRemoved()) << "tuft " << i + 1;
    EXPECT_EQ(dog->removedChunks, 4);
    EXPECT_FALSE(dog->hairChunks[0]->IsRemoved());
    Up();
    h->Advance(1.0f);
    EXPECT_FALSE(dog->hairChunks[3]->gameObject()->activeSelf()) << "a fallen tuft is hidden";
}

struct TiltCase {
    engine::Vector2 swipe;
    float tilt;  // degrees the swipe asks for
};

TEST_F(DogieCuttingTest, TheTiltFollowsTheVerticalPartAlikeToEitherSideAndStopsAt18) {
    // About 14.03 degrees, from a rise of 1 over a run of 4 plus 0.001. It lies below 18, so these
    // cases show the computed angle itself, while a swipe of 1 by 1 would ask for 45 and is held
    // at 18.
    const float quarter = std::atan2(1.0f, 4.001f) * 57.29577951f;
    for (const TiltCase c : {TiltCase{{1, 1}, 18}, {{-1, 1}, 18}, {{4, 1}, quarter}, {{-4, 1}, quarter},
                             {{1, -1}, -18}, {{0, 3}, 18}}) {
        // Starting each case from the origin makes the swipe equal to the point passed in,
        // whatever the case before left behind.
        dog->lastSwipeWorldPosition = engine::Vector3(0.0f);
        dog->MoveScissors(engine::Vector3(c.swipe, 0.0f), false);
        EXPECT_NEAR(dog->targetScissorTravelAngle, c.tilt, 1e-3f) << c.swipe.x << ", " << c.swipe.y;
    }
    const float kept = dog->targetScissorTravelAngle;
    dog->lastSwipeWorldPosition = engine::Vector3(1.0f, 1.0f, 0.0f);
    dog->MoveScissors({1.005f, 1.005f, 0.0f}, false);  // too small a move: the tilt asked stays
    EXPECT_FLOAT_EQ(dog->targetScissorTravelAngle, kept);
}

TEST_F(DogieCuttingTest, ASecondStartKeepsTheRunningSnipLoopAndTheOvershootIsCut) {
    dog->StartScissorSnipLoop();
    const auto running = dog->scissorSnipSequence.get();
    ASSERT_NE(running, nullptr);
    dog->StartScissorSnipLoop();
    // Comparing the pointers shows that the second start kept the same sequence and did not build
    // a new one.
    EXPECT_EQ(dog->scissorSnipSequence.get(), running);
    float lowest = 1.0f;
    for (int i = 0; i < 30; ++i) {
        h->Step();
        // The lowest offset is gathered over all 30 frames, so a dip below zero in just one of
        // them still fails the check after the loop.
        lowest = std::min(lowest, dog->upperBladeSnipOffset);
        EXPECT_LE(dog->upperBladeSnipOffset, dog->scissorCloseAngle + 1e-3f);
    }
    EXPECT_GE(lowest, 0.0f) << "the out-back overshoot below open is cut off";
    dog->StopScissorSnipLoop();
    EXPECT_FALSE(running->active());
    EXPECT_EQ(dog->upperBladeSnipOffset, 0.0f);
}

TEST_F(DogieCuttingTest, TheLastTuftOfTheListCompletesOnceAfterTheDelay) {
    // The bound leaves out the last tuft, so nine of ten are cut here. The repeated cut of the
    // first one must not stand in for the tenth.
    for (size_t i = 0; i + 1 < dog->hairChunks.size(); ++i) EXPECT_TRUE(dog->TryCutAt(At(i)));
    EXPECT_FALSE(dog->TryCutAt(At(0))) << "a cut tuft counts once";
    EXPECT_FALSE(dog->isComplete);
    EXPECT_TRUE(dog->TryCutAt(At(9)));
    EXPECT_TRUE(dog->isComplete);
    h->Advance(0.7f);
    EXPECT_EQ(completions, 0);
    h->Advance(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST(DogieCuttingData, AMissingTuftIsReportedAndLeftOutSoTheRestStillCompletes) {
    engine::Engine engine;
    auto* go = engine::GameObject::Create("Level");
    auto* c = go->AddComponent<DogieCuttingLevelController>();
    auto* tuft = engine::GameObject::Create("Tuft")->AddComponent<HairChunk>();
    // The empty entry comes first on purpose of the check below: once it is removed, the real tuft
    // has to move from index 1 to index 0.
    c->hairChunks = {engine::Ref<HairChunk>(), engine::Ref<HairChunk>(tuft)};
    // The capture has to exist before the first step, because the missing entry is reported during
    // that step.
    engine::LogCapture capture;
    engine.Step(0.02f);
    EXPECT_TRUE(capture.Contains("DogieCuttingLevelController.hairChunks has 1 missing entries"));
    ASSERT_EQ(c->hairChunks.size(), 1u);
    EXPECT_EQ(c->hairChunks[0].get(), tuft);
}

}  // namespace
