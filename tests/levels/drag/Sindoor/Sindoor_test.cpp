// Sindoor: the hand glides in and takes no press until it is there; held, it follows only the
// upward part of the finger's movement on its own vertical line and a new drag goes on from where
// the last one left it; a press on anything but the hand starts nothing; at the top it wins, goes
// back where it first stood in 0.12 s and the completion follows 0.2 s after that.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "levels/drag/Sindoor/SindoorHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::Sindoor;

class SindoorTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Sindoor");
        handler = h->levelObject()->GetComponent<SindoorHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void WaitForIntro() { ASSERT_TRUE(h->AdvanceUntil([&] { return !handler->isIntroPlaying; }, 1.0f)); }
    engine::Vector3 Hand() const { return handler->handTf->position(); }
    float Top() const { return handler->topTargetTf->position().y; }
    /// Finger 0 moved to `to` and left down.
    void MoveTo(engine::Vector3 to) {
        ASSERT_TRUE(h->touchMove(0, to));
        h->Step();
    }
    SindoorHandler* handler = nullptr;
};

TEST_F(SindoorTest, PressesDuringTheIntroAreIgnored) {
    ASSERT_TRUE(handler->isIntroPlaying);
    ASSERT_TRUE(h->touchDown(0, handler->handTf->gameObject()));
    h->Step();
    EXPECT_FALSE(handler->isDragging);
    ASSERT_TRUE(h->touchUp(0));
    WaitForIntro();
    EXPECT_NEAR(Hand().y, handler->introTargetTf->position().y, 1e-4f);
    EXPECT_EQ(h->raisedBy(handler, "onIntroCompleted"), 1);
}

TEST_F(SindoorTest, TheHandOnlyEverRisesOnItsLine) {
    WaitForIntro();
    const engine::Vector3 down = Hand(), start = Hand();
    ASSERT_TRUE(h->touchDown(0, down));
    h->Step();
    ASSERT_TRUE(handler->isDragging);
    struct Step {
        const char* what;
        engine::Vector3 finger;
        float handRise;
    };
    const Step steps[] = {
        {"down", {0, -1.0f, 0}, 0.0f},
        {"up", {0, 1.2f, 0}, 1.2f},
        {"back down", {0, 0.4f, 0}, 1.2f},
        {"sideways", {2.5f, 1.0f, 0}, 1.2f},
        {"higher and sideways", {-2.0f, 1.8f, 0}, 1.8f},
    };
    for (const Step& s : steps) {
        MoveTo(down + s.finger);
        EXPECT_NEAR(Hand().y - start.y, s.handRise, 1e-3f) << s.what;
        EXPECT_NEAR(Hand().x, start.x, 1e-5f) << s.what;
    }
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(handler->isDragging);
    EXPECT_EQ(handler->activeFingerId, -2);
    // A new drag takes the hand on from where it was let go.
    const engine::Vector3 again = Hand();
    ASSERT_TRUE(h->touchDown(0, again));
    h->Step();
    MoveTo(again + engine::Vector3(0, 0.5f, 0));
    EXPECT_NEAR(Hand().y - start.y, 2.3f, 1e-3f);
    EXPECT_FALSE(handler->isComplete);
    EXPECT_EQ(completions, 0);
}

TEST_F(SindoorTest, APressOffTheHandStartsNothing) {
    WaitForIntro();
    ASSERT_TRUE(h->touchDown(0, Hand() + engine::Vector3(-2.5f, 0.5f, 0)));
    h->Step();
    EXPECT_FALSE(handler->isDragging);
    MoveTo(Hand() + engine::Vector3(-2.5f, 3.0f, 0));
    EXPECT_NEAR(Hand().y, handler->introTargetTf->position().y, 1e-4f);
    EXPECT_TRUE(h->haptics().empty());
}

TEST_F(SindoorTest, AtTheTopTheHandGoesBackAndTheLevelCompletesAThirdOfASecondLater) {
    WaitForIntro();
    const engine::Vector3 first = handler->handParent ? handler->handParent->TransformPoint(handler->handStartLocalPos)
                                                      : handler->handStartLocalPos;
    const engine::Vector3 down = Hand();
    ASSERT_TRUE(h->touchDown(0, down));
    h->Step();
    MoveTo(down + engine::Vector3(0, 5.0f, 0));  // well above the top: stopped there, and won
    EXPECT_TRUE(handler->isComplete);
    const float won = Now();
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return glm::distance(Hand(), first) < 1e-4f; }, 1.0f));
    EXPECT_NEAR(Now() - won, 0.12f, 2.0f / 60.0f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - won, 0.32f, 2.0f / 60.0f);
    EXPECT_EQ(h->raisedBy(handler, "onLevelCompleteStarted"), 1);
    EXPECT_TRUE(h->Find("Done")->activeSelf());
    ASSERT_EQ(h->haptics().size(), 2u);
    EXPECT_EQ(h->haptics()[0].type, engine::HapticType::Soft);
    EXPECT_EQ(h->haptics()[1].type, engine::HapticType::Medium);
    EXPECT_EQ(h->soundsPlayed("SindoorStroke"), 1);
    EXPECT_EQ(h->soundsPlayed("SindoorDone"), 1);
    EXPECT_EQ(h->errors().size(), 0u);
}

}  // namespace
