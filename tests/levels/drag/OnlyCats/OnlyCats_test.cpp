// The only-cats level: a cat is refused wherever it is let go, a non-cat leaves once pulled far
// enough, to the side it was picked up on, and the level keeps one drag-start point.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "framework/events/GameBase.h"
#include "levels/drag/OnlyCats/OnlyCatsLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::OnlyCats::OnlyCatsLevelController;

class OnlyCatsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("OnlyCats");
        controller = h->levelObject()->GetComponent<OnlyCatsLevelController>();
        ASSERT_NE(controller, nullptr);
    }
    OnlyCatsLevelController* controller = nullptr;
};

TEST_F(OnlyCatsTest, ACatIsRefusedEvenAfterALongDragAndGoesBackToItsPickPoint) {
    const engine::Vector3 home = Pos("Cat1");
    ASSERT_TRUE(h->drag("Cat1", engine::Vector3(-4.6f, -6.5f, 0.0f), 0.4f));
    EXPECT_EQ(h->soundsPlayed("catHiss"), 1);
    h->Advance(0.25f);  // still shaking where it was let go
    EXPECT_GT(glm::distance(Pos("Cat1"), home), 3.0f);
    h->Advance(0.45f);  // 0.3 s shake + 0.3 s back
    EXPECT_NEAR(glm::distance(Pos("Cat1"), home), 0.0f, 1e-3f);
    EXPECT_TRUE(Obj("Cat1")->activeSelf());
    EXPECT_EQ(controller->nonCatRemaining, 4);
}

TEST_F(OnlyCatsTest, ANonCatLeavesOnlyWhenLetGoFarEnoughFromItsPickPoint) {
    struct Case { float pull; bool leaves; } cases[] = {{1.1f, false}, {1.3f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pull);
        const engine::Vector3 home = Pos("Dog");
        ASSERT_TRUE(h->drag("Dog", home + engine::Vector3(0.0f, c.pull, 0.0f), 0.3f));
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_EQ(Obj("Dog")->activeSelf(), !c.leaves);
        EXPECT_EQ(h->soundsPlayed("shooAway"), c.leaves ? 1 : 0);
        if (!c.leaves) {
            EXPECT_NEAR(glm::distance(Pos("Dog"), home), 0.0f, 1e-3f);
        }
    }
}

// The side comes from where the animal was picked up, not where it was let go.
TEST_F(OnlyCatsTest, ALeaverPickedUpOnTheLeftRunsOffTheLeftWhereverItIsDropped) {
    ASSERT_LT(Pos("Fox").x, 0.0f);
    ASSERT_TRUE(h->drag("Fox", engine::Vector3(1.5f, Pos("Fox").y, 0.0f), 0.3f));
    h->Advance(0.5f);
    EXPECT_FALSE(Obj("Fox")->activeSelf());
    EXPECT_LT(Pos("Fox").x, -5.0f);
}

// Kept as designed: the level keeps one drag-start point, the latest, so a refused cat whose
// shake is interrupted by another pick goes back to that animal's pick-up point.
TEST_F(OnlyCatsTest, ARefusedCatGoesBackToTheLatestPickPoint) {
    ASSERT_TRUE(h->drag("Cat1", engine::Vector3(-4.6f, -6.5f, 0.0f), 0.3f));
    const engine::Vector3 dogHome = Pos("Dog");
    ASSERT_TRUE(h->press("Dog"));
    h->Advance(0.7f);
    EXPECT_NEAR(glm::distance(Pos("Cat1"), dogHome), 0.0f, 1e-3f);
    ASSERT_TRUE(h->release());
}

TEST_F(OnlyCatsTest, TheLastLeaverStartsTheWinWithItsClipAndGatesInput) {
    for (const char* animal : {"Dog", "Fox", "Bunny"}) {
        ASSERT_TRUE(h->drag(animal, engine::Vector3(Pos(animal).x < 0 ? -4.6f : 4.6f, Pos(animal).y, 0.0f), 0.3f));
        ASSERT_TRUE(h->WaitUntilIdle());
    }
    EXPECT_EQ(h->soundsPlayed("onlyCatsCheer"), 0);
    ASSERT_TRUE(h->drag("Hamster", engine::Vector3(4.6f, Pos("Hamster").y, 0.0f), 0.3f));
    EXPECT_TRUE(controller->isComplete);
    EXPECT_EQ(h->soundsPlayed("onlyCatsCheer"), 1);
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    EXPECT_TRUE(Obj("Hamster")->activeSelf());  // still running off
}

}  // namespace
