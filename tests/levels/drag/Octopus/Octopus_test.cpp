// The octopus level: only a wanted object let go within 1 unit of its own free hand is caught,
// every other drop goes back with the wrong sound, the drag lags the pointer, and data that could
// never complete is reported at start.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/Octopus/OctopusLevelController.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::Octopus::OctopusLevelController;

class OctopusTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Octopus");
        controller = h->levelObject()->GetComponent<OctopusLevelController>();
        ASSERT_NE(controller, nullptr);
    }
    OctopusLevelController* controller = nullptr;
};

TEST_F(OctopusTest, EveryDropButAWantedObjectAtItsOwnHandGoesBackWithTheWrongSound) {
    struct Case { const char* thing; const char* hand; float off; } cases[] = {
        {"Sock", "HandMiddle", 0.0f},      // not wanted
        {"IceCream", "HandRight", 0.0f},   // another hand
        {"IceCream", "HandLeft", 1.4f},    // its hand, too far
    };
    int wrong = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thing) + " at " + c.hand);
        const engine::Vector3 home = Pos(c.thing);
        ASSERT_TRUE(h->drag(c.thing, Pos(std::string("Hands/") + c.hand) + engine::Vector3(0.0f, -c.off, 0.0f), 0.4f));
        EXPECT_EQ(h->soundsPlayed("octoNo"), ++wrong);
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_NEAR(glm::distance(Pos(c.thing), home), 0.0f, 1e-3f);
    }
    EXPECT_EQ(controller->correctPlaced, 0);
    EXPECT_TRUE(Obj("Hands/HandLeft/Open")->activeSelf());
}

TEST_F(OctopusTest, ACaughtObjectClosesItsHandAndShowsTheHeldCopyOfItsSide) {
    ASSERT_TRUE(h->drag("IceCream", "Hands/HandLeft", 0.4f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_FALSE(Obj("Hands/HandLeft/Open")->activeSelf());
    EXPECT_TRUE(Obj("Hands/HandLeft/Holding")->activeSelf());
    EXPECT_TRUE(Obj("Hands/HandLeft/HeldIceCreamL")->activeSelf());  // a left hand
    EXPECT_FALSE(Obj("Hands/HandLeft/HeldIceCreamR")->activeSelf());
    EXPECT_NEAR(Obj("Hands/HandLeft/HeldIceCreamL")->transform()->localScale().x, 1.0f, 1e-3f);
}

// At 60 frames a second each frame closes 22/60 of the gap to the pointer.
TEST_F(OctopusTest, TheDragLagsThePointer) {
    const engine::Vector3 start = Pos("Teddy");
    ASSERT_TRUE(h->touchDown(0, "Teddy"));
    h->Step();
    ASSERT_EQ(controller->HeldPiece(), Obj("Teddy"));
    ASSERT_TRUE(h->touchMove(0, start + engine::Vector3(0.0f, 2.0f, 0.0f)));
    h->Step();
    EXPECT_NEAR(Pos("Teddy").y - start.y, 2.0f * 22.0f / 60.0f, 0.03f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

// Two wanted objects for one hand could never both be caught: one error at start.
TEST(OctopusData, TwoWantedObjectsForOneHandIsOneErrorAtStart) {
    std::string json = controller_test::LevelJson("Level27");
    // The balloon, wanted by hand 1, is made to want hand 0 as the ice cream does.
    ASSERT_TRUE(controller_test::Edit(json, "\"targetSlotIndex\": 1", "\"targetSlotIndex\": 0"));
    const auto errors = controller_test::ErrorsAtStart(json, "Level27 with two objects for hand 0");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Level27: OctopusLevelController.items"), std::string::npos) << errors[0];
}

}  // namespace
