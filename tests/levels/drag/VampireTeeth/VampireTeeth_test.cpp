// VampireTeeth: a fang moves only down from its grab height; any release glides it onto its
// target (a tap finishes it) with the drag loop sounding through the glide; held, the loop stops
// 0.12 s after the last downward move; pulled past its target it stops there and finishes in that
// frame; the later tooth in the list wins an overlap; the win plays "FallingStar" once and
// completes 0.35 s after the last glide; blank clip names are silent.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/drag/VampireTeeth/VampireTeethHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/HeldGesture.h"

namespace {

using namespace Velmora::Trickset::VampireTeeth;
using Velmora::Core::AudioSources;

class VampireTeethTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("VampireTeeth");
        handler = h->levelObject()->GetComponent<VampireTeethHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    ToothItem& Tooth(int i) { return handler->teeth[static_cast<size_t>(i)]; }
    engine::Vector3 At(int i) { return Tooth(i).movableTransform->position(); }
    /// The point of tooth i a finger takes it by: below the gum, where it shows.
    engine::Vector3 Grip(int i) { return At(i) - engine::Vector3(0, 0.6f, 0); }
    bool Loop() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->isAudioPlaying(AudioSources::gameplaySounds);
    }
    /// Finger 0 moved to `dy` world units from where it went down, and left down.
    void MoveBy(engine::Vector3 down, float dy) {
        ASSERT_TRUE(h->touchMove(0, down + engine::Vector3(0, dy, 0)));
        h->Step();
    }
    VampireTeethHandler* handler = nullptr;
};

TEST_F(VampireTeethTest, AFangMovesOnlyDownFromItsGrabHeight) {
    const float startY = At(0).y;
    const engine::Vector3 down = Grip(0);
    ASSERT_TRUE(h->touchDown(0, down));
    h->Step();
    struct Step {
        float fingerDy, toothDy;
    };
    // Down, back up (the tooth follows, never above the grab height), above the grab point.
    for (const Step s : {Step{-0.5f, -0.5f}, Step{-0.2f, -0.2f}, Step{0.0f, 0.0f}, Step{0.8f, 0.0f}}) {
        MoveBy(down, s.fingerDy);
        EXPECT_NEAR(At(0).y - startY, s.toothDy, 0.01f) << "finger at " << s.fingerDy;
        EXPECT_NEAR(At(0).x, Tooth(0).startPosition.x, 1e-5f);
    }
    EXPECT_EQ(handler->activeTooth, 0);
}

TEST_F(VampireTeethTest, ATapGlidesTheFangOntoItsTargetWithTheLoopSoundingThroughTheGlide) {
    ASSERT_TRUE(h->tap(Tooth(0).movableTransform->gameObject()));
    EXPECT_TRUE(handler->isCompletingTooth);
    EXPECT_TRUE(Loop());
    EXPECT_FALSE(Tooth(0).touchCollider->enabled()) << "the collider goes off as the glide starts";
    const float glideStart = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return Tooth(0).isCompleted; }, 1.0f));
    EXPECT_NEAR(Now() - glideStart, 0.15f, 2.0f / 60.0f);
    EXPECT_FLOAT_EQ(At(0).y, Tooth(0).TargetY());
    EXPECT_FALSE(Loop()) << "the glide's end stops the loop";
    EXPECT_FALSE(handler->LevelWon());
}

TEST_F(VampireTeethTest, HeldTheLoopStopsJustAfterTheLastDownwardMove) {
    const engine::Vector3 down = Grip(0);
    ASSERT_TRUE(h->touchDown(0, down));
    h->Step();
    EXPECT_FALSE(Loop()) << "a press without a move plays nothing";
    MoveBy(down, -0.3f);
    EXPECT_TRUE(Loop());
    h->Advance(0.1f);
    EXPECT_TRUE(Loop());
    h->Advance(0.05f);
    EXPECT_FALSE(Loop());
    MoveBy(down, -0.5f);
    EXPECT_TRUE(Loop()) << "moving down again starts it again";
    EXPECT_EQ(h->soundsPlayed("spongeClean"), 2);
}

TEST_F(VampireTeethTest, PulledPastItsTargetAFangStopsThereAndFinishesInThatFrame) {
    const engine::Vector3 down = Grip(0);
    const float way = Tooth(0).TargetY() - At(0).y;
    ASSERT_TRUE(h->touchDown(0, down));
    h->Step();
    MoveBy(down, way * 2.0f);
    EXPECT_FLOAT_EQ(At(0).y, Tooth(0).TargetY());
    EXPECT_TRUE(handler->isCompletingTooth);
    EXPECT_EQ(handler->activeTooth, -1);
    // Reaching it plays the drag clip once more over the loop.
    EXPECT_EQ(h->soundsPlayed("spongeClean"), 2);
}

TEST_F(VampireTeethTest, TheWinPlaysTheFallingStarOnceAndCompletesAThirdOfASecondAfterTheLastGlide) {
    for (int i = 0; i < static_cast<int>(handler->teeth.size()); ++i) {
        ASSERT_TRUE(h->tap(Tooth(i).movableTransform->gameObject()));
        ASSERT_TRUE(h->AdvanceUntil([&] { return Tooth(i).isCompleted; }, 1.0f));
    }
    const float lastGlideEnd = Now();
    EXPECT_EQ(h->soundsPlayed("FallingStar"), 1);
    EXPECT_EQ(h->raisedBy(handler, "onAllTeethPlaced"), 1);
    EXPECT_TRUE(h->Find("Done")->activeSelf());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - lastGlideEnd, 0.35f, 2.0f / 60.0f);
    EXPECT_EQ(h->errors().size(), 0u);
}

TEST_F(VampireTeethTest, BlankClipNamesAreSilent) {
    handler->dragSoundName = " ";
    handler->completionSoundName = "";
    const engine::Vector3 down = Grip(0);
    ASSERT_TRUE(h->touchDown(0, down));
    h->Step();
    MoveBy(down, (Tooth(0).TargetY() - At(0).y) * 2.0f);
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return Tooth(0).isCompleted; }, 1.0f));
    ASSERT_TRUE(h->tap(Tooth(1).movableTransform->gameObject()));
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("spongeClean"), 0);
    EXPECT_EQ(h->soundsPlayed("FallingStar"), 0);
}

TEST_F(VampireTeethTest, OfOverlappingTeethTheLaterInTheListIsTaken) {
    engine::GameObject* target = engine::GameObject::Create("Goal");
    target->transform()->SetPosition(engine::Vector3(0, -3, 0));
    engine::GameObject* jaw = engine::GameObject::Create("Jaw");
    jaw->SetActive(false);  // it never starts, so its list is the test's
    VampireTeethHandler* pile = jaw->AddComponent<VampireTeethHandler>();
    for (const char* name : {"First", "Second"}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::BoxCollider2D>();
        ToothItem item;
        item.movableTransform = go->transform();
        item.targetPoint = target->transform();
        item.Cache();
        pile->teeth.push_back(std::move(item));
    }
    EXPECT_EQ(pile->FindTooth(engine::Vector3(0.1f, 0.1f, 0)), 1);
    pile->teeth[1].touchCollider->SetEnabled(false);
    EXPECT_EQ(pile->FindTooth(engine::Vector3(0.1f, 0.1f, 0)), 0) << "a switched-off collider takes nothing";
    EXPECT_EQ(pile->FindTooth(engine::Vector3(3.0f, 0.0f, 0)), -1);
}

}  // namespace
