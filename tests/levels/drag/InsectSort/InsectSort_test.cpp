// The insect-sort level: what differs from the slot-drag family: the held insect under the
// holding parent, unlifted and unscaled; the plate picture switched off at the landing; the glide
// back into the box during which the insect cannot be picked; the fixed goal of nine.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/InsectSort/InsectSortManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::InsectSort::InsectSortManager;

class InsectSortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("InsectSort");
        manager = h->levelObject()->GetComponent<InsectSortManager>();
        ASSERT_NE(manager, nullptr);
    }
    InsectSortManager* manager = nullptr;
};

// Held under the holding parent, on its own layer and scale; landed, the plate's picture is off,
// the insect on "Default" at the plate, still under the holding parent.
TEST_F(InsectSortTest, AHeldInsectMovesUnderTheHolderAndLandsOnItsPlate) {
    ASSERT_TRUE(h->press("Bee"));
    h->Step();
    EXPECT_EQ(Obj("Bee")->transform()->parent(), Obj("Held")->transform());
    EXPECT_EQ(Layer("Bee"), "Default");
    ASSERT_TRUE(h->release());
    h->Advance(0.6f);
    ASSERT_TRUE(h->drag("Bee", "Plates/BeePlate", 0.3f));
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(Pos("Bee"), Pos("BeePlate")), 0.0f, 1e-3f);
    EXPECT_FALSE(Obj("BeePlate")->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FLOAT_EQ(Obj("Bee")->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Obj("Bee")->transform()->parent(), Obj("Held")->transform());
    EXPECT_EQ(manager->counter, 1);
}

// A miss glides back in 0.5 s; pressed on the way it is not picked; home, it is back in the box
// and can be picked again.
TEST_F(InsectSortTest, AGlidingInsectCannotBePickedUntilItIsHome) {
    const engine::Vector3 home = Pos("Ant");
    ASSERT_TRUE(h->drag("Ant", engine::Vector3(0, 1.8f, 0), 0.3f));
    h->Advance(0.2f);
    ASSERT_TRUE(h->press("Ant"));
    h->Step();
    EXPECT_EQ(manager->selectedItem.get(), nullptr);
    ASSERT_TRUE(h->release());
    h->Advance(0.4f);
    EXPECT_NEAR(glm::distance(Pos("Ant"), home), 0.0f, 1e-3f);
    EXPECT_EQ(Obj("Ant")->transform()->parent(), Obj("Box")->transform());
    ASSERT_TRUE(h->press("Ant"));
    h->Step();
    EXPECT_EQ(manager->selectedItem.get(), Obj("Ant"));
    ASSERT_TRUE(h->release());
}

// The ninth landing completes: the interface hides when its landing ends (0.5 s after the
// release) and the completion comes 1.5 s later; the eighth does nothing.
TEST_F(InsectSortTest, TheNinthLandingCompletes) {
    manager->counter = 7;  // as if seven were in
    ASSERT_TRUE(h->drag("Snail", "Plates/SnailPlate", 0.3f));
    h->Advance(2.5f);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->drag("Spider", "Plates/SpiderPlate", 0.3f));
    const float released = Now();
    h->Advance(2.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(uiHiddenAt - released, 0.5f, 0.05f);
    EXPECT_NEAR(completedAt - released, 2.0f, 0.05f);
}

}  // namespace
