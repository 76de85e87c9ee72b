// The zombie-arm level beyond its family: the flight, the attached arm, the two event lists.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/ZombieArm/ZombieArmHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

class ZombieArmTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ZombieArm");
        level = h->levelObject()->GetComponent<Velmora::Trickset::ZombieArm::ZombieArmHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    Velmora::Trickset::ZombieArm::ZombieArmHandler* level = nullptr;
};

// The arm flies to its place in 0.25 s and is then replaced by the attached arm; each tap raises
// the tap list and the completion raises the other, once.
TEST_F(ZombieArmTest, TheArmFliesToItsPlaceThenTheAttachedArmShows) {
    auto& item = level->items[0];
    const engine::Vector3 goal = item.armTargetTf->position();
    ASSERT_TRUE(h->tap(item.col->gameObject()));
    EXPECT_TRUE(item.targetObject->activeSelf());
    EXPECT_FALSE(item.sourceSr->gameObject()->activeSelf());
    EXPECT_FALSE(item.armTargetTf->gameObject()->activeSelf());
    EXPECT_TRUE(item.isDone);
    EXPECT_FALSE(item.isComplete);
    ASSERT_TRUE(h->AdvanceUntil([&] { return item.isComplete; }, 1.0f));
    EXPECT_NEAR(item.armTf->position().x, goal.x, 0.01f);
    EXPECT_NEAR(item.armTf->position().y, goal.y, 0.01f);
    EXPECT_FALSE(item.armTf->gameObject()->activeSelf());
    EXPECT_TRUE(item.armTargetTf->gameObject()->activeSelf());
    EXPECT_EQ(h->soundsPlayed("ZombieArmFly"), 1);
    EXPECT_EQ(h->soundsPlayed("ZombieArmAttach"), 1);
    EXPECT_EQ(h->raisedBy(level, "onCompletingClicks"), 1);
    EXPECT_EQ(h->raisedBy(level, "onComplete"), 0);
    for (size_t i = 1; i < level->items.size(); ++i) {
        ASSERT_TRUE(h->tap(level->items[i].col->gameObject()));
        h->Step();
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return level->isLevelCompleted; }, 1.0f));
    h->Advance(1.0f);
    EXPECT_EQ(h->raisedBy(level, "onCompletingClicks"), static_cast<int>(level->items.size()));
    EXPECT_EQ(h->raisedBy(level, "onComplete"), 1);
}

// Leaving mid-flight: the arm's flight dies with the level object, nothing completes.
TEST_F(ZombieArmTest, LeavingMidFlightCompletesNothing) {
    ASSERT_TRUE(h->tap(level->items[0].col->gameObject()));
    engine::Destroy(h->levelObject());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 0);
}

// Two items on one collider: only the first in list order is ever taken, so the level never
// completes.
TEST_F(ZombieArmTest, TwoItemsOnOneColliderLeaveTheSecondUntappable) {
    level->items[1].col = level->items[0].col;
    for (size_t i = 0; i < level->items.size(); ++i) {
        if (i == 1) continue;
        ASSERT_TRUE(h->tap(level->items[i].col->gameObject()));
        h->Step();
    }
    ASSERT_TRUE(h->tap(level->items[0].col->bounds().center));
    h->Advance(2.0f);
    EXPECT_FALSE(level->items[1].isDone);
    EXPECT_EQ(completions, 0);
}

}  // namespace
