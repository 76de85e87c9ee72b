// The sinking teddy: a tap anywhere, over the sky's interface too, pushes it up with a squeak and
// springs its ears, the no-network notice and the end hold taps; sinking flops the ears; at rest
// the bob plays again and a tap rewinds it; the clouds cross in 15, 18 and 21 s, one beyond the
// right edge starting from the left at once; the goal stops the bear, pops it out with one splash
// on its own source (silent with the sound switch off) and completes 3 s later, once.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/BearSink/BearCollision.h"
#include "levels/tap/BearSink/BearSinkHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::BearSink::BearSinkHandler;

// Each test starts with the level loaded and `bear` set to the handler found under the level
// object, and it checks that handler's own fields.
class BearSinkTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BearSink");
        bear = h->levelObject()->GetComponentInChildren<BearSinkHandler>();
        // A fatal failure inside SetUp makes googletest skip the test body, so no test goes on
        // with a null `bear`.
        ASSERT_NE(bear, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    float Vy() const { return bear->rb2D->velocity().y; }
    // Turns an angle above 180 into its negative equal, so the ears' two sides compare as mirror
    // values: 290 becomes -70, while 70 stays 70.
    float EarZ(const engine::Ref<engine::Transform>& ear) const {
        float z = ear->eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    /// Taps until the bear reaches the goal.
    void LiftToGoal() {
        // The cap of 40 taps ends the loop even if the goal is never reached; the check after it
        // then reports the failure.
        for (int i = 0; i < 40 && !GameBase::isInputDisabled; ++i) {
            ASSERT_TRUE(h->tap(harness::Target::Anywhere(bear->gameObject())));
            // Waits until the push has nearly worn off (upward speed below 1) or the goal has shut
            // the input, so the taps add up to a climb; 2 s bounds each wait.
            h->AdvanceUntil([&] { return GameBase::isInputDisabled || Vy() < 1.0f; }, 2.0f);
        }
        ASSERT_TRUE(GameBase::isInputDisabled) << "the bear reached the goal";
    }
    BearSinkHandler* bear = nullptr;
};

TEST_F(BearSinkTest, ATapAnywherePushesTheBearUpUnlessTheGatesHoldIt) {
    struct Row {
        const char* where;
        harness::Target target;
        bool internetPanel;
        bool pushes;
    };
    // The last row uses the first row's target and changes only the notice flag, so a different
    // result comes from the flag and not from the place tapped.
    const Row rows[] = {
        {"on the bear", harness::Target::Anywhere(bear->gameObject()), false, true},
        {"on the water", engine::Vector3(3.5f, -1.0f, 0.0f), false, true},
        {"in the sky", engine::Vector3(-2.0f, 6.0f, 0.0f), false, true},
        {"under the no-network notice", harness::Target::Anywhere(bear->gameObject()), true, false},
    };
    for (const Row& r : rows) {
        h->Advance(1.0f);  // sinking again
        // A bear already moving up would pass the speed check below without any push, so each row
        // must begin with it sinking.
        ASSERT_LT(Vy(), 0.0f) << r.where;
        // The count runs on through all the rows, so each row compares against its own starting
        // value.
        const int squeaks = h->soundsPlayed("bearTap");
        GameBase::isInternetPanel = r.internetPanel;
        ASSERT_TRUE(h->tap(r.target)) << r.where;
        // The flag is shared static state: left up, it would hold the taps of later rows too.
        GameBase::isInternetPanel = false;
        h->Advance(0.05f);  // the next fixed step takes the force
        EXPECT_EQ(h->soundsPlayed("bearTap") - squeaks, r.pushes ? 1 : 0) << r.where;
        EXPECT_EQ(Vy() > 0.0f, r.pushes) << r.where;
    }
}

TEST_F(BearSinkTest, SinkingFlopsTheEarsAndATapSpringsThemBack) {
    h->Advance(1.0f);
    ASSERT_TRUE(bear->isMovingDownward);
    EXPECT_NEAR(EarZ(bear->ear1), -70.0f, 0.5f);
    EXPECT_NEAR(EarZ(bear->ear2), 70.0f, 0.5f);
    ASSERT_TRUE(h->tap(harness::Target::Anywhere(bear->gameObject())));
    EXPECT_TRUE(bear->isMovingUpward);
    // The wait must be long enough for the ears to reach 0 but end before the bear turns down,
    // which would flop them again; the speed check confirms it is still rising.
    h->Advance(0.45f);  // still rising
    ASSERT_GT(Vy(), 0.0f);
    EXPECT_NEAR(EarZ(bear->ear1), 0.0f, 0.5f);
    EXPECT_NEAR(EarZ(bear->ear2), 0.0f, 0.5f);
}

TEST_F(BearSinkTest, TheBobPlaysAtRestAndATapRewindsIt) {
    const float start = 0.0f;  // the picture's place in the bear
    ASSERT_TRUE(h->tap(harness::Target::Anywhere(bear->gameObject())));
    EXPECT_FALSE(bear->bearTween.IsPlaying());
    // Both conditions must hold together, as a speed of zero alone would not show that the bob has
    // started.
    ASSERT_TRUE(h->AdvanceUntil([&] { return Vy() == 0.0f && bear->bearTween.IsPlaying(); }, 12.0f))
        << "resting on the seabed, the bob plays";
    h->Advance(0.6f);
    // The picture must have left its place first; otherwise the return to `start` after the tap
    // would prove nothing.
    EXPECT_GT(bear->bearSprite->localPosition().y, start + 0.05f);
    ASSERT_TRUE(h->tap(harness::Target::Anywhere(bear->gameObject())));
    EXPECT_FALSE(bear->bearTween.IsPlaying());
    EXPECT_NEAR(bear->bearSprite->localPosition().y, start, 1e-3f);
}

TEST_F(BearSinkTest, TheCloudsCrossAtTheirOwnPaceAndOneBeyondTheRightEdgeStartsFromTheLeft) {
    ASSERT_EQ(bear->clouds.size(), 3u);
    for (const auto& cloud : bear->clouds) {
        engine::Vector3 p = cloud->transform()->localPosition();
        // The parent's x plus its width is its right edge, and 400 more puts the cloud outside: a
        // parent from -500 with width 1000 gives 900.
        p.x = cloud->parentRectTransform()->rect().x + cloud->parentRectTransform()->rect().width + 400.0f;
        cloud->transform()->SetLocalPosition(p);
    }
    // Called after the clouds are moved, so that the movement starts from the new places.
    bear->StartCloudMovement();
    h->Advance(0.1f);
    float x0[3];
    for (size_t i = 0; i < 3; ++i) {
        const engine::RectTransform* cloud = bear->clouds[i].get();
        x0[i] = cloud->transform()->localPosition().x;
        EXPECT_LT(x0[i], cloud->parentRectTransform()->rect().x - bear->cloudEdgePadding)
            << "cloud " << i << " starts beyond the left edge";
    }
    h->Advance(1.0f);
    const float crossings[] = {15.0f, 18.0f, 21.0f};
    for (size_t i = 0; i < 3; ++i) {
        const engine::RectTransform* cloud = bear->clouds[i].get();
        const engine::Rect room = cloud->parentRectTransform()->rect();
        // The absolute value keeps the width positive for a cloud mirrored by a negative x scale.
        const float width = std::abs(cloud->transform()->localScale().x) * cloud->rect().width;
        // A full crossing covers the room, the padding on both sides and the cloud's own width:
        // 1000 + 2 * 100 + 200 would be 1400 units.
        const float span = room.width + 2.0f * bear->cloudEdgePadding + width;
        // Exactly 1 s lies between the two samples, so the distance moved is also the speed per
        // second, and span / speed is the crossing time.
        const float speed = cloud->transform()->localPosition().x - x0[i];
        EXPECT_NEAR(span / speed, crossings[i], 0.2f) << "cloud " << i;
    }
}

TEST_F(BearSinkTest, TheGoalPopsTheBearOutWithOneSplashAndCompletesOnce) {
    LiftToGoal();
    // LiftToGoal stops waiting once the input is shut, so this time stands for the moment of the
    // goal in the checks below.
    const float reached = Now();
    EXPECT_EQ(bear->rb2D->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(bear->rb2D->velocity().y, 0.0f);
    EXPECT_NEAR(uiHiddenAt, reached, 0.05f);
    EXPECT_EQ(h->soundsPlayed("BearSinkSplash"), 1);
    h->Advance(0.3f);
    EXPECT_NEAR(bear->transform()->localPosition().y, 4.65f, 1e-3f);
    EXPECT_TRUE(bear->waterDroplets->activeSelf());
    EXPECT_TRUE(bear->bearMask->gameObject()->activeSelf());
    const int squeaks = h->soundsPlayed("bearTap");
    // The tap call itself still succeeds here; only the unchanged squeak count shows that the bear
    // ignored it.
    ASSERT_TRUE(h->tap(harness::Target::Anywhere(bear->gameObject())));
    EXPECT_EQ(h->soundsPlayed("bearTap"), squeaks) << "the end takes no tap";
    // Called by hand while the first ending is still running; a second run would show up as
    // another splash or another completion.
    bear->onActivityCompleted();  // a second entry starts nothing
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 4.0f));
    EXPECT_NEAR(completedAt - reached, 3.0f, 0.05f);
    EXPECT_FALSE(bear->bearMask->gameObject()->activeSelf());
    EXPECT_EQ(h->soundsPlayed("BearSinkSplash"), 1);
    // Leaves time for a second completion to arrive before the count is checked.
    h->Advance(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(BearSinkTest, TheSplashOnItsOwnSourceObeysTheSoundSwitch) {
    Velmora::Core::SettingsState::SetSoundState(false);
    // The lift must still succeed with the sound off, so the switch silences the taps without
    // stopping their push.
    LiftToGoal();
    h->Advance(0.5f);
    EXPECT_EQ(h->soundsPlayed("BearSinkSplash"), 0);
    EXPECT_EQ(h->soundsPlayed("bearTap"), 0);
}

// Uses a bare engine instead of the level fixture, so that the two components exist with none of
// their references assigned.
TEST(BearSinkData, MissingReferencesAreNamed) {
    engine::Engine engine;
    engine::GameObject::Create("Bear")->AddComponent<BearSinkHandler>();
    engine::GameObject::Create("Goal")->AddComponent<Velmora::Trickset::BearSink::BearCollision>();
    // The capture is in place before the step, so errors logged during that step are caught, each
    // starting with its object's name.
    engine::LogCapture capture;
    engine.Step(0.02f);
    EXPECT_TRUE(capture.Contains("Bear: BearSinkHandler.rb2D is missing", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Goal: BearCollision.controller is missing", engine::LogLevel::Error));
}

}  // namespace
