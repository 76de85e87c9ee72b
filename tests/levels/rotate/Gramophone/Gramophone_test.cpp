// Gramophone: the horn is held within its range without winding up past it; the crank loop
// starts with the drag, not with the turn, and stops at the release; the snap pulses once and
// plays the tune; the completion comes once, 0.5 s of unscaled time after the lock, and never when
// the handler is switched off during the wait.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "levels/rotate/Gramophone/CircleSwipeRotator2D.h"
#include "levels/rotate/Gramophone/GramophoneHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::Gramophone::CircleSwipeRotator2D;
using Velmora::Trickset::Gramophone::GramophoneHandler;

class GramophoneTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Gramophone");
        ASSERT_TRUE(h->WaitForLevelReady());
        horn = Obj("Horn")->GetComponent<CircleSwipeRotator2D>();
        handler = h->levelObject()->GetComponent<GramophoneHandler>();
        ASSERT_NE(horn, nullptr);
        ASSERT_NE(handler, nullptr);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GameplayLevelTest::TearDown();
    }
    /// On the horn's axis (it points up at 0 degrees), `radius` from the pivot, at `degrees` of
    /// the horn's own turn.
    engine::Vector3 OnHorn(float degrees, float radius = 1.2f) const {
        const float a = (degrees + 90.0f) * engine::math::Deg2Rad;
        return horn->transform()->position() + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * radius;
    }
    void Down() {
        ASSERT_TRUE(h->touchDown(0, OnHorn(-60.0f)));
        h->Step();
    }
    void TurnTo(float from, float to, int steps = 20) {
        for (int i = 1; i <= steps; ++i) {
            ASSERT_TRUE(h->touchMove(0, OnHorn(from + (to - from) * static_cast<float>(i) / steps)));
            h->Step();
        }
    }
    void Up() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    int RaisedOnComplete() const { return h->raised("onComplete"); }

    CircleSwipeRotator2D* horn = nullptr;
    GramophoneHandler* handler = nullptr;
};

TEST_F(GramophoneTest, TheRangeHoldsTheHornWithoutWindingUp) {
    Down();
    TurnTo(-60.0f, 110.0f, 40);  // through the right angle (60) and on past the end of the range
    EXPECT_FLOAT_EQ(horn->desiredRotationZ, 80.0f);
    TurnTo(110.0f, 100.0f, 2);  // back: the part moves at once
    EXPECT_NEAR(horn->desiredRotationZ, 70.0f, 0.1f);
    Up();
    h->Advance(0.6f);
    EXPECT_FALSE(horn->isCompleted);  // 10 degrees past its right angle
}

TEST_F(GramophoneTest, TheCrankLoopStartsWithTheDragAndStopsAtTheRelease) {
    Down();
    EXPECT_TRUE(horn->isRotateSfxPlaying);
    EXPECT_EQ(h->soundsPlayed("GramophoneCrank"), 1);
    TurnTo(-60.0f, -30.0f);
    EXPECT_EQ(h->soundsPlayed("GramophoneCrank"), 1);  // one loop for the whole drag
    Up();
    EXPECT_FALSE(horn->isRotateSfxPlaying);
    h->Advance(0.5f);
    EXPECT_FALSE(horn->isCompleted);
}

TEST_F(GramophoneTest, TheSnapPulsesAndPlaysTheTuneAndTheCompletionComesOnceAfterHalfASecondUnscaled) {
    const size_t pulsesBefore = h->haptics().size();
    Down();
    TurnTo(-60.0f, 58.0f, 30);
    Up();
    ASSERT_TRUE(horn->isCompleting);
    ASSERT_EQ(h->haptics().size(), pulsesBefore + 1);
    EXPECT_EQ(h->haptics().back().type, engine::HapticType::Medium);
    EXPECT_EQ(h->soundsPlayed("GramophoneTune"), 1);
    ASSERT_TRUE(h->AdvanceUntil([this] { return horn->isCompleted; }, 1.0f));
    const float locked = Now();
    EXPECT_EQ(RaisedOnComplete(), 1);
    EXPECT_GE(uiHiddenAt, 0.0f);
    EXPECT_TRUE(Obj("Notes")->activeSelf());
    // The wait runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - locked, 0.5f, 2.5f * h->config().frameSeconds);
    handler->CompleteLevel();
    h->Advance(1.0f);
    EXPECT_EQ(RaisedOnComplete(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(GramophoneTest, AHandlerSwitchedOffDuringTheWaitNeverCompletes) {
    handler->CompleteLevel();
    h->Step();
    handler->SetEnabled(false);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
