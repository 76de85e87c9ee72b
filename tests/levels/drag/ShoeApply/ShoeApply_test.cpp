// The shoe level: what differs from the slot-drag family: a miss returns the shoe to its picked
// place, angle and scale in 0.25 s; worn, the shoe keeps scale 1.1 and its picked angle, its
// picture goes to order 4, and the level completes 2 s after the release.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/ShoeApply/ShoeApplyManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

class ShoeApplyTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ShoeApply");
    }
};

// Let go 0.6 from the foot's target, the shoe goes back; a second try within it is worn.
TEST_F(ShoeApplyTest, AMissGoesBackAndTheWornShoeKeepsItsPickedAngle) {
    const engine::Vector3 home = Pos("Shoe");
    const float angle = Obj("Shoe")->transform()->eulerAngles().z;
    ASSERT_TRUE(h->drag("Shoe", Pos("Leg/ShoeSpot") + engine::Vector3(0.6f, 0.0f, 0.0f), 0.3f));
    h->Advance(0.35f);
    EXPECT_NEAR(glm::distance(Pos("Shoe"), home), 0.0f, 1e-3f);
    EXPECT_NEAR(Obj("Shoe")->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(Obj("Shoe")->transform()->eulerAngles().z, angle, 0.05f);

    ASSERT_TRUE(h->drag("Shoe", "Leg/ShoeSpot", 0.3f));
    const float released = Now();
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(Pos("Shoe"), Pos("Leg/ShoePlace")), 0.0f, 1e-3f);
    EXPECT_NEAR(Obj("Shoe")->transform()->localScale().x, 1.1f, 1e-3f);
    EXPECT_NEAR(Obj("Shoe")->transform()->eulerAngles().z, angle, 0.05f);
    EXPECT_EQ(Obj("Leg/Shoe/Picture")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 4);
    h->Advance(1.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 2.0f, 0.05f);
}

}  // namespace
