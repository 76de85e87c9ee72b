// The gumball level: what differs from the trigger-sort family: the drop is judged by its
// distance to the box's outline, a carried ball cannot cross the floor (a 3D ray against the
// floor box), a held ball stops spinning and hides its shadow, a missed ball falls, the shadow's
// short downward ray plays the landing clip, and the seventh ball shuts the lid.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/drag/BubbleGum/GumballDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::BubbleGum::GumballDragManager;
using Velmora::Trickset::BubbleGum::GumballInfo;

class BubbleGumTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BubbleGum");
        manager = h->levelObject()->GetComponent<GumballDragManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->hasBoxDropBounds);
    }
    GumballInfo* Ball(int n) { return Obj("Gumball" + std::to_string(n))->GetComponent<GumballInfo>(); }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h->sounds()) n += s.clip == clip;
        return n;
    }
    /// A point `gap` world units to the left of the box's outline, at its middle height.
    engine::Vector3 LeftOfBox(float gap) const {
        const engine::Bounds& b = manager->boxDropBounds;
        return engine::Vector3(b.min().x - gap, b.center.y, 0.0f);
    }
    GumballDragManager* manager = nullptr;
};

// Inside the outline or within 0.5 of it the ball goes in through the top; farther it falls.
TEST_F(BubbleGumTest, ADropWithinHalfAUnitOfTheBoxGoesInAndFartherFalls) {
    struct Case {
        const char* name;
        float gap;  // from the outline; negative is inside
        bool in;
    };
    int ball = 1;
    for (const Case c : {Case{"inside", -0.8f, true}, Case{"near", 0.45f, true}, Case{"far", 0.6f, false}}) {
        SCOPED_TRACE(c.name);
        const int before = manager->counter;
        ASSERT_TRUE(h->drag("Gumball" + std::to_string(ball), LeftOfBox(c.gap), 0.3f));
        h->Advance(1.0f);
        EXPECT_EQ(manager->counter - before, c.in ? 1 : 0);
        EXPECT_EQ(Ball(ball)->IsPlaced(), c.in);
        if (c.in) {
            EXPECT_EQ(Obj("Gumball" + std::to_string(ball))->transform()->parent(), manager->Box.get());
            EXPECT_NEAR(glm::distance(Pos("Gumball" + std::to_string(ball)), Pos("Box/BoxPos")), 0.0f, 1e-3f);
        } else {
            EXPECT_LT(Pos("Gumball" + std::to_string(ball)).y, LeftOfBox(c.gap).y - 0.5f);  // fell
        }
        ++ball;
    }
    EXPECT_EQ(Plays("BubbleGum_dropInside"), 2);
}

// Carried down into the floor the ball stops where the floor guard begins, while the pointer
// goes on; held, it spins no more and hides its shadow; let go, both come back.
TEST_F(BubbleGumTest, ACarriedBallStopsAtTheFloorAndIsHeldStill) {
    const engine::Vector3 start = Pos("Gumball4");
    ASSERT_TRUE(h->touchDown(0, "Gumball4"));
    h->Step();
    EXPECT_TRUE(Ball(4)->rb->freezeRotation());
    EXPECT_FALSE(Obj("Shadows/Shadow4")->activeSelf());
    ASSERT_TRUE(h->touchMove(0, start + engine::Vector3(0.0f, 2.0f, 0.0f)));
    h->Step(2);
    ASSERT_NEAR(Pos("Gumball4").y, start.y + 2.0f, 0.02f);  // a pixel is 0.0115 units
    ASSERT_TRUE(h->touchMove(0, start + engine::Vector3(0.0f, -3.0f, 0.0f)));  // below the floor
    h->Step(2);
    EXPECT_NEAR(Pos("Gumball4").y, start.y + 2.0f, 0.02f);  // the way down crosses the floor box
    ASSERT_TRUE(h->touchMove(0, start + engine::Vector3(0.0f, 0.3f, 0.0f)));
    h->Step(2);
    EXPECT_NEAR(Pos("Gumball4").y, start.y + 0.3f, 0.02f);  // above the floor it follows again
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(Ball(4)->rb->freezeRotation());
    EXPECT_TRUE(Obj("Shadows/Shadow4")->activeSelf());
}

// The shadow's downward ray reaches 1 unit: lifted higher the ball's shadow shrinks to its least
// and brought back near the ground it plays the landing clip once.
TEST_F(BubbleGumTest, TheShadowRayPlaysTheLandingClipWhenTheGroundComesNear) {
    const engine::Vector3 start = Pos("Gumball2");
    ASSERT_EQ(Plays("BubbleGum_dropOutside"), 0);  // resting balls start with the ground in reach
    ASSERT_TRUE(h->touchDown(0, "Gumball2"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, start + engine::Vector3(0.0f, 3.0f, 0.0f)));
    h->Step(2);
    EXPECT_NEAR(Obj("Shadows/Shadow2")->transform()->localScale().x, 0.1f, 1e-4f);
    EXPECT_EQ(Plays("BubbleGum_dropOutside"), 0);
    ASSERT_TRUE(h->touchMove(0, start + engine::Vector3(0.0f, 0.2f, 0.0f)));
    h->Step(2);
    EXPECT_EQ(Plays("BubbleGum_dropOutside"), 1);
    EXPECT_GT(Obj("Shadows/Shadow2")->transform()->localScale().x, 0.5f);
    ASSERT_TRUE(h->touchUp(0));
}

// Six balls in never complete; the seventh asks for completion 1.5 s after its release and shuts
// the lid 0.75 s later, after which the box grows.
TEST_F(BubbleGumTest, TheSeventhBallShutsTheLidAndCompletes) {
    manager->counter = 5;  // as if five were in
    ASSERT_TRUE(h->drag("Gumball1", "Box", 0.3f));
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->drag("Gumball2", "Box", 0.3f));
    const float released = Now();
    h->Advance(0.7f);
    EXPECT_GT(std::abs(manager->boxCap->localRotation().z), 0.1f);  // still open
    h->Advance(1.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 1.5f, 0.05f);
    EXPECT_EQ(Plays("BubbleGum_lidClose"), 1);
    EXPECT_NEAR(manager->Box->localScale().x, 1.5f, 1e-3f);
}

}  // namespace
