// The room-lights level: a tap flips a room (a half-lit room goes fully dark), a dark room tapped
// lights up again and holds the completion back until it is dark once more; a tap beside the
// rooms plays nothing; the completion clip and request come 0.5 s apart, once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/events/GameBase.h"
#include "levels/tap/RoomLights/RoomLightsHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::RoomLights::RoomLightState;
using Velmora::Trickset::RoomLights::RoomLightsHandler;

// Taps rooms by number and checks three things together: the state the handler keeps, the two
// light objects in the scene and the sounds played. The tests rely on the level's starting layout,
// in which room 2 is dark and the other rooms count as lit. Completion is followed from the
// handler's flag to the later request, which the base fixture counts in completions and times in
// completedAt.
class RoomLightsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("RoomLights");
        handler = h->levelObject()->GetComponent<RoomLightsHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(handler->roomLightItems.size(), 4u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    void Tap(int room) {
        ASSERT_TRUE(h->tap("House/Room" + std::to_string(room)));
        h->Step();
    }
    // Rooms count from 1 as in the object names, so State(4) reads item 3; room must be 1 to 4.
    RoomLightState State(int room) const { return handler->roomLightItems[room - 1].state; }
    bool Lit(int room, const char* light) const {
        return Obj("House/Room" + std::to_string(room) + "/" + light)->activeSelf();
    }

    RoomLightsHandler* handler = nullptr;
};

TEST_F(RoomLightsTest, AHalfLitRoomGoesDarkAndADarkRoomLightsUp) {
    EXPECT_EQ(State(4), RoomLightState::Enabled) << "one light on is enough";
    // The room goes dark as a whole; inverting each light separately would leave one of them on.
    Tap(4);
    EXPECT_FALSE(Lit(4, "Glow"));
    EXPECT_FALSE(Lit(4, "Lamp"));
    EXPECT_EQ(State(4), RoomLightState::Disabled);
    Tap(2);
    EXPECT_TRUE(Lit(2, "Glow"));
    EXPECT_TRUE(Lit(2, "Lamp"));
    EXPECT_EQ(h->soundsPlayed("doubleclick"), 2);
}

TEST_F(RoomLightsTest, AWronglyLitRoomHoldsTheCompletionUntilItIsDarkAgain) {
    // Lights the dark room first, so after rooms 1, 3 and 4 go out it is the only one still lit.
    Tap(2);
    Tap(1);
    Tap(3);
    Tap(4);
    // Waits well past the 0.5 s completion delay, so a completion started too early would show up
    // here.
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handler->isLevelCompleted);
    Tap(2);
    // Tap has already run frames by the time it returns, so two are taken off to get back to the
    // moment the room was tapped.
    const float done = Now() - 2 * h->config().frameSeconds;
    EXPECT_TRUE(handler->isLevelCompleted);
    EXPECT_EQ(h->soundsPlayed("VDone"), 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.0f));
    EXPECT_NEAR(completedAt - done, 0.5f, 0.05f);
    // Room 1 is dark by now, so a tap that still counted would switch its Glow on.
    Tap(1);
    h->Advance(1.0f);
    EXPECT_FALSE(Lit(1, "Glow")) << "taps after the completion are ignored";
    EXPECT_EQ(completions, 1);
}

TEST_F(RoomLightsTest, ATapBesideTheRoomsDoesNothing) {
    ASSERT_TRUE(h->tap("House/Door"));
    h->Step();
    EXPECT_EQ(h->soundsPlayed("doubleclick"), 0);
    EXPECT_EQ(State(1), RoomLightState::Enabled);
}

}  // namespace
