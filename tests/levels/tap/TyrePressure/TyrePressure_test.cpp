// The tyre pump: a tap on nothing does nothing and a tap during a stroke is ignored; every pump
// plays both sounds and the hose animation, but pumps 2 and 4 leave the tyre, hose and needle
// as they are, so six pumps give four stages, 8 degrees of hose and 80 of needle; with fewer
// stages the tyre keeps its last while hose and needle still turn; the completion comes 1 s
// after the sixth hose animation.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/TyrePressure/TyrePressureHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::TyrePressure::TyrePressureHandler;

float Signed(float z) { return z > 180.0f ? z - 360.0f : z; }

class TyrePressureTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("TyrePressure");
        pump = h->levelObject()->GetComponent<TyrePressureHandler>();
        ASSERT_NE(pump, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        hose0 = Signed(pump->wireInflator->transform()->eulerAngles().z);
        needle0 = Signed(pump->needlePart->eulerAngles().z);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Pump() {
        ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 2.0f));
        const int before = pump->tyreSpriteCounter;
        ASSERT_TRUE(h->tap(Obj("Pump/Handle")));
        ASSERT_TRUE(h->AdvanceUntil([&] { return pump->tyreSpriteCounter > before; }, 2.0f));
        h->Advance(0.3f);  // the needle's turn
    }
    float Hose() const { return Signed(pump->wireInflator->transform()->eulerAngles().z) - hose0; }
    float Needle() const { return Signed(pump->needlePart->eulerAngles().z) - needle0; }

    TyrePressureHandler* pump = nullptr;
    float hose0 = 0.0f, needle0 = 0.0f;
};

TEST_F(TyrePressureTest, ATapOnNothingOrDuringAStrokeDoesNothing) {
    ASSERT_TRUE(h->tap(engine::Vector3(4.5f, -6.0f, 0.0f)));
    h->Advance(0.5f);
    EXPECT_EQ(h->soundsPlayed("airpump"), 0);
    ASSERT_TRUE(h->tap(Obj("Pump/Handle")));
    h->Advance(0.05f);
    ASSERT_TRUE(h->tap(Obj("Pump/Handle")));
    h->Advance(1.0f);
    EXPECT_EQ(h->soundsPlayed("airpump"), 1);
    EXPECT_EQ(pump->tyreSpriteCounter, 1);
}

TEST_F(TyrePressureTest, PumpsTwoAndFourLeaveTheTyreAndSixGiveFourStages) {
    const int expectedStage[] = {1, 1, 2, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        Pump();
        EXPECT_EQ(pump->tyreUpCounter, expectedStage[i]) << "pump " << i + 1;
        EXPECT_NEAR(Hose(), -2.0f * expectedStage[i], 0.01f) << "pump " << i + 1;
        EXPECT_NEAR(Needle(), -20.0f * expectedStage[i], 0.05f) << "pump " << i + 1;
        EXPECT_EQ(h->soundsPlayed("aironly"), i + 1);
        EXPECT_EQ(pump->wireInflator->sprite.get(), pump->wireSprites[0].get()) << "the hose rests between pumps";
    }
    EXPECT_EQ(pump->tyreInflator->sprite.get(), pump->tyreSprites[4].get());
    EXPECT_EQ(h->soundsPlayed("airpump"), 6);
}

TEST_F(TyrePressureTest, WithFewerStagesTheTyreKeepsItsLastAndTheRestStillTurns) {
    pump->tyreSprites.resize(2);
    for (int i = 0; i < 3; ++i) Pump();
    EXPECT_EQ(pump->tyreUpCounter, 2);
    EXPECT_EQ(pump->tyreInflator->sprite.get(), pump->tyreSprites[1].get());
    EXPECT_NEAR(Hose(), -4.0f, 0.01f);
    EXPECT_NEAR(Needle(), -40.0f, 0.05f);
}

TEST_F(TyrePressureTest, TheSixthPumpCompletesOneSecondAfterItsHose) {
    for (int i = 0; i < 5; ++i) Pump();
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 2.0f));
    ASSERT_TRUE(h->tap(Obj("Pump/Handle")));
    ASSERT_TRUE(h->AdvanceUntil([&] { return pump->tyreSpriteCounter == 6; }, 2.0f));
    const float pumped = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - pumped, 1.0f, 0.04f);
    EXPECT_NEAR(uiHiddenAt, pumped, 0.02f);
}

}  // namespace
