// The exam-morning level: the neck bone is found in the character's rig by name; a tap beside the
// sleeper neither counts nor sounds; quick taps each restart the wobble from the neck's rest pose;
// the waking tap opens the eyes, raises the wake-up event and completes after the whole bounce;
// the second eye droops 0.35 s behind the first every cycle; disabling the level puts the eyes
// and the neck back at rest.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/ExamDay/ExamDayLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::ExamDay::ExamDayLevelController;

class ExamDayTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ExamDay");
        level = h->levelObject()->GetComponent<ExamDayLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(level->eyeSlots.size(), 2u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    int TapSleeper() {
        EXPECT_TRUE(h->press("Character"));
        const int pressed = h->frame();
        h->release();
        return pressed;
    }
    engine::Transform* Neck() const { return Obj("Character/Rig/NeckBone")->transform(); }

    ExamDayLevelController* level = nullptr;
};

TEST_F(ExamDayTest, TheNeckIsFoundInTheRigAndATapBesideDoesNothing) {
    EXPECT_EQ(level->neckBone.get(), Neck());
    EXPECT_EQ(level->characterRoot.get(), Obj("Character")->transform());
    ASSERT_TRUE(h->tap("Book"));
    h->Advance(0.5f);
    EXPECT_EQ(level->hitCount, 0);
    EXPECT_EQ(h->soundsPlayed("ExamDayBonk"), 0);
}

TEST_F(ExamDayTest, QuickTapsRestartTheWobbleFromRest) {
    const engine::Vector3 rest = Neck()->localPosition();
    TapSleeper();
    h->Step(4);
    TapSleeper();
    EXPECT_EQ(level->hitCount, 2);
    h->Advance(level->reactionDuration + 0.05f);
    EXPECT_NEAR(Neck()->localPosition().x, rest.x, 1e-4f);
    EXPECT_NEAR(Neck()->localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(h->soundsPlayed("ExamDayBonk"), 2);
}

TEST_F(ExamDayTest, TheWakingTapOpensTheEyesAndWaitsForTheWholeBounce) {
    level->completeDelay = 0.2f;  // below the bounce: the bounce wins
    TapSleeper();
    h->Advance(0.5f);
    TapSleeper();
    h->Advance(0.5f);
    const int woke = TapSleeper();
    EXPECT_TRUE(level->isComplete);
    EXPECT_EQ(h->soundsPlayed("ExamDayBonk"), 3);
    EXPECT_EQ(h->soundsPlayed("ExamDayWake"), 1);
    EXPECT_EQ(h->raised("onLevelCompleteStarted"), 1);
    EXPECT_FALSE(Obj("Zzz")->activeSelf());
    for (const auto& slot : level->eyeSlots) {
        EXPECT_FALSE(slot.eyeClosedRenderer->enabled());
        EXPECT_TRUE(slot.eyeOpenRenderer->enabled());
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - static_cast<float>(woke) * h->config().frameSeconds, 0.5f, 0.04f);
    TapSleeper();
    EXPECT_EQ(level->hitCount, 3);
}

TEST_F(ExamDayTest, TheEyesLoopOutOfStepAndDisablingPutsThemBack) {
    const auto& left = level->eyeSlots[0];
    const auto& right = level->eyeSlots[1];
    EXPECT_NEAR(right.sleepySequence.Duration() - left.sleepySequence.Duration(), 0.35f, 1e-4f);
    const engine::Vector3 rest = right.closedEyeStartScale;
    h->Advance(8.0f);
    EXPECT_TRUE(right.sleepySequence.IsPlaying()) << "it loops for ever";
    // Somewhere inside the droop of a cycle.
    ASSERT_TRUE(h->AdvanceUntil([&] { return right.eyeClosedRenderer->transform()->localScale().y < rest.y * 0.95f; }, 3.0f));
    TapSleeper();
    h->levelObject()->SetActive(false);
    EXPECT_EQ(right.eyeClosedRenderer->transform()->localScale(), rest);
    EXPECT_EQ(right.eyeClosedRenderer->transform()->localPosition(), right.closedEyeStartPosition);
    EXPECT_NEAR(Neck()->localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FALSE(right.sleepySequence.IsActive());
}

}  // namespace
