// The hen food grid: a swipe longer than 50 px walks the hen to the grid's edge (a tie is
// vertical), a swipe along her walk is ignored, against it turns her back where she is, across it
// first puts her on her cell; each grain counts once, the bite sounding on every other; the last
// grain completes the level 0.5 s later, once, and a grid missing a grain never completes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "framework/events/GameBase.h"
#include "levels/tap/HenFood/GridGenerator.h"
#include "levels/tap/HenFood/HenMover.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::HenFood::Direction;
using Velmora::Trickset::HenFood::HenMover;

const engine::Vector2 kPress{400.0f, 900.0f};  // screen pixels; the swipe may start anywhere

class HenFoodTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HenFood");
        mover = h->levelObject()->GetComponent<HenMover>();
        ASSERT_NE(mover, nullptr);
        ASSERT_EQ(mover->CellCount(), 25);
    }
    /// A swipe of `travel` screen pixels: press, then release one frame later.
    void Swipe(engine::Vector2 travel) {
        engine::Input::InjectMouseDown(0, kPress);
        h->Step();
        engine::Input::InjectMouseMove(kPress + travel);
        engine::Input::InjectMouseUp(0, kPress + travel);
        h->Step();
    }
    engine::Vector3 HenAt() const { return mover->henSprite->transform()->position(); }
    engine::Vector3 CellAt(int row, int column) const {
        const engine::Vector2 c = mover->gridPositions[static_cast<size_t>(row)][static_cast<size_t>(column)];
        return {c.x, c.y, 0.0f};
    }
    bool Idle() {
        return h->AdvanceUntil([&] { return mover->swipeDirection == Direction::None; }, 10.0f);
    }
    HenMover* mover = nullptr;
};

struct SwipeRow {
    const char* what;
    engine::Vector2 travel;  // screen pixels, y up
    Direction walks;
};

// From the bottom-left cell: the threshold, the tie, and the edges she already stands on.
TEST_F(HenFoodTest, ASwipeFromTheCornerWalksHerOnlyPastTheThresholdAndAwayFromTheEdges) {
    const SwipeRow rows[] = {
        {"50 px does nothing", {50.0f, 0.0f}, Direction::None},
        {"51 px walks", {51.0f, 0.0f}, Direction::Right},
        {"a tie is vertical", {60.0f, 60.0f}, Direction::Up},
        {"a tie leftwards is vertical too", {-60.0f, 60.0f}, Direction::Up},
        {"left edge", {-80.0f, 0.0f}, Direction::None},
        {"bottom edge", {0.0f, -80.0f}, Direction::None},
    };
    for (const SwipeRow& row : rows) {
        SCOPED_TRACE(row.what);
        if (&row != rows) {
            TearDown();
            SetUp();
        }
        const engine::Vector3 start = HenAt();
        Swipe(row.travel);
        EXPECT_EQ(mover->swipeDirection, row.walks);
        h->Advance(0.3f);
        EXPECT_EQ(glm::distance(HenAt(), start) > 0.1f, row.walks != Direction::None);
    }
}

// Along her walk is ignored; against it she turns back from where she is; across it she first
// stands on the centre of the cell she was walking to.
TEST_F(HenFoodTest, ASwipeDuringAWalkIsIgnoredTurnsHerBackOrPutsHerOnHerCell) {
    Swipe({120.0f, 0.0f});
    h->Advance(0.3f);
    const int heading = mover->currentColumn;
    Swipe({120.0f, 0.0f});
    EXPECT_EQ(mover->swipeDirection, Direction::Right);
    EXPECT_EQ(mover->currentColumn, heading) << "the walk goes on as it was";

    const float x = HenAt().x;
    Swipe({-120.0f, 0.0f});
    EXPECT_EQ(mover->swipeDirection, Direction::Left);
    EXPECT_NEAR(HenAt().x, x, 0.1f) << "no snap when turning back";
    ASSERT_TRUE(Idle());
    EXPECT_EQ(mover->currentColumn, 0);
    EXPECT_LT(glm::distance(HenAt(), CellAt(0, 0)), 1e-4f);

    Swipe({120.0f, 0.0f});
    h->Advance(0.3f);
    const int column = mover->currentColumn;
    Swipe({0.0f, 120.0f});
    EXPECT_EQ(mover->swipeDirection, Direction::Up);
    EXPECT_NEAR(HenAt().x, CellAt(0, column).x, 1e-4f) << "snapped onto her column";
    ASSERT_TRUE(Idle());
    EXPECT_EQ(mover->currentRow, 4);
    EXPECT_EQ(mover->currentColumn, column);
}

// The start cell's grain is eaten as she is placed; a walk along the bottom row eats its five
// grains once each, the bite on the first, third and fifth; her walk back eats nothing more.
TEST_F(HenFoodTest, EachGrainCountsOnceAndTheBiteSoundsOnEveryOther) {
    EXPECT_EQ(mover->foodCounter, 1);
    Swipe({120.0f, 0.0f});
    ASSERT_TRUE(Idle());
    EXPECT_EQ(mover->foodCounter, 5);
    EXPECT_EQ(h->soundsPlayed("foodPick"), 3);
    for (int column = 0; column < 5; ++column)
        EXPECT_FALSE(h->Find("Grain0" + std::to_string(column))->activeSelf()) << column;
    Swipe({-120.0f, 0.0f});
    ASSERT_TRUE(Idle());
    EXPECT_EQ(mover->foodCounter, 5);
    EXPECT_FLOAT_EQ(mover->henAnimator->speed, 0.0f) << "standing still at the edge, the waddle rests";
}

// The last grain stops her, shuts input and completes 0.5 s later, once (the count starts
// where 20 grains of the rows above would leave it, so the bottom row holds the last four).
TEST_F(HenFoodTest, TheLastGrainCompletesHalfASecondLaterOnce) {
    mover->foodCounter += 20;
    Swipe({120.0f, 0.0f});
    ASSERT_TRUE(h->AdvanceUntil([&] { return mover->foodCounter == 25; }, 5.0f));
    const float lastGrain = Now();
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    EXPECT_EQ(mover->swipeDirection, Direction::None) << "the walk stops";
    EXPECT_FLOAT_EQ(mover->henAnimator->speed, 0.0f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - lastGrain, 0.5f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

// A cell without its grain leaves the count short: the level never completes.
TEST_F(HenFoodTest, AGridMissingAGrainNeverCompletes) {
    h->Find("Grain44")->SetActive(false);
    EXPECT_FALSE(Solve("HenFood"));
    EXPECT_EQ(mover->foodCounter, 24);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
