// UtensilsArrangement: the radius of 7.5 sends a utensil dropped on a neighbour's place to its own
// place; a miss leaves it where it was let go, back at its spawn tilt and scale.
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/UtensilsArrangement/Utensil.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/PickPoint.h"

namespace {

using namespace Velmora::Trickset::UtensilsArrangement;

// Both tests run on the real level: SetUp plays it, keeps its manager and pick mask, and returns
// only once the level is ready. Top() then chooses from the spawned utensils, and a fatal
// assertion in SetUp skips the test body.
class UtensilsArrangementTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("UtensilsArrangement");
        manager = h->levelObject()->GetComponent<UtensilsArrangementManager>();
        ASSERT_NE(manager, nullptr);
        // The level's own drag mask serves both Top() and CarryTo, so the two pick on the same
        // layers.
        mask = h->levelObject()->GetComponent<UtensilDragManager>()->layerMask;
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    /// The utensil on top of the pile.
    Utensil* Top() { return drag_test::TopPickable(manager->spawned, mask); }
    UtensilsArrangementManager* manager = nullptr;
    int mask = 0;
};

TEST_F(UtensilsArrangementTest, ADropOnANeighboursPlaceSendsTheUtensilToItsOwn) {
    Utensil* u = Top();
    ASSERT_NE(u, nullptr);
    engine::Transform* neighbour = nullptr;
    // There is no break, so the last goal point that isn't the utensil's own is the one kept.
    for (const auto& place : manager->goalPoints)
        if (place.get() != u->finalPosition.get()) neighbour = place.get();
    ASSERT_NE(neighbour, nullptr);
    // Checks the premise: with the places 7.5 or more apart, this drop would be a miss.
    ASSERT_LT(glm::distance(neighbour->position(), u->finalPosition->position()), 7.5f);
    ASSERT_TRUE(harness::CarryTo(*h, *u->gameObject(), neighbour->position(), mask));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_TRUE(u->isPlaced);
    EXPECT_NEAR(glm::distance(u->transform()->position(), u->finalPosition->position()), 0.0f, 1e-3f);
}

TEST_F(UtensilsArrangementTest, AMissStaysWhereItWasLetGoAtItsSpawnTiltAndScale) {
    Utensil* u = Top();
    ASSERT_NE(u, nullptr);
    const float tilt = u->transform()->eulerAngles().z;
    // Angles above 180 are folded to negative first, so 310 becomes -50 and a tilt to either side
    // passes as 50.
    ASSERT_NEAR(std::fabs(tilt > 180.0f ? tilt - 360.0f : tilt), 50.0f, 0.01f) << "spawned tilted";
    // Straight below its own place by 7.7, just 0.2 outside the radius.
    const engine::Vector3 far = u->finalPosition->position() + engine::Vector3(0.0f, -7.7f, 0.0f);
    ASSERT_TRUE(harness::CarryTo(*h, *u->gameObject(), far, mask));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_FALSE(u->isPlaced);
    EXPECT_TRUE(u->isClickable);
    // Compared in x and y only, so a change of depth doesn't count.
    EXPECT_NEAR(glm::distance(engine::Vector2(u->transform()->position()), engine::Vector2(far)), 0.0f, 0.05f);
    EXPECT_NEAR(u->transform()->eulerAngles().z, tilt, 0.01f);
    EXPECT_NEAR(u->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(u->pieceRenderer->sortingOrder, 5);
}

}  // namespace
