// BagHandles: a handle takes the pointer's height from its first drag frame (no grab offset, on
// its rail); jitter under 0.02 moves nothing and plays nothing; a release within 0.5 (3D) of its
// place glides it on and locks it, a farther one leaves it there to be picked again; unlocked, a
// placed handle can be dragged off; the earlier handle wins an overlap; the win plays its clip,
// holds input and completes 0.6 s after the last glide; an empty list never wins.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/drag/BagHandles/BagHandlesDrag.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/HeldGesture.h"

namespace {

using namespace Velmora::Trickset::BagHandles;
using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;

class BagHandlesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BagHandles");
        drag = h->levelObject()->GetComponent<BagHandlesDrag>();
        ASSERT_NE(drag, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    BagHandleSlot& Slot(int i) { return drag->handles[static_cast<size_t>(i)]; }
    engine::Vector3 At(int i) { return Slot(i).handleTransform->position(); }
    float TargetY(int i) { return Slot(i).targetTransform->position().y; }
    /// The top of the handle's arch, where a finger takes it.
    engine::Vector3 Grip(int i) { return At(i); }
    bool Looping() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->isAudioPlaying(AudioSources::gameplaySounds2);
    }
    /// Finger 0 down on handle i's ring, then at the world height `y`, left down.
    void HoldAt(int i, float y) {
        const engine::Vector3 down = Grip(i);
        ASSERT_TRUE(drag_test::HoldMove(*h, down, engine::Vector3(down.x, y, down.z), 6));
    }
    BagHandlesDrag* drag = nullptr;
};

TEST_F(BagHandlesTest, TheHandleTakesThePointersHeightOnItsRailWithoutAGrabOffset) {
    const float startY = At(0).y, targetY = TargetY(0);
    const engine::Vector3 down = At(0) + engine::Vector3(0.75f, -0.5f, 0);  // on the arch's side, below its top
    ASSERT_TRUE(h->touchDown(0, down));
    h->Step();
    struct Step {
        float fingerY, handleY;
    };
    for (const Step s : {Step{down.y - 0.01f, startY}, Step{(startY + targetY) * 0.5f, (startY + targetY) * 0.5f},
                         Step{targetY - 3.0f, targetY}, Step{startY + 3.0f, startY}}) {
        ASSERT_TRUE(h->touchMove(0, engine::Vector3(down.x, s.fingerY, 0)));
        h->Step();
        EXPECT_NEAR(At(0).y, s.handleY, 1e-3f) << "finger at " << s.fingerY;
    }
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(BagHandlesTest, JitterUnderTwoHundredthsMovesNothingAndPlaysNothing) {
    const float startY = At(0).y;
    HoldAt(0, Grip(0).y - 0.015f);
    EXPECT_NEAR(At(0).y, startY, 1e-5f);
    EXPECT_FALSE(drag->hasDragStarted);
    EXPECT_FALSE(Looping());
    ASSERT_TRUE(h->touchMove(0, Grip(0) - engine::Vector3(0, 0.5f, 0)));
    h->Step();
    EXPECT_TRUE(drag->hasDragStarted);
    EXPECT_TRUE(Looping());
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(Looping());
}

TEST_F(BagHandlesTest, AReleaseWithinHalfAUnitSnapsAndLocksAFartherOneStays) {
    struct Case {
        float short_;
        bool snaps;
    };
    for (const Case c : {Case{0.55f, false}, Case{0.45f, true}}) {
        // Upward of the place by `short_`: the handle comes down from above.
        HoldAt(0, TargetY(0) + c.short_);
        ASSERT_TRUE(h->touchUp(0));
        h->Advance(0.4f);
        EXPECT_EQ(Slot(0).isLocked, c.snaps) << c.short_;
        EXPECT_NEAR(At(0).y, c.snaps ? TargetY(0) : TargetY(0) + c.short_, 1e-3f) << c.short_;
    }
    // Locked, it is not picked again.
    HoldAt(0, TargetY(0) + 1.0f);
    EXPECT_NEAR(At(0).y, TargetY(0), 1e-5f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(BagHandlesTest, UnlockedAPlacedHandleCanBeDraggedOffAgain) {
    drag->lockAtTarget = false;
    HoldAt(0, TargetY(0));
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.4f);
    ASSERT_NEAR(At(0).y, TargetY(0), 1e-3f);
    HoldAt(0, TargetY(0) + 1.0f);
    EXPECT_NEAR(At(0).y, TargetY(0) + 1.0f, 0.05f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(BagHandlesTest, TheWinPlaysItsClipHoldsInputAndCompletesSixTenthsOfASecondAfterTheLastGlide) {
    for (int i = 0; i < static_cast<int>(drag->handles.size()); ++i) {
        HoldAt(i, TargetY(i));
        ASSERT_TRUE(h->touchUp(0));
        ASSERT_TRUE(h->AdvanceUntil([&] { return Slot(i).isLocked; }, 1.0f));
    }
    const float lastGlideEnd = Now();
    EXPECT_TRUE(drag->isComplete);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("BagHandlesDone"), 1);
    EXPECT_EQ(h->soundsPlayed("BagHandleClick"), 2);
    EXPECT_TRUE(h->Find("Done")->activeSelf());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - lastGlideEnd, 0.6f, 2.0f / 60.0f);
}

TEST_F(BagHandlesTest, OfOverlappingHandlesTheEarlierInTheListIsPicked) {
    engine::GameObject* owner = engine::GameObject::Create("Pile");
    owner->SetActive(false);  // it never starts, so its list is the test's
    BagHandlesDrag* pile = owner->AddComponent<BagHandlesDrag>();
    for (const char* name : {"First", "Second"}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::BoxCollider2D>();
        BagHandleSlot slot;
        slot.handleTransform = go->transform();
        pile->handles.push_back(std::move(slot));
    }
    pile->TryPickHandle(engine::Vector3(0.1f, 0.1f, 0));
    EXPECT_EQ(pile->draggedHandle, 0);
    pile->CancelDrag();
    pile->handles[0].isLocked = true;
    pile->TryPickHandle(engine::Vector3(0.1f, 0.1f, 0));
    EXPECT_EQ(pile->draggedHandle, 1) << "a locked handle is passed over";
}

TEST_F(BagHandlesTest, AnEmptyHandleListNeverWins) {
    engine::GameObject* owner = engine::GameObject::Create("Empty");
    owner->SetActive(false);
    BagHandlesDrag* empty = owner->AddComponent<BagHandlesDrag>();
    empty->CheckLevelComplete();
    EXPECT_FALSE(empty->isComplete);
    EXPECT_FALSE(GameBase::isInputDisabled);
}

}  // namespace
