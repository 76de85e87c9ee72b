// RainingAnimals: the umbrella only moves up and down between its two heights; a release 1.5 or
// more from the goal leaves it there to grab again; resting the finger a second stops the stretch
// sound; a pulse every 1.25 of travel; the completion 2 s after the winning release.
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/drag/RainingAnimals/UmbrellaLifter.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::RainingAnimals::UmbrellaLifter;

class RainingAnimalsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("RainingAnimals");
        lifter = h->levelObject()->GetComponent<UmbrellaLifter>();
        ASSERT_NE(lifter, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    engine::Vector3 Umbrella() const { return Pos("Umbrella"); }
    float GoalY() const { return lifter->activeRenderer->transform()->position().y; }
    /// Finger 0 down on the umbrella, then moved to `to` in `steps` frames (held).
    void Hold(engine::Vector3 to, int steps = 12) {
        ASSERT_TRUE(drag_test::HoldMove(*h, Umbrella(), to, steps));
    }
    void Release() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    bool StretchPlaying() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->isAudioPlaying(
            Velmora::Core::AudioSources::gameplaySounds);
    }
    UmbrellaLifter* lifter = nullptr;
};

TEST_F(RainingAnimalsTest, TheUmbrellaOnlyRisesAndFallsBetweenItsHeights) {
    const float x = Umbrella().x;
    Hold(engine::Vector3(x + 3.0f, 8.0f, 0.0f));
    EXPECT_NEAR(Umbrella().x, x, 1e-4f);
    EXPECT_NEAR(Umbrella().y, lifter->maxX, 1e-4f);
    for (int k = 1; k <= 12; ++k) {
        ASSERT_TRUE(h->touchMove(0, engine::Vector3(x - 3.0f, 8.0f - 17.0f * k / 12.0f, 0.0f)));
        h->Step();
    }
    EXPECT_NEAR(Umbrella().y, lifter->minX, 1e-4f);
    Release();
}

TEST_F(RainingAnimalsTest, AReleaseAwayFromTheGoalLeavesTheUmbrellaWhereItIsToGrabAgain) {
    Hold(engine::Vector3(Umbrella().x, GoalY() - 1.6f, 0.0f));
    EXPECT_FALSE(lifter->isMoveBack);
    Release();
    const float y = Umbrella().y;
    h->Advance(3.0f);
    EXPECT_NEAR(Umbrella().y, y, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(lifter->selectedObject);

    Hold(engine::Vector3(Umbrella().x, GoalY() - 1.3f, 0.0f));
    EXPECT_TRUE(lifter->isMoveBack);
    Release();
    const float released = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(Now() - released, 2.0f + h->config().frameSeconds, 0.05f);
    EXPECT_NEAR(Umbrella().y, lifter->maxX, 1e-4f);
}

TEST_F(RainingAnimalsTest, RestingTheFingerASecondStopsTheStretchSoundAndMovingStartsItAgain) {
    Hold(engine::Vector3(Umbrella().x, 0.5f, 0.0f));
    ASSERT_TRUE(StretchPlaying());
    h->Advance(1.1f);
    EXPECT_FALSE(StretchPlaying());
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(Umbrella().x, 1.0f, 0.0f)));
    h->Step();
    EXPECT_TRUE(StretchPlaying());
    Release();
}

TEST_F(RainingAnimalsTest, APulseMarksEveryUnitAndAQuarterOfTravel) {
    const size_t before = h->haptics().size();
    // 5.5 of travel in steps of 0.1375; each pulse is judged before a step and restarts the count
    // where the umbrella then is: after 1.25, 2.75 and 4.125 of travel.
    Hold(engine::Vector3(Umbrella().x, Umbrella().y + 5.5f, 0.0f), 40);
    EXPECT_EQ(h->haptics().size() - before, 3u);
    Release();
}

}  // namespace
