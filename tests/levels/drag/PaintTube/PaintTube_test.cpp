// The paint-tube level: the holder follows the finger only downward and never sideways; every
// 0.16 of travel shows the next frame; stillness silences the squeeze; the last frame completes
// the level once; a holder that cannot travel far enough is reported at load.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/events/GameBase.h"
#include "levels/common/ChannelState.h"
#include "levels/drag/PaintTube/PaintTubeManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::PaintTube::PaintTubeManager;

class PaintTubeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PaintTube");
        manager = h->levelObject()->GetComponent<PaintTubeManager>();
        ASSERT_NE(manager, nullptr);
        start = Pos("Holder");
    }
    /// Holds the holder and moves the finger to `to` (world), for `seconds`.
    void HoldAt(engine::Vector3 to, float seconds) {
        ASSERT_TRUE(h->touchMove(0, to));
        h->Advance(seconds);
    }
    int Logged(const std::string& line) const {
        return h->LogCount(line);
    }
    PaintTubeManager* manager = nullptr;
    engine::Vector3 start{0.0f};
};

// Up and sideways the holder stays where it is: it only ever goes down.
TEST_F(PaintTubeTest, TheHolderOnlyGoesDown) {
    ASSERT_TRUE(h->touchDown(0, "Holder"));
    h->Step();
    HoldAt(start + engine::Vector3(0.0f, 3.0f, 0.0f), 0.5f);
    EXPECT_NEAR(Pos("Holder").y, start.y, 1e-3f) << "up";
    HoldAt(start + engine::Vector3(3.0f, 0.0f, 0.0f), 0.5f);
    EXPECT_NEAR(Pos("Holder").x, start.x, 1e-3f) << "sideways";
    EXPECT_NEAR(Pos("Holder").y, start.y, 1e-3f);
    HoldAt(start + engine::Vector3(0.0f, -0.5f, 0.0f), 0.5f);
    const float low = Pos("Holder").y;
    EXPECT_LT(low, start.y - 0.1f);
    HoldAt(start, 0.5f);
    EXPECT_NEAR(Pos("Holder").y, low, 1e-3f) << "it never rises again";
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_NEAR(Pos("Holder").y, low, 1e-3f) << "a release leaves it where it is";
}

// A slow finger still steps whenever the travel since the last step reaches 0.16.
TEST_F(PaintTubeTest, SlowTravelAddsUpToSteps) {
    ASSERT_TRUE(h->touchDown(0, "Holder"));
    h->Step();
    for (int i = 1; i <= 40 && manager->counter < 2; ++i) HoldAt(start - engine::Vector3(0.0f, 0.01f * i, 0.0f), 0.2f);
    EXPECT_EQ(manager->counter, 2);
    EXPECT_NEAR(start.y - Pos("Holder").y, 2 * 0.16f, 0.02f);
    ASSERT_TRUE(h->touchUp(0));
}

// A finger kept still for 0.5 s is logged and silences the squeeze, once per 0.5 s of stillness.
TEST_F(PaintTubeTest, StillnessSilencesTheSqueeze) {
    ASSERT_TRUE(h->touchDown(0, "Holder"));
    h->Step();
    HoldAt(start - engine::Vector3(0.0f, 1.5f, 0.0f), 0.3f);
    ASSERT_GE(manager->counter, 1);
    HoldAt(start, 0.1f);  // above the holder: it stops where it is, so no step plays again
    EXPECT_EQ(Logged("Stationary phase detected"), 0);
    const float still = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return Logged("Stationary phase detected") == 1; }, 1.0f));
    EXPECT_NEAR(Now() - still, 0.4f, 0.05f) << "0.5 s after the finger stopped";
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(Velmora::Core::AudioSources::gameplaySounds));
    h->Advance(0.5f);
    EXPECT_EQ(Logged("Stationary phase detected"), 2);
    ASSERT_TRUE(h->touchUp(0));
}

// The eighth step shows the last frame, stops input and completes the level 1.5 s and a frame
// later, once.
TEST_F(PaintTubeTest, TheLastFrameCompletesOnce) {
    ASSERT_TRUE(Solve("PaintTube"));
    EXPECT_EQ(manager->counter, static_cast<int>(manager->paintSprites.size()));
    EXPECT_EQ(Logged("Level Completed8"), 1);
    const float done = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - done, 1.5f, 0.1f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

// Too little travel for the frames is one error naming the field when the level starts.
TEST_F(PaintTubeTest, ShortTravelIsReportedAtLoad) {
    ASSERT_TRUE(h->PlayLevel("PaintTube"));
    auto* fresh = h->levelObject()->GetComponent<PaintTubeManager>();
    ASSERT_NE(fresh, nullptr);
    fresh->minX = 3.5f;  // 0.5 of travel: 3 steps for 8 frames
    h->Step(2);
    int named = 0;
    for (const std::string& e : h->errors()) named += e.find("PaintTubeManager.minX") != std::string::npos;
    EXPECT_EQ(named, 1);
}

}  // namespace
