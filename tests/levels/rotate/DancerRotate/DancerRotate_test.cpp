// The dancer: only a clockwise drag tilts it; let go short of the pose it swings back upright in
// 0.25 s, and a press meanwhile is ignored; at about 41 degrees the pose holds with the win
// sound and a heavy pulse, and the completion comes once, 0.5 s later.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "framework/events/GameBase.h"
#include "levels/rotate/DancerRotate/DancerRotateHandler.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::DancerRotate::DancerRotateHandler;

class DancerTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("DancerRotate");
        ASSERT_TRUE(h->WaitForLevelReady());
        handler = h->levelObject()->GetComponent<DancerRotateHandler>();
        ASSERT_NE(handler, nullptr);
        dancer = Obj("Dancer");
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 Around(float degrees, float radius = 1.6f) const {
        const float a = degrees * engine::math::Deg2Rad;
        return dancer->transform()->position() + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * radius;
    }
    /// A finger down above the pivot, round it to `to` degrees (90 is straight up), held there.
    void DragTo(float to) {
        ASSERT_TRUE(h->touchDown(0, Around(90.0f)));
        h->Step();
        for (int i = 1; i <= 20; ++i) {
            ASSERT_TRUE(h->touchMove(0, Around(90.0f + (to - 90.0f) * static_cast<float>(i) / 20.0f)));
            h->Step();
        }
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    float Tilt() const { return Velmora::Trickset::Rotate::NormalizeAngle(dancer->transform()->eulerAngles().z); }

    DancerRotateHandler* handler = nullptr;
    engine::GameObject* dancer = nullptr;
};

struct TiltCase {
    const char* name;
    float to;    // where the finger goes round the pivot, degrees (90: above it)
    float tilt;  // the dancer's turn while held, degrees
};

class DancerTilt : public DancerTest, public ::testing::WithParamInterface<TiltCase> {};

// Counter-clockwise holds it upright; clockwise short of the pose tilts it, and the release swings
// it back upright within 0.25 s.
TEST_P(DancerTilt, ShortOfThePoseItSwingsBackUpright) {
    const TiltCase& c = GetParam();
    DragTo(c.to);
    EXPECT_NEAR(Tilt(), c.tilt, 0.5f);
    Lift();
    EXPECT_TRUE(handler->isMoving);
    h->Advance(0.3f);
    EXPECT_FALSE(handler->isMoving);
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
    EXPECT_FALSE(handler->won());
    EXPECT_LT(completedAt, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, DancerTilt,
                         ::testing::Values(TiltCase{"CounterClockwise", 140.0f, 0.0f}, TiltCase{"Clockwise35", 55.0f, -35.0f},
                                           TiltCase{"Clockwise40", 50.0f, -40.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DancerTest, APressBesideTheDancerSoundsAndChangesNothing) {
    ASSERT_TRUE(h->tap(engine::Vector3(4.0f, 3.0f, 0.0f)));
    EXPECT_EQ(h->soundsPlayed("DancePress"), 1);
    EXPECT_FALSE(handler->isDragging);
    h->Advance(0.3f);
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
}

TEST_F(DancerTest, APressDuringTheSwingBackIsIgnored) {
    DragTo(55.0f);
    Lift();
    ASSERT_TRUE(handler->isMoving);
    const int presses = h->soundsPlayed("DancePress");
    ASSERT_TRUE(h->touchDown(0, Around(90.0f)));
    h->Step();
    EXPECT_EQ(h->soundsPlayed("DancePress"), presses);
    EXPECT_FALSE(handler->isDragging);
    Lift();
}

TEST_F(DancerTest, AtAbout41DegreesThePoseHoldsAndTheLevelCompletesOnceHalfASecondLater) {
    const size_t pulses = h->haptics().size();
    ASSERT_TRUE(h->touchDown(0, Around(90.0f)));
    h->Step();
    float wonAt = -1.0f;
    for (int i = 1; i <= 30 && wonAt < 0.0f; ++i) {
        ASSERT_TRUE(h->touchMove(0, Around(90.0f - 2.0f * static_cast<float>(i))));
        h->Step();
        if (handler->won()) wonAt = Now();
    }
    ASSERT_GE(wonAt, 0.0f);
    EXPECT_LT(Tilt(), -40.9f);
    EXPECT_GT(Tilt(), -43.0f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("DanceWin"), 1);
    ASSERT_EQ(h->haptics().size(), pulses + 1);
    EXPECT_EQ(h->haptics().back().type, engine::HapticType::Heavy);
    Lift();
    h->Advance(1.0f);
    EXPECT_NEAR(Tilt(), -42.0f, 1.1f);  // the pose holds after the release
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - wonAt, 0.5f, 2.5f * h->config().frameSeconds);
}

}  // namespace
