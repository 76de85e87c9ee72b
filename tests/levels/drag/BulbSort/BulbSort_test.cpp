// The bulb level: what differs from the trigger-sort family: the sockets, not the manager, pull a
// released bulb in and judge it by id; a wrong socket keeps the bulb dark and stays taken; a lit
// bulb goes dark when pressed and clicks when pulled out; the carried bulb keeps within its band
// of heights, dragging its wire along; the press flags start clear whatever a run left.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/fx/LineRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/drag/BulbSort/BulbMovementHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::BulbSort::BulbCollision;
using Velmora::Trickset::BulbSort::BulbMovementHandler;
using Velmora::Trickset::BulbSort::BulbMover;
using Velmora::Trickset::BulbSort::CollisionState;

class BulbSortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BulbSort");
        manager = h->levelObject()->GetComponent<BulbMovementHandler>();
        ASSERT_NE(manager, nullptr);
    }
    BulbMover* Bulb(const std::string& colour) { return Obj("Bulbs/" + colour + "Bulb/Glass")->GetComponent<BulbMover>(); }
    BulbCollision* Socket(const std::string& colour) { return Obj(colour + "Socket")->GetComponent<BulbCollision>(); }
    /// Drags the bulb onto the socket and lets the physics step after the release run.
    void Seat(const std::string& bulb, const std::string& socket) {
        ASSERT_TRUE(h->drag(bulb + "Bulb", "Sockets/" + socket + "Socket", 0.3f));
        h->Advance(0.1f);
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h->sounds()) n += s.clip == clip;
        return n;
    }
    BulbMovementHandler* manager = nullptr;
};

// Its own socket lights the bulb with the lit clip and a soft pulse; a wrong one seats it dark and
// stays taken, so a second bulb dropped there is left where it was let go.
TEST_F(BulbSortTest, OnlyItsOwnSocketLightsABulbAndATakenSocketPullsNothingIn) {
    Seat("Red", "Red");
    EXPECT_TRUE(Bulb("Red")->isPlacedCorrectly);
    EXPECT_TRUE(Obj("Bulbs/RedBulb/Glass/Lit")->activeSelf());
    EXPECT_EQ(Plays("BulbSort_currentloop"), 1);
    EXPECT_NEAR(glm::distance(Pos("RedBulb"), Pos("RedSocket")), 0.0f, 1e-4f);

    Seat("Blue", "Green");
    EXPECT_FALSE(Bulb("Blue")->isPlacedCorrectly);
    EXPECT_FALSE(Obj("Bulbs/BlueBulb/Glass/Lit")->activeSelf());
    EXPECT_EQ(Socket("Green")->colliderState, CollisionState::occupied);
    EXPECT_NEAR(glm::distance(Pos("BlueBulb"), Pos("GreenSocket")), 0.0f, 1e-4f);
    EXPECT_EQ(Plays("BulbSort_currentloop"), 1);

    // The green bulb over the taken green socket: released a little off its centre, it stays there.
    const engine::Vector3 off = Pos("GreenSocket") + engine::Vector3(0.3f, 0.0f, 0.0f);
    ASSERT_TRUE(h->drag("GreenBulb", off, 0.3f));
    h->Advance(0.2f);
    EXPECT_FALSE(Bulb("Green")->isPlacedCorrectly);
    EXPECT_NEAR(glm::distance(Pos("GreenBulb"), off), 0.0f, 0.02f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 0);
}

// Pressing a lit bulb puts it out at once; let go inside its socket it stays dark, since the
// socket is still taken. Pulled out while held it clicks, and put back it lights again.
TEST_F(BulbSortTest, APressedBulbGoesDarkAndMustBeTakenOutAndPutBack) {
    Seat("Yellow", "Yellow");
    ASSERT_TRUE(Bulb("Yellow")->isPlacedCorrectly);
    ASSERT_TRUE(h->press("YellowBulb"));
    h->Step();
    EXPECT_FALSE(Bulb("Yellow")->isPlacedCorrectly);
    EXPECT_FALSE(Obj("Bulbs/YellowBulb/Glass/Lit")->activeSelf());
    ASSERT_TRUE(h->release());
    h->Advance(0.2f);
    EXPECT_FALSE(Bulb("Yellow")->isPlacedCorrectly);
    EXPECT_EQ(Plays("BulbSort_swithcPick"), 0);

    ASSERT_TRUE(h->drag("YellowBulb", engine::Vector3(0.0f, -0.5f, 0.0f), 0.3f));
    h->Advance(0.1f);
    EXPECT_EQ(Plays("BulbSort_swithcPick"), 1);
    EXPECT_EQ(Socket("Yellow")->colliderState, CollisionState::vacent);
    Seat("Yellow", "Yellow");
    EXPECT_TRUE(Bulb("Yellow")->isPlacedCorrectly);
}

// The carried bulb keeps y within [-3, 0.25] and its wire's end follows it.
TEST_F(BulbSortTest, ACarriedBulbKeepsToItsBandAndDragsItsWire) {
    struct Case {
        float pointerY, heldY;
    };
    for (const Case c : {Case{6.0f, 0.25f}, Case{-1.0f, -1.0f}, Case{-8.0f, -3.0f}}) {
        SCOPED_TRACE(c.pointerY);
        ASSERT_TRUE(h->touchDown(0, "BlueBulb"));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, engine::Vector3(2.0f, c.pointerY, 0.0f)));
        h->Step(2);
        EXPECT_NEAR(Pos("BlueBulb").y, c.heldY, 0.02f);  // a pixel is 0.0115 units
        EXPECT_NEAR(Pos("BlueBulb").x, 2.0f, 0.02f);
        const auto* wire = Obj("Wires/WireBlue")->GetComponent<engine::LineRenderer>();
        EXPECT_NEAR(glm::distance(wire->GetPosition(1), Pos("Bulbs/BlueBulb/Cap")), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(wire->GetPosition(0), Pos("Anchors/AnchorBlue")), 0.0f, 1e-4f);
        ASSERT_TRUE(h->touchUp(0));
        h->Step(2);
    }
}

// The last lit bulb turns input off and completes 0.75 s later; three lit never complete.
TEST_F(BulbSortTest, CompletesOnlyWhenEveryBulbIsLit) {
    for (const char* c : {"Red", "Yellow", "Green"}) Seat(c, c);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Velmora::Trickset::GameBase::isInputDisabled);
    ASSERT_TRUE(h->drag("BlueBulb", "Sockets/BlueSocket", 0.3f));
    const float released = Now();
    h->Advance(1.5f);
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 0.77f, 0.04f);
}

// Flags a run left set (a bulb held when the player went Home) are clear when the level starts.
TEST(BulbSortFlags, ThePressFlagsStartClear) {
    RegisterLevelTypes();
    harness::GameplayHarness h;  // the boot clears them; a level entered later in the run must too
    BulbMovementHandler::IsClicked = true;
    BulbMovementHandler::IsTouched = true;
    ASSERT_TRUE(h.PlayLevel("BulbSort"));
    h.Advance(0.4f);
    EXPECT_FALSE(BulbMovementHandler::IsClicked);
    EXPECT_FALSE(BulbMovementHandler::IsTouched);
}

}  // namespace
