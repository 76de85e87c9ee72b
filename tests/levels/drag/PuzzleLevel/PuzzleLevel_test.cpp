// The puzzle level: what differs from the slot-drag family: the drawing puzzle's click (heard
// even while the level's input is gated) and move clips, the miss that stays and shrinks back,
// the outline fade, the rigid body removed at placement, and the bags at the goal.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/drag/PuzzleLevel/PuzzleDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::PuzzleLevel::GameType;
using Velmora::Trickset::PuzzleLevel::PuzzleDragManager;

class PuzzleLevelTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PuzzleLevel");
        manager = h->levelObject()->GetComponent<PuzzleDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Place(const std::string& piece) {
        ASSERT_TRUE(h->drag(piece, "OpenCase/Outlines/" + piece + "Outline", 0.3f));
        h->Advance(0.6f);
    }
    PuzzleDragManager* manager = nullptr;
};

struct SoundCase {
    const char* name;
    GameType type;
    int clicks;          // "drawingclick" on a gated press
    const char* placed;  // the placement clip
};

class PuzzleLevelSounds : public PuzzleLevelTest, public ::testing::WithParamInterface<SoundCase> {};

// The drawing puzzle clicks on a press of a loose piece even while input is gated, and its
// placement plays its own move clip; the other type is silent on a press.
TEST_P(PuzzleLevelSounds, TheGameTypeChoosesTheClips) {
    const SoundCase& c = GetParam();
    manager->gameType = c.type;
    GameBase::isInputDisabled = true;
    ASSERT_TRUE(h->tap("Shirt"));
    h->Step();
    EXPECT_EQ(h->soundsPlayed("drawingclick"), c.clicks);
    EXPECT_EQ(manager->selectedItem.get(), nullptr);  // the gate held the drag back
    GameBase::isInputDisabled = false;
    Place("Shirt");
    EXPECT_EQ(h->soundsPlayed(c.placed), 1);
    EXPECT_EQ(h->soundsPlayed("drawingclick"), 2 * c.clicks);  // the drag's own press
    // A placed piece has no collider left: pressing it clicks no more.
    ASSERT_TRUE(h->tap("Shirt"));
    h->Step();
    EXPECT_EQ(h->soundsPlayed("drawingclick"), 2 * c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Types, PuzzleLevelSounds,
                         ::testing::Values(SoundCase{"Other", GameType::Other, 0, "shoeDrop"},
                                           SoundCase{"DrawingPuzzle", GameType::DrawingPuzzle, 1, "drawingmove"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A miss keeps the drop point, shrinks back to 1 and, with the tilt on, turns to the outline.
TEST_F(PuzzleLevelTest, AMissStaysWhereDroppedShrinksAndTurnsToItsOutline) {
    manager->isRotateOnTouch = true;
    const engine::Vector3 drop(0.0f, -1.0f, 0.0f);
    ASSERT_TRUE(h->drag("Trousers", drop, 0.3f));
    h->Advance(0.5f);
    EXPECT_NEAR(glm::distance(Pos("Trousers"), drop), 0.0f, 0.05f);
    EXPECT_NEAR(Obj("Trousers")->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Obj("Trousers")->transform()->eulerAngles().z, 0.0f, 0.01f);  // the outline's angle
    EXPECT_EQ(Layer("Trousers"), "Default");
    EXPECT_EQ(manager->counter, 0);
}

// A landing removes the piece's body and collider and fades the outline only where the record
// asks; the piece ends on the "Default" layer two order steps lower.
TEST_F(PuzzleLevelTest, ALandingRemovesTheBodyAndFadesOnlyTheOutlinesAskedFor) {
    ASSERT_NE(Obj("Glasses")->GetComponent<engine::Rigidbody2D>(), nullptr);
    const int order = Obj("Glasses")->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    Place("Glasses");
    Place("Shirt");
    EXPECT_EQ(Obj("Glasses")->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(Obj("Glasses")->GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_EQ(Obj("Glasses")->GetComponent<engine::SpriteRenderer>()->sortingOrder, order - 2);
    EXPECT_EQ(Layer("Glasses"), "Default");
    EXPECT_GT(Obj("GlassesOutline")->GetComponent<engine::SpriteRenderer>()->color.a, 0.4f);
    EXPECT_FLOAT_EQ(Obj("ShirtOutline")->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
}

// The goal: the open case goes, the closed one shows and pulses, the background grows, and the
// request comes endDelay after the last landing, once; a landing short of the goal does nothing
// of it.
TEST_F(PuzzleLevelTest, TheLastPieceClosesTheCaseAndAsksOnce) {
    Place("Shirt");
    EXPECT_TRUE(Obj("OpenCase")->activeSelf());
    EXPECT_FALSE(Obj("ClosedCase")->activeSelf());
    manager->counter = 3;  // as if the trousers and socks were in
    ASSERT_TRUE(h->drag("Glasses", "OpenCase/Outlines/GlassesOutline", 0.3f));
    const float released = Now();
    h->Advance(0.75f);
    EXPECT_FALSE(Obj("OpenCase")->activeSelf());
    EXPECT_TRUE(Obj("ClosedCase")->activeSelf());
    EXPECT_GT(Obj("ClosedCase")->transform()->localScale().x, 1.05f);  // pulsing
    EXPECT_FLOAT_EQ(Obj("Background")->transform()->localScale().x, 2.0f);
    EXPECT_EQ(manager->counter, 0);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 0.5f + manager->endDelay, 0.05f);
}

}  // namespace
