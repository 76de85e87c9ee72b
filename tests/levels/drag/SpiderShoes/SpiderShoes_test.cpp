// The spider-shoes level: six shoes onto their own feet, jump-back misses, the fixed goal of six.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "framework/gameplay/GameManager.h"
#include "levels/drag/SpiderShoes/ShoesDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::SpiderShoes::ShoesDragManager;

class SpiderShoesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SpiderShoes");
        manager = h->levelObject()->GetComponent<ShoesDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    /// Drags shoe i onto foot i and waits for the landing to end.
    void Place(int i) {
        ASSERT_TRUE(h->drag("Shoe" + std::to_string(i), "Foot" + std::to_string(i), 0.3f));
        h->Advance(0.55f);
    }
    ShoesDragManager* manager = nullptr;
};

// Releases away from the own foot, by distance from it (world units): all jump back at once.
TEST_F(SpiderShoesTest, AMissJumpsBackToThePickPointWithNothingCounted) {
    struct Case { const char* name; engine::Vector3 offset; bool onOtherFoot; };
    const Case cases[] = {
        {"far away", {0.0f, -3.0f, 0.0f}, false},
        {"just outside the distance", {0.55f, 0.0f, 0.0f}, false},
        {"on another shoe's foot", {0.0f, 0.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 start = Pos("Shoe1");
        const engine::Vector3 drop = (c.onOtherFoot ? Pos("Foot2") : Pos("Foot1")) + c.offset;
        ASSERT_TRUE(h->drag("Shoe1", drop, 0.3f));
        EXPECT_NEAR(glm::distance(Pos("Shoe1"), engine::Vector3(start.x, start.y, 0.0f)), 0.0f, 1e-4f);
        EXPECT_EQ(Layer("Shoe1"), "Default");
        EXPECT_EQ(manager->counter, 0);
        EXPECT_FALSE(manager->activeRenderer);
        EXPECT_TRUE(Obj("Foot1")->activeSelf());
    }
    EXPECT_EQ(h->soundsPlayed("shoeDrop"), 0);
    EXPECT_TRUE(h->haptics().empty());
}

TEST_F(SpiderShoesTest, AHeldShoeIsLiftedAndAPlacedShoeCannotBePickedAgain) {
    ASSERT_TRUE(h->press("Shoe3"));
    EXPECT_EQ(Layer("Shoe3"), "Picked");
    EXPECT_TRUE(manager->isDragging);
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->drag("Shoe3", "Foot3", 0.3f));
    h->Advance(0.6f);
    EXPECT_EQ(manager->counter, 1);
    EXPECT_EQ(Obj("Shoe3")->GetComponent<engine::Collider2D>(), nullptr);
    const engine::Vector3 landed = Pos("Shoe3");
    ASSERT_TRUE(h->drag(landed, engine::Vector3(0, -6, 0), 0.3f));
    EXPECT_EQ(manager->counter, 1);
    EXPECT_NEAR(glm::distance(Pos("Shoe3"), landed), 0.0f, 1e-4f);
}

// A landing that ends while another shoe is held clears that shoe's foot: its release is a miss.
TEST_F(SpiderShoesTest, AShoePickedDuringALandingLosesItsFoot) {
    ASSERT_TRUE(h->drag("Shoe1", "Foot1", 0.2f));
    const engine::Vector3 start = Pos("Shoe2");
    ASSERT_TRUE(h->drag("Shoe2", "Foot2", 0.6f));  // held past the first landing's end (0.5 s)
    h->Advance(0.6f);
    EXPECT_EQ(manager->counter, 1);
    EXPECT_NEAR(glm::distance(Pos("Shoe2"), engine::Vector3(start.x, start.y, 0.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(h->soundsPlayed("shoeDrop"), 1);
}

// The goal is the fixed count six, not the length of the list.
TEST_F(SpiderShoesTest, TheGoalIsTheSixthPlacement) {
    // A seventh shoe, a copy of the first aiming at the same foot.
    engine::GameObject* extra = engine::Instantiate(Obj("Shoe1"), Obj("Shoe1")->transform()->parent());
    ASSERT_NE(extra, nullptr);
    extra->name = "Shoe7";
    extra->transform()->SetPosition(engine::Vector3(0.0f, -1.5f, 0.0f));
    h->Step();
    for (int i = 2; i <= 6; ++i) Place(i);
    ASSERT_TRUE(h->drag("Shoe7", "Foot1", 0.3f));
    h->Advance(0.6f);
    EXPECT_EQ(manager->counter, 0);  // six placed: the goal, counter reset
    EXPECT_GE(uiHiddenAt, 0.0f);
    h->Advance(1.2f);
    EXPECT_EQ(completions, 1);
}

}  // namespace

namespace {

// The distance test is strict: exactly requiredDistance is a miss.
TEST_F(SpiderShoesTest, PlaceableOnlyStrictlyBelowTheRequiredDistance) {
    struct Case { float dx, dy; bool placeable; };
    const Case cases[] = {{0.5f, 0.0f, false}, {0.0f, -0.5f, false}, {0.49f, 0.0f, true}, {0.3f, 0.3f, true}};
    engine::GameObject* shoe = Obj("Shoe1");
    engine::GameObject* foot = Obj("Foot1");
    foot->transform()->SetPosition(engine::Vector3(0.0f));
    manager->selectedItem = shoe;
    manager->activeRenderer = foot;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        shoe->transform()->SetPosition(engine::Vector3(c.dx, c.dy, 7.0f));  // z is ignored
        manager->CheckDistance();
        EXPECT_EQ(manager->isPlacable, c.placeable);
    }
}

}  // namespace
