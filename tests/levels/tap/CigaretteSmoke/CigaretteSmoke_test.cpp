// The smoker level: the smoke loops run from the start, wisp B a quarter second behind wisp A
// and falling further behind each cycle; a press over the interface does not strike; the first
// tap on the play area strikes, the interface hides at the impact 0.32 s later and the level
// itself asks for the completion 1.19 s after that; a second tap during the strike does nothing.
#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/tap/CigaretteSmoke/CigaretteSmokeLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/tap/InterfaceCentre.h"

namespace {

using Velmora::Trickset::GameBase;
using tap_test::InterfaceCentre;
using Velmora::Trickset::CigaretteSmoke::CigaretteSmokeLevelController;

class CigaretteSmokeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CigaretteSmoke");
        level = h->levelObject()->GetComponent<CigaretteSmokeLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }

    CigaretteSmokeLevelController* level = nullptr;
};

// The wisps loop for ever in restart mode with the delay inside each cycle: A's cycle is
// 1.65 x 0.55 s, B's 0.275 s longer.
TEST_F(CigaretteSmokeTest, TheWispsLoopForEverAndDriftOutOfStep) {
    EXPECT_TRUE(level->smokeSequence.IsPlaying());
    EXPECT_NEAR(level->cigaretteSmokeASequence.Duration(), 1.65f * 0.55f, 1e-4f);
    EXPECT_NEAR(level->cigaretteSmokeBSequence.Duration(), 1.65f * 0.55f + 0.275f, 1e-4f);
    int aLoops = level->cigaretteSmokeASequence.CompletedLoops();
    h->Advance(10.0f);
    EXPECT_GE(level->cigaretteSmokeASequence.CompletedLoops() - aLoops, 10);
    EXPECT_TRUE(level->cigaretteSmokeBSequence.IsPlaying());
    EXPECT_GT(level->cigaretteSmokeASequence.CompletedLoops(), level->cigaretteSmokeBSequence.CompletedLoops());
    // Each rise starts from the wisp's own place: over later cycles it never creeps up.
    const auto span = [&] {
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 60; ++i) {
            h->Step();
            lo = std::min(lo, Pos("WispA").y);
            hi = std::max(hi, Pos("WispA").y);
        }
        return std::pair(lo, hi);
    };
    const auto [lo1, hi1] = span();
    h->Advance(5.0f);
    const auto [lo2, hi2] = span();
    EXPECT_NEAR(lo2, lo1, 0.02f);
    EXPECT_NEAR(hi2, hi1, 0.02f);
    EXPECT_LE(hi2 - lo2, level->cigaretteSmokeRiseDistance + 1e-3f);
    EXPECT_EQ(completions, 0);
}

TEST_F(CigaretteSmokeTest, APressOverTheInterfaceDoesNotStrike) {
    ASSERT_TRUE(h->drag(InterfaceCentre(Obj("HomeButton")), "Background", 0.1f));
    h->Advance(1.0f);
    EXPECT_FALSE(level->isComplete);
    EXPECT_TRUE(level->smokeSequence.IsPlaying());
    ASSERT_TRUE(h->tap("Background"));
    EXPECT_TRUE(level->isComplete);
}

TEST_F(CigaretteSmokeTest, TheStrikeHidesTheInterfaceAtTheImpactAndCompletesItself) {
    ASSERT_TRUE(h->press("Background"));
    const float tapped = Now();
    h->release();
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_FALSE(level->smokeSequence.IsActive());
    EXPECT_FALSE(level->cigaretteSmokeASequence.IsActive());
    EXPECT_LT(uiHiddenAt, 0.0f) << "not at the tap";
    ASSERT_TRUE(h->AdvanceUntil([&] { return uiHiddenAt >= 0.0f; }, 1.0f));
    EXPECT_NEAR(uiHiddenAt - tapped, 0.32f, 0.04f);
    GameBase::isInputDisabled = false;  // even with the gate open, a second tap does nothing
    ASSERT_TRUE(h->tap("Background"));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - tapped, 1.51f, 0.04f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(level->cigaretteRoot->localPosition().x, level->cigaretteDroppedPosition.x, 1e-3f);
    EXPECT_FALSE(level->mainSmokeRenderer->enabled());
    EXPECT_TRUE(level->sadFaceRenderer->enabled());
    EXPECT_NEAR(level->sadFaceRenderer->alpha(), 1.0f, 1e-4f);
}

}  // namespace
