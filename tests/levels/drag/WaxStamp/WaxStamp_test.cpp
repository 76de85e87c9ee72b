// The wax stamp: it stamps within 0.75 of its spot and glides home beyond with its sorting back,
// only a press on its own colliders (a child's included) picks it, and once stamped nothing reacts
// while it presses down, shows the seal, goes home and asks for the completion 2.25 s after the
// release (the kill of the stamp's tweens on its way home spares the stamping sequence).
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "levels/drag/WaxStamp/WaxStampHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::WaxStamp::WaxStampHandler;

class WaxStampTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("WaxStamp");
        handler = h->levelObject()->GetComponent<WaxStampHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 Stamp() const { return handler->draggableObject->position(); }
    engine::Vector3 Spot() const { return handler->targetTransform->position(); }
    /// The stamp carried from its base's centre and let go `gap` below its spot.
    bool DropBelowSpot(float gap) {
        return h->drag(Stamp(), Spot() + engine::Vector3(0.0f, -gap, 0.0f), 0.3f);
    }
    WaxStampHandler* handler = nullptr;
};

TEST_F(WaxStampTest, JustBeyondReachTheStampGlidesHomeWithItsSortingBack) {
    const engine::Vector3 home = Stamp();
    ASSERT_TRUE(h->press(home));
    EXPECT_EQ(Layer("Stamp"), "Picked");
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->WaitUntilIdle());
    ASSERT_TRUE(DropBelowSpot(0.8f));
    EXPECT_FALSE(handler->isPlaced);
    h->Advance(handler->returnDuration + 0.05f);
    EXPECT_NEAR(glm::distance(Stamp(), home), 0.0f, 1e-3f);
    EXPECT_EQ(Layer("Stamp"), "Default");
    EXPECT_EQ(handler->cachedSpriteRenderer->sortingOrder, handler->originalSortingOrder);
    EXPECT_EQ(h->soundsPlayed("WaxStampPress"), 0);
}

TEST_F(WaxStampTest, OnlyThePressOnTheStampsOwnCollidersPicksIt) {
    struct Case { const char* where; bool picked; } cases[] = {
        {"Envelope/Paper", false},
        {"Stamp/Handle", true},
        {"Stamp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        engine::Collider2D* collider = Obj(c.where)->GetComponent<engine::Collider2D>();
        ASSERT_TRUE(h->press(collider ? collider->bounds().center : Pos(c.where)));
        EXPECT_EQ(handler->HeldPiece() != nullptr, c.picked);
        ASSERT_TRUE(h->release());
        ASSERT_TRUE(h->WaitUntilIdle());
    }
}

TEST_F(WaxStampTest, AStampedStampTakesNoInputAndTheLevelCompletesAfterItsWayHome) {
    const engine::Vector3 home = Stamp();
    ASSERT_TRUE(DropBelowSpot(0.7f));
    const float released = Now();
    EXPECT_TRUE(handler->isPlaced);
    EXPECT_TRUE(GameBase::isInputDisabled);
    // Held down on the spot, the stamp is not picked again.
    h->Advance(0.7f);
    EXPECT_NEAR(glm::distance(Stamp(), Spot()), 0.0f, 1e-3f);
    EXPECT_TRUE(Obj("Envelope/Seal")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("WaxStampSealed"), 1);
    GameBase::isInputDisabled = false;
    ASSERT_TRUE(h->press(Stamp()));
    EXPECT_EQ(handler->HeldPiece(), nullptr);
    ASSERT_TRUE(h->release());
    h->AdvanceUntil([&] { return uiHiddenAt >= 0.0f; }, 3.0f);
    EXPECT_NEAR(uiHiddenAt - released, 2.25f, 0.05f);
    EXPECT_NEAR(glm::distance(Stamp(), home), 0.0f, 1e-3f);
    h->Advance(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 2.75f, 0.05f);
}

}  // namespace
