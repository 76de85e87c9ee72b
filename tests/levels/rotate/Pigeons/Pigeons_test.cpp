// Pigeons: one pigeon held at a time; each turns only along the shorter arc to its right angle;
// a tap swings home the pigeons that allow it and no other; the buttons go when the fourth starts
// its snap and the completion comes 0.5 s after it has locked; the placed sound is the only sound
// at a lock; the shared held pigeon and the snap listeners start clean with every level.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "levels/rotate/Pigeons/CircleSwipeRotator2D.h"
#include "levels/rotate/Pigeons/PigeonsHandler.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::Pigeons::CircleSwipeRotator2D;
namespace R = Velmora::Trickset::Rotate;

class PigeonsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Pigeons");
        ASSERT_TRUE(h->WaitForLevelReady());
        engine::Input::SetMultiTouchEnabled(true);
    }
    CircleSwipeRotator2D* Bird(int i) const {
        return Obj("Birds/Pigeon" + std::to_string(i))->GetComponent<CircleSwipeRotator2D>();
    }
    static engine::Vector3 OnCircle(const CircleSwipeRotator2D* b, float degrees, float radius = 0.6f) {
        const float a = degrees * engine::math::Deg2Rad;
        return b->transform()->position() + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * radius;
    }
    /// A finger down on the bird's circle at `from`, along it to `to`, and up.
    void Swipe(int finger, const CircleSwipeRotator2D* b, float from, float to, bool lift = true) {
        ASSERT_TRUE(h->touchDown(finger, OnCircle(b, from)));
        h->Step();
        for (int i = 1; i <= 20; ++i) {
            ASSERT_TRUE(h->touchMove(finger, OnCircle(b, from + (to - from) * static_cast<float>(i) / 20.0f)));
            h->Step();
        }
        if (lift) {
            ASSERT_TRUE(h->touchUp(finger));
            h->Step();
        }
    }
    float Shown(const CircleSwipeRotator2D* b) const { return R::NormalizeAngle(b->transform()->eulerAngles().z); }
};

TEST_F(PigeonsTest, WhileOnePigeonIsHeldTheOthersTakeNoTouch) {
    ASSERT_TRUE(h->touchDown(0, OnCircle(Bird(1), 90.0f)));
    h->Step();
    ASSERT_TRUE(Bird(1)->isPointerDown);
    ASSERT_TRUE(h->touchDown(1, OnCircle(Bird(4), 90.0f)));
    h->Step();
    EXPECT_FALSE(Bird(4)->isPointerDown);
    ASSERT_TRUE(h->touchUp(1));
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_EQ(CircleSwipeRotator2D::activeRotator.get(), nullptr);
    // Let go, the next press takes the other pigeon.
    ASSERT_TRUE(h->touchDown(1, OnCircle(Bird(4), 90.0f)));
    h->Step();
    EXPECT_TRUE(Bird(4)->isPointerDown);
    ASSERT_TRUE(h->touchUp(1));
    h->Step();
}

struct ArcCase {
    const char* name;
    float swipe;   // degrees swiped
    float setTo;   // where the set angle ends, degrees
    bool locks;
};

class PigeonsArc : public PigeonsTest, public ::testing::WithParamInterface<ArcCase> {};

// Pigeon1 stands at 40, right angle 0: clockwise brings it home, counter-clockwise is held at
// the start, and a swipe past home stops there.
TEST_P(PigeonsArc, TurnsOnlyAlongTheShorterArc) {
    const ArcCase& c = GetParam();
    CircleSwipeRotator2D* b = Bird(1);
    Swipe(0, b, 90.0f, 90.0f + c.swipe, false);
    EXPECT_NEAR(b->desiredRotationZ, c.setTo, 0.1f);
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.8f);
    EXPECT_EQ(b->isCompleted, c.locks);
    EXPECT_NEAR(Shown(b), c.locks ? 0.0f : c.setTo, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Table, PigeonsArc,
                         ::testing::Values(ArcCase{"AwayHeldAtTheStart", 60.0f, 40.0f, false},
                                           ArcCase{"PartWay", -20.0f, 20.0f, false},
                                           ArcCase{"PastHomeStopsThere", -90.0f, 0.0f, true},
                                           ArcCase{"BackAndForth", -30.0f, 10.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TapCase {
    const char* name;
    int bird;
    float radius;  // world units from the pivot
    bool locks;
};

class PigeonsTap : public PigeonsTest, public ::testing::WithParamInterface<TapCase> {};

// Pigeons 2 and 3 swing home on a tap, even one at the pivot; 1 and 4 do not.
TEST_P(PigeonsTap, ATapSwingsHomeOnlyThePigeonsThatAllowIt) {
    const TapCase& c = GetParam();
    CircleSwipeRotator2D* b = Bird(c.bird);
    ASSERT_TRUE(h->tap(OnCircle(b, 90.0f, c.radius)));
    h->Advance(0.6f);
    EXPECT_EQ(b->isCompleted, c.locks);
    EXPECT_EQ(h->soundsPlayed("PigeonsPlaced"), c.locks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, PigeonsTap,
                         ::testing::Values(TapCase{"TapOnTwo", 2, 0.6f, true}, TapCase{"TapAtThePivotOfThree", 3, 0.05f, true},
                                           TapCase{"TapOnOne", 1, 0.6f, false}, TapCase{"TapAtThePivotOfFour", 4, 0.05f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PigeonsTest, AHoldThatTurnedATapPigeonOutsideTheWindowLeavesItThere) {
    CircleSwipeRotator2D* b = Bird(2);  // at -35, a tap pigeon
    Swipe(0, b, 90.0f, 110.0f);
    h->Advance(0.8f);
    EXPECT_FALSE(b->isCompleted);
    EXPECT_NEAR(Shown(b), -15.0f, 0.2f);
}

// The pick sound on each press; at each lock the placed sound alone; the buttons go as the
// fourth snap starts, the completion 0.5 s after the fourth lock, once.
TEST_F(PigeonsTest, TheFourthSnapHidesTheButtonsAndItsLockCompletesOnce) {
    Swipe(0, Bird(1), 90.0f, 50.0f);
    Swipe(0, Bird(2), 90.0f, 125.0f);
    Swipe(0, Bird(3), 90.0f, 150.0f);
    h->Advance(0.5f);
    EXPECT_LT(uiHiddenAt, 0.0f);
    const size_t before = h->sounds().size();
    Swipe(0, Bird(4), 90.0f, 35.0f, false);
    const float fourthPress = Now();
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    const float snapStarted = Now();
    EXPECT_GE(uiHiddenAt, fourthPress);
    EXPECT_LE(uiHiddenAt, snapStarted);
    ASSERT_TRUE(h->AdvanceUntil([this] { return Bird(4)->isCompleted; }, 1.0f));
    const float locked = Now();
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - locked, 0.5f, 2.5f * h->config().frameSeconds);
    std::vector<std::string> clips;
    for (size_t i = before; i < h->sounds().size(); ++i) clips.push_back(h->sounds()[i].clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"PigeonsPick", "PigeonsPlaced"}));
}

TEST_F(PigeonsTest, TheHeldPigeonAndTheSnapListenersStartCleanWithEveryLevel) {
    int stray = 0;
    CircleSwipeRotator2D::OnCompleteAnimationStarted.Add(&stray, [&stray] { ++stray; });
    ASSERT_TRUE(h->touchDown(0, OnCircle(Bird(1), 90.0f)));
    h->Step();
    ASSERT_NE(CircleSwipeRotator2D::activeRotator.get(), nullptr);
    // Left by a reload while held.
    Play("Pigeons");
    ASSERT_TRUE(h->WaitForLevelReady());
    EXPECT_EQ(CircleSwipeRotator2D::activeRotator.get(), nullptr);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    ASSERT_TRUE(h->tap(OnCircle(Bird(2), 90.0f)));
    h->Advance(0.6f);
    EXPECT_TRUE(Bird(2)->isCompleted);
    EXPECT_EQ(stray, 0);
    CircleSwipeRotator2D::OnCompleteAnimationStarted.Remove(&stray);
}

}  // namespace
