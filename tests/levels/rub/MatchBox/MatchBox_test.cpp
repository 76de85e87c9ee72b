// The match: a still match or one moved 0.1 units or less between physics steps makes no spark;
// sparks of separate drags add up; the match lights a quarter second after the sixth spark with
// the finger still down, and however many sparks come late the level completes once.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/rub/MatchBox/MatchBoxManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::MatchBox::ColliderMovementCheck;
using Velmora::Trickset::MatchBox::MatchBoxManager;

class MatchBoxTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("MatchBox");
        box = h->levelObject()->GetComponent<MatchBoxManager>();
        strip = h->levelObject()->GetComponentInChildren<ColliderMovementCheck>();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(strip, nullptr);
        match = box->matchStick->transform();
    }
    engine::Vector3 StripLeft() const { return Obj("Box/Strip/Left")->transform()->position(); }
    /// Takes the match and puts its head on the strip's left end in one frame, then holds it.
    void OnTheStrip() {
        Down(match->position());
        at = StripLeft();
        MoveTo(at);
        MoveTo(at, 18);
    }
    /// Moves the held match along the strip by `step` units a frame for `frames` frames.
    void Stroke(float step, int frames) {
        for (int i = 0; i < frames; ++i) {
            at.x += step;
            MoveTo(at);
        }
    }
    /// One quick jerk of the held match, then a rest long enough for its spark to settle.
    void Jerk() {
        Stroke(0.3f, 1);
        MoveTo(at, 20);
    }
    MatchBoxManager* box = nullptr;
    ColliderMovementCheck* strip = nullptr;
    engine::Transform* match = nullptr;
    engine::Vector3 at{0.0f};
};

TEST_F(MatchBoxTest, OnlyAMoveOfMoreThanATenthOfAUnitBetweenStepsSparks) {
    struct Case { float perFrame; int frames; bool sparks; };
    OnTheStrip();
    for (const Case c : {Case{0.0f, 30, false}, {0.04f, 30, false}, {0.3f, 2, true}}) {
        const int before = strip->counter;
        Stroke(c.perFrame, c.frames);
        MoveTo(at, 20);
        EXPECT_EQ(strip->counter > before, c.sparks) << c.perFrame << " units a frame";
    }
    Up();
    EXPECT_FALSE(box->Completed());
}

TEST_F(MatchBoxTest, SparksOfSeparateDragsAddUpAndTheMatchLightsAQuarterSecondAfterTheSixth) {
    OnTheStrip();
    for (int i = 0; i < 3; ++i) Jerk();
    Up();
    ASSERT_EQ(strip->counter, 3);
    h->Advance(0.8f);  // the match goes home
    OnTheStrip();
    for (int i = 0; i < 2; ++i) Jerk();
    ASSERT_EQ(strip->counter, 5);
    EXPECT_FALSE(box->Completed());
    Stroke(0.3f, 1);
    MoveTo(at, 2);  // the spark comes at the next physics step
    ASSERT_EQ(strip->counter, 6);
    MoveTo(at, 10);  // under 0.25 s since the spark, finger still down
    EXPECT_FALSE(box->Completed());
    MoveTo(at, 8);
    EXPECT_TRUE(box->Completed());
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_TRUE(box->stickSprite->activeSelf()) << "the match did not light";
    EXPECT_EQ(uiHidden, 1);
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(match->localPosition(), box->originalPosition), 0.0f, 1e-3f);
    Up();
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(MatchBoxTest, LateSparksAfterTheSixthCompleteTheLevelOnce) {
    OnTheStrip();
    Stroke(0.25f, 16);  // one fast stroke: a spark nearly every step
    ASSERT_GT(strip->counter, 8);
    MoveTo(at, 60);
    EXPECT_TRUE(box->Completed());
    box->isPlacable = true;  // one more late spark's flag
    h->Advance(3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uiHidden, 1);
    Up();
}

}  // namespace
