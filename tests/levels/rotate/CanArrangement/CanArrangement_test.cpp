// The can labels: a sideways swipe that starts on a can slides its label; within 0.1 of the front
// it snaps there, the can pops and, with every can set, the level completes a second after the
// last pop. Releases short of the window leave the label where it is, a set can ignores swipes,
// the turning loop plays while a label moves and stops when it goes still, and nothing moves under
// the no-network notice.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/rotate/CanArrangement/CanManager.h"
#include "levels/rotate/CanArrangement/CanSwipe.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::CanArrangement::CanManager;
using Velmora::Trickset::CanArrangement::CanSwipe;

class CanArrangementTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CanArrangement");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<CanManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->cans.size(), 3u);
    }
    CanSwipe* Can(int i) const { return manager->cans[static_cast<std::size_t>(i)].get(); }
    float LabelX(int i) const { return Can(i)->canSprite->localPosition().x; }
    /// Puts a finger down on can `i` at `offset` world units right of its middle.
    void Down(int i, float offset = 0.0f) {
        finger = Can(i)->transform()->position() + engine::Vector3(offset, 0.0f, 0.0f);
        ASSERT_TRUE(h->touchDown(0, finger));
        h->Step();
    }
    /// Moves the finger `dx` world units sideways in `frames` equal steps, keeping it down.
    void Move(float dx, int frames = 10) {
        const engine::Vector3 from = finger;
        finger.x += dx;
        for (int k = 1; k <= frames; ++k) {
            ASSERT_TRUE(h->touchMove(0, from + (finger - from) * (static_cast<float>(k) / static_cast<float>(frames))));
            h->Step();
        }
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    /// Swipes can `i` by the label's distance to the front, starting half of it behind the middle.
    void SetCan(int i) {
        const float d = Can(i)->targetPosition - LabelX(i);
        Down(i, -d * 0.5f);
        Move(d, 20);
        Lift();
    }
    bool LoopChannelPlaying() const {
        auto* sound = Velmora::Core::ServiceManager::instance()->soundManager.get();
        return sound && sound->isAudioPlaying(Velmora::Core::AudioSources::gameplaySounds);
    }

    CanManager* manager = nullptr;
    engine::Vector3 finger{0.0f};
};

TEST_F(CanArrangementTest, EveryCanSetCompletesOnceASecondAfterTheLastPop) {
    SetCan(0);
    SetCan(1);
    EXPECT_TRUE(Can(0)->isSet);
    EXPECT_TRUE(Can(1)->isSet);
    EXPECT_EQ(h->soundsPlayed("CanArrangementSet"), 2);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(GameBase::isInputDisabled);
    SetCan(2);
    const float setAt = Now();
    EXPECT_FALSE(GameBase::isInputDisabled);  // held only once the pop ends
    h->AdvanceUntil([&] { return GameBase::isInputDisabled; }, 1.0f);
    EXPECT_NEAR(Now() - setAt, 2.0f * Can(2)->popDuration, 3.0f * h->config().frameSeconds);
    const float poppedAt = Now();
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - poppedAt, 1.0f, 3.0f * h->config().frameSeconds);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(LabelX(i), Can(i)->targetPosition) << i;
        EXPECT_NEAR(Can(i)->canSprite->localScale().x, 1.0f, 1e-5f) << i;
    }
}

// Two cans whose pops end after every can is set both ask for the completion: it comes once.
TEST_F(CanArrangementTest, PopsEndingTogetherCompleteOnce) {
    SetCan(0);
    Can(1)->popDuration = 0.6f;  // still popping when the last can is set
    SetCan(1);
    SetCan(2);
    h->Advance(0.05f + 2.0f * Can(1)->popDuration + 1.2f);
    EXPECT_EQ(completions, 1);
}

struct ReleaseCase {
    const char* name;
    float fromFront;  // label distance from the front at the release, local units
    bool sets;
};

class CanRelease : public CanArrangementTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Moved by 0.2 a frame from far off, so the window is met only where the release leaves it.
TEST_P(CanRelease, OnlyWithinTheWindowTheLabelSnapsElseItStaysWhereLetGo) {
    const ReleaseCase& c = GetParam();
    CanSwipe* can = Can(0);
    can->positionThreshold = -1.0f;  // nothing sets while held
    const float d = can->targetPosition + c.fromFront - LabelX(0);
    Down(0, 0.6f);
    Move(d, 12);
    can->positionThreshold = 0.1f;
    Lift();
    h->Advance(0.5f);
    EXPECT_EQ(can->isSet, c.sets);
    EXPECT_NEAR(LabelX(0), c.sets ? can->targetPosition : can->targetPosition + c.fromFront, 1e-4f);
    EXPECT_EQ(h->soundsPlayed("CanArrangementSet"), c.sets ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CanRelease,
                         ::testing::Values(ReleaseCase{"OnTheFront", 0.0f, true},
                                           ReleaseCase{"JustInsideRight", 0.09f, true},
                                           ReleaseCase{"JustInsideLeft", -0.09f, true},
                                           ReleaseCase{"JustOutside", 0.12f, false},
                                           ReleaseCase{"FarOff", -0.8f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanArrangementTest, OneFastSwipePastTheFrontDoesNotSetItAndTheLabelStopsAtItsLimit) {
    // The middle can's label starts left of the front; 4.5 units in one frame jumps past it.
    ASSERT_LT(LabelX(1), Can(1)->targetPosition - 1.0f);
    Down(1, 0.6f);
    Move(4.5f, 1);
    EXPECT_FALSE(Can(1)->isSet);
    EXPECT_FLOAT_EQ(LabelX(1), Can(1)->maxX);
    Move(-8.0f, 2);  // back across in two frames, neither within 0.1 of the front
    EXPECT_FLOAT_EQ(LabelX(1), Can(1)->minX);
    Lift();
    EXPECT_FALSE(Can(1)->isSet);
}

TEST_F(CanArrangementTest, ASwipeStartedOffTheCanOrOnAnotherMovesNoLabel) {
    const float before0 = LabelX(0), before1 = LabelX(1);
    finger = Can(0)->transform()->position() + engine::Vector3(0.0f, 3.0f, 0.0f);  // the wall above
    ASSERT_TRUE(h->touchDown(0, finger));
    h->Step();
    Move(-1.0f);
    Lift();
    Down(1, 0.0f);
    Move(-1.0f);
    Lift();
    EXPECT_FLOAT_EQ(LabelX(0), before0);
    EXPECT_NE(LabelX(1), before1);
}

TEST_F(CanArrangementTest, ASetCanIgnoresFurtherSwipes) {
    SetCan(0);
    h->Advance(0.5f);
    Down(0, 0.0f);
    Move(1.0f);
    Lift();
    EXPECT_FLOAT_EQ(LabelX(0), Can(0)->targetPosition);
    EXPECT_EQ(h->soundsPlayed("CanArrangementSet"), 1);
}

TEST_F(CanArrangementTest, TheTurningLoopPlaysWhileTheLabelMovesAndStopsWhenItGoesStill) {
    Down(0, 0.6f);
    EXPECT_FALSE(Can(0)->isDragLoopPlaying);
    Move(0.3f, 6);
    EXPECT_TRUE(Can(0)->isDragLoopPlaying);
    EXPECT_TRUE(LoopChannelPlaying());
    EXPECT_EQ(h->soundsPlayed("CanArrangementTurnLoop"), 1);
    h->Advance(Can(0)->dragLoopStopDelay + 0.05f);  // held still
    EXPECT_FALSE(Can(0)->isDragLoopPlaying);
    EXPECT_FALSE(LoopChannelPlaying());
    Move(0.3f, 6);  // moving again starts it again
    EXPECT_TRUE(Can(0)->isDragLoopPlaying);
    Lift();
    EXPECT_FALSE(Can(0)->isDragLoopPlaying);
    EXPECT_FALSE(LoopChannelPlaying());
    // A second can turned next plays the same loop on the same channel.
    Down(1, 0.0f);
    Move(0.3f, 6);
    EXPECT_TRUE(Can(1)->isDragLoopPlaying);
    EXPECT_EQ(h->soundsPlayed("CanArrangementTurnLoop"), 3);
    Lift();
}

TEST_F(CanArrangementTest, NothingMovesUnderTheNoNetworkNotice) {
    GameBase::isInternetPanel = true;
    const float before = LabelX(0);
    Down(0, 0.6f);
    Move(-1.0f);
    Lift();
    EXPECT_FLOAT_EQ(LabelX(0), before);
    GameBase::isInternetPanel = false;
}

TEST_F(CanArrangementTest, TheSolutionSetsEveryCanAndCompletes) {
    EXPECT_TRUE(Solve("CanArrangement"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
