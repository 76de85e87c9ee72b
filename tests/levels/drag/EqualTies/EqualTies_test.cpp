// EqualTies: the rails are made as long as each other at start; dragging either tie moves the
// other as far the other way until a rail's end stops both; a press inside both takes the first;
// either tie near its target wins at once, both glide onto their targets in 0.18 s and the
// completion follows 0.35 s later; a press over the interface starts nothing.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "levels/drag/EqualTies/EqualTiesHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::EqualTies;

class EqualTiesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("EqualTies");
        handler = h->levelObject()->GetComponent<EqualTiesHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    TieData& Tie(int i) { return i == 0 ? handler->firstTie : handler->secondTie; }
    float Y(int i) { return Tie(i).GetCurrentY(); }
    /// A point on tie i a finger takes it by.
    engine::Vector3 Grip(int i) { return Tie(i).tieTf->position() + engine::Vector3(0, 1.5f, 0); }
    void MoveTo(engine::Vector3 to) {
        ASSERT_TRUE(h->touchMove(0, to));
        h->Step();
    }
    EqualTiesHandler* handler = nullptr;
};

TEST_F(EqualTiesTest, TheRailsAreMadeAsLongAsEachOther) {
    for (int i : {0, 1}) {
        EXPECT_LE(Tie(i).minY, Tie(i).maxY);
        EXPECT_NEAR(Tie(i).maxY - Tie(i).minY, 1.5f, 1e-4f) << "tie " << i;
    }
}

TEST_F(EqualTiesTest, DraggingOneTieMovesTheOtherAsFarTheOtherWayUntilARailEndStopsBoth) {
    struct Case {
        const char* what;
        int dragged;
        float fingerDy, draggedDy;
    };
    // The first tie starts at its rail's bottom and the second at its top, and their targets
    // are the far ends (1.5 away), so only the first's up / the second's down moves them.
    const Case cases[] = {
        {"first tie up", 0, 0.6f, 0.6f},
        {"first tie down", 0, -0.6f, 0.0f},
        {"second tie down", 1, -0.6f, -0.6f},
        {"second tie up", 1, 0.6f, 0.0f},
    };
    for (const Case& c : cases) {
        const float y0 = Y(0), y1 = Y(1);
        const int other = 1 - c.dragged;
        const float startDragged = Y(c.dragged), startOther = Y(other);
        const engine::Vector3 down = Grip(c.dragged);
        ASSERT_TRUE(h->touchDown(0, down));
        h->Step();
        MoveTo(down + engine::Vector3(0, c.fingerDy, 0));
        EXPECT_NEAR(Y(c.dragged) - startDragged, c.draggedDy, 1e-3f) << c.what;
        EXPECT_NEAR(Y(other) - startOther, -c.draggedDy, 1e-3f) << c.what;
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
        // Back where they were for the next case.
        Tie(0).SetLocalY(y0);
        Tie(1).SetLocalY(y1);
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(EqualTiesTest, APressInsideBothTiesTakesTheFirst) {
    // The second tie moved over the first.
    Tie(1).tieTf->SetPosition(Tie(0).tieTf->position());
    ASSERT_TRUE(h->touchDown(0, Grip(0)));
    h->Step();
    EXPECT_EQ(handler->activeTie, &handler->firstTie);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(EqualTiesTest, EitherTieNearItsTargetWinsAndBothGlideOntoTheirTargets) {
    // The second tie dragged to 0.04 short of its target: the first is 0.04 short of its own too,
    // inside 0.05, so the win comes during the drag.
    const engine::Vector3 down = Grip(1);
    const float way = Tie(1).GetTargetY() - Y(1);
    ASSERT_TRUE(h->touchDown(0, down));
    h->Step();
    MoveTo(down + engine::Vector3(0, way * 0.5f, 0));
    EXPECT_FALSE(handler->isComplete);
    MoveTo(down + engine::Vector3(0, way + 0.04f, 0));
    ASSERT_TRUE(handler->isComplete);
    const float won = Now();
    EXPECT_FALSE(handler->isDragging);
    EXPECT_EQ(handler->activeFingerId, -2);
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return handler->pairLanded; }, 1.0f));
    EXPECT_NEAR(Now() - won, 0.18f, 2.0f / 60.0f);
    for (int i : {0, 1}) EXPECT_NEAR(Y(i), Tie(i).GetTargetY(), 1e-4f) << "tie " << i;
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - won, 0.53f, 2.0f / 60.0f);
    EXPECT_EQ(h->raisedBy(handler, "onLevelCompleteStarted"), 1);
    ASSERT_EQ(h->haptics().size(), 1u);
    EXPECT_EQ(h->haptics()[0].type, engine::HapticType::Medium);
    EXPECT_EQ(h->soundsPlayed("squirrelMove"), 1);
    EXPECT_EQ(h->soundsPlayed("EqualTiesDone"), 1);
    EXPECT_EQ(h->errors().size(), 0u);
}

}  // namespace
