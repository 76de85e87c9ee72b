// CatPuzzle: a lifted cat turns kinematic without gravity and stays inside the box whatever the
// finger does; let go away from its outline it gets its physics back (keeping the 0.9 scale) and
// falls; placed it keeps still; a cat without a body cannot be lifted.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "levels/drag/CatPuzzle/Cat.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/PickPoint.h"

namespace {

using namespace Velmora::Trickset::CatPuzzle;

class CatPuzzleTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CatPuzzle");
        manager = h->levelObject()->GetComponent<CatPuzzleManager>();
        dragger = h->levelObject()->GetComponent<CatDragManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        h->Advance(2.5f);  // the heap settles
    }
    Cat* Top() { return drag_test::TopPickable(manager->spawned, dragger->layerMask); }
    /// Finger 0 down on the cat, then moved by `by` in 12 frames (held).
    void Lift(Cat* c, engine::Vector3 by) {
        const auto at = harness::PickablePoint(*c->gameObject(), dragger->layerMask);
        ASSERT_TRUE(at);
        const engine::Vector3 from(*at, 0.0f);
        ASSERT_TRUE(drag_test::HoldMove(*h, from, from + by));
    }
    CatPuzzleManager* manager = nullptr;
    CatDragManager* dragger = nullptr;
};

TEST_F(CatPuzzleTest, ALiftedCatIsKinematicWithoutGravityAndStaysInsideTheWalls) {
    Cat* c = Top();
    ASSERT_NE(c, nullptr);
    // Far past the right wall and the floor, as far as the screen goes.
    const auto at = harness::PickablePoint(*c->gameObject(), dragger->layerMask);
    ASSERT_TRUE(at);
    Lift(c, engine::Vector3(5.0f, -10.2f, 0.0f) - engine::Vector3(*at, 0.0f));
    engine::Rigidbody2D* body = c->rb.get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->gravityScale(), 0.0f);
    const engine::Bounds b = c->GetComponent<engine::Collider2D>()->bounds();
    EXPECT_LE(b.max().x, dragger->_maxX - dragger->boundaryPadding + 1e-3f);
    EXPECT_GE(b.min().y, dragger->_minY + dragger->boundaryPadding - 1e-3f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->gravityScale(), 1.0f);
}

TEST_F(CatPuzzleTest, AMissedCatKeepsItsSmallerScaleAndFallsBackIntoTheHeap) {
    Cat* c = Top();
    ASSERT_NE(c, nullptr);
    const engine::Vector3 outline = c->finalPoint;
    Lift(c, engine::Vector3(0.0f, 3.0f, 0.0f));
    ASSERT_GT(glm::distance(engine::Vector2(c->transform()->position()), engine::Vector2(outline)), 1.0f);
    const float droppedAt = c->transform()->position().y;
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(1.0f);
    EXPECT_TRUE(c->isClickable);
    EXPECT_FALSE(c->isPlaced);
    EXPECT_NEAR(c->transform()->localScale().x, 0.9f, 1e-3f);
    EXPECT_LT(c->transform()->position().y, droppedAt - 0.5f) << "gravity takes it";
}

TEST_F(CatPuzzleTest, APlacedCatLosesItsBodyAndKeepsStillOnItsOutline) {
    Cat* c = Top();
    ASSERT_NE(c, nullptr);
    const engine::Ref<Cat> cat(c);
    ASSERT_TRUE(harness::CarryTo(*h, *c->gameObject(), c->finalPoint, dragger->layerMask));
    h->Advance(2.0f);
    ASSERT_TRUE(cat);
    EXPECT_TRUE(cat->isPlaced);
    EXPECT_EQ(cat->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_NEAR(glm::distance(cat->transform()->position(), cat->finalPoint), 0.0f, 1e-3f);
}

TEST_F(CatPuzzleTest, ACatWithoutABodyCannotBeLifted) {
    Cat* c = Top();
    ASSERT_NE(c, nullptr);
    engine::Destroy(c->rb.get());
    h->Step();
    ASSERT_FALSE(c->rb);
    const auto at = harness::PickablePoint(*c->gameObject(), dragger->layerMask);
    ASSERT_TRUE(at);
    ASSERT_TRUE(h->press(engine::Vector3(*at, 0.0f)));
    EXPECT_FALSE(dragger->held);
    ASSERT_TRUE(h->release());
}

}  // namespace
