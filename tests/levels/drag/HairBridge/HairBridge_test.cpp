// HairBridge: the strand waits for 0.08 of pointer travel, follows the pointer eased along its
// line (arriving a few frames after the finger), springs back on an early release, and takes no
// press that another collider answers; its arrival starts the squirrel's four hops (one for a
// jumpCount below 2) whose end completes the level 0.75 s later, input off.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/drag/HairBridge/HairBridgeHandler.h"
#include "levels/drag/HairBridge/SquirrelJumpHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/HeldGesture.h"

namespace {

using namespace Velmora::Trickset::HairBridge;
using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;

// Drives a loaded level through simulated touches and game time. The strand tests compare against
// the two ends of its line, and the squirrel tests start the hops directly, without dragging the
// strand first.
class HairBridgeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HairBridge");
        hair = h->levelObject()->GetComponent<HairBridgeHandler>();
        squirrel = h->levelObject()->GetComponent<SquirrelJumpHandler>();
        ASSERT_NE(hair, nullptr);
        ASSERT_NE(squirrel, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        // Both ends are kept as copies, read once the level is ready and before any touch, so they
        // still mark the rest position and the target after the strand has moved.
        start = Strand();
        goal = hair->targetPoint->position();
    }
    void TearDown() override {
        // This flag is static and a finished crossing leaves it true, so it would outlast the
        // level object if it were not cleared here.
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 Strand() const { return hair->hairTransform->position(); }
    // Asks about the whole gameplay channel, not one clip: whatever plays there counts as
    // stretching.
    bool Stretching() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->isAudioPlaying(AudioSources::gameplaySounds);
    }
    /// Holds the strand and carries the finger to where the strand would stand at the target.
    void HoldOntoTheTarget(int steps = 10) { ASSERT_TRUE(drag_test::HoldMove(*h, start, goal, steps)); }
    HairBridgeHandler* hair = nullptr;
    SquirrelJumpHandler* squirrel = nullptr;
    engine::Vector3 start{0.0f}, goal{0.0f};
};

TEST_F(HairBridgeTest, TheStrandWaitsForAFingerTravelOf8Hundredths) {
    // Unit length, so the factors below are world distances: 0.07 stays under the 0.08 threshold
    // and 0.5 goes well past it.
    const engine::Vector3 along = glm::normalize(goal - start);
    ASSERT_TRUE(drag_test::HoldMove(*h, start, start + along * 0.07f, 3));
    EXPECT_TRUE(hair->isPressed);
    EXPECT_FALSE(hair->isDragging);
    // Compared exactly, since below the threshold the strand must not move at all, though the
    // press is already taken.
    EXPECT_EQ(Strand(), start);
    ASSERT_TRUE(h->touchMove(0, start + along * 0.5f));
    h->Step();
    EXPECT_TRUE(hair->isDragging);
    // One eased frame covers only part of the 0.5, so just the start of the movement is checked.
    EXPECT_GT(glm::distance(Strand(), start), 0.0f);
    EXPECT_TRUE(Stretching());
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(Stretching());
}

TEST_F(HairBridgeTest, TheStrandArrivesAFewFramesAfterTheFingerAndStartsTheHops) {
    HoldOntoTheTarget();
    EXPECT_FALSE(hair->isCompleted) << "eased, the strand is still on its way when the finger arrives";
    int frames = 0;
    // The cap of 30 ends the loop if the strand never arrives; the checks below accept 2 to 19
    // frames.
    while (!hair->isCompleted && frames < 30) {
        h->Step();
        ++frames;
    }
    EXPECT_TRUE(hair->isCompleted);
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 20);
    // Exact again: on arrival the strand stands on the target itself, not merely close to it as
    // easing alone might leave it.
    EXPECT_EQ(Strand(), goal);
    EXPECT_FALSE(hair->interactionCollider->enabled());
    EXPECT_TRUE(squirrel->isJumping);
    EXPECT_TRUE(squirrel->objectToEnableDuringJump->activeSelf());
    EXPECT_FALSE(squirrel->squirrelSpriteRenderer->enabled());
}

TEST_F(HairBridgeTest, LetGoEarlyTheStrandSpringsBackInAThirdOfASecond) {
    ASSERT_TRUE(drag_test::HoldMove(*h, start, (start + goal) * 0.5f, 10));
    // Gives the eased strand time to catch up with the finger, so there is a real distance to
    // spring back over.
    h->Advance(0.3f);
    ASSERT_GT(glm::distance(Strand(), start), 1.0f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    // The two waits bracket the return: still away after 0.15 s, home after 0.35 s.
    h->Advance(0.15f);
    EXPECT_GT(glm::distance(Strand(), start), 0.01f);
    h->Advance(0.2f);
    EXPECT_NEAR(glm::distance(Strand(), start), 0.0f, 1e-4f);
    EXPECT_FALSE(hair->isCompleted);
}

TEST_F(HairBridgeTest, APressThatAnotherColliderAnswersTakesNothing) {
    engine::GameObject* leaf = engine::GameObject::Create("Leaf");
    // Nearer the camera than the strand, so the query answers the leaf.
    leaf->transform()->SetPosition(start + engine::Vector3(0, 0, -1));
    auto* leafCollider = leaf->AddComponent<engine::BoxCollider2D>();
    h->Step();
    // Without this precondition the test could pass for another reason than the leaf taking the
    // press.
    ASSERT_EQ(engine::Physics2D::OverlapPoint(engine::Vector2(start)), leafCollider);
    ASSERT_TRUE(h->touchDown(0, start));
    h->Step();
    EXPECT_FALSE(hair->isPressed);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(HairBridgeTest, TheHopsTakeTheirTimeAndTheCompletionFollowsThreeQuartersOfASecondLater) {
    struct Case {
        int jumpCount;
        int landings;
    };
    // The crossing lasts 1.6 s whatever the count: four hops take 0.4 s each, a single one the
    // full 1.6 s, and a count of 0 still gives one hop.
    for (const Case c : {Case{4, 4}, Case{1, 1}, Case{0, 1}}) {
        squirrel->ResetToStart();
        squirrel->jumpCount = c.jumpCount;
        const engine::Vector3 from = squirrel->startPoint->position(), to = squirrel->finalPoint->position();
        squirrel->PlayJumpSequence();
        const float began = Now();
        // Each hop lands on its even share of the way.
        for (int i = 1; i <= c.landings; ++i) {
            // Stopping half a frame early keeps rounding from pushing the sample a frame late. For
            // landing 2 of 4 the wait ends at the first frame from 0.7917 s on, with the squirrel
            // expected halfway.
            h->AdvanceUntil([&] { return Now() - began >= 1.6f * static_cast<float>(i) / static_cast<float>(c.landings) - 0.5f / 60.0f; }, 2.0f);
            const engine::Vector3 landing = from + (to - from) * (static_cast<float>(i) / static_cast<float>(c.landings));
            EXPECT_NEAR(glm::distance(squirrel->squirrelTransform->position(), landing), 0.0f, 0.12f)
                << c.jumpCount << " hop(s), landing " << i;
        }
        ASSERT_TRUE(h->AdvanceUntil([&] { return squirrel->hasCompleted; }, 1.0f));
        EXPECT_NEAR(Now() - began, 1.6f, 2.0f / 60.0f) << c.jumpCount;
        EXPECT_EQ(squirrel->squirrelTransform->position(), to);
    }
    // The cases run back to back, so the first crossing's 0.75 s delay runs out during the second
    // crossing.
    EXPECT_EQ(completions, 1) << "each crossing calls CompleteLevel; the completion is asked for once";
}

TEST_F(HairBridgeTest, TheSquirrelsCrossingCompletesTheLevelThreeQuartersOfASecondLaterWithInputOff) {
    squirrel->PlayJumpSequence();
    ASSERT_TRUE(h->AdvanceUntil([&] { return squirrel->hasCompleted; }, 2.0f));
    // Taken on the frame the crossing ends; input is already off and "Done" already showing then,
    // ahead of the delayed completion.
    const float crossed = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_TRUE(h->Find("Done")->activeSelf());
    // Longer than the 0.75 s delay, so a second completion shortly after the first would show in
    // the count.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - crossed, 0.75f, 2.0f / 60.0f);
}

}  // namespace
