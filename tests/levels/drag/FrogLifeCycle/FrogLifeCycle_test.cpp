// The frog life cycle level: what differs from the slot-drag family: the settle at 1.05 without a
// turn, the glide back while shrinking from 1.2, and the fixed goal of four with the frog sound.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "levels/drag/FrogLifeCycle/FrogDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::FrogLifeCycle::FrogDragManager;

class FrogLifeCycleTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FrogLifeCycle");
        manager = h->levelObject()->GetComponent<FrogDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    void Place(const std::string& name) {
        ASSERT_TRUE(h->drag(name, "Cycle/" + name + "Place", 0.3f));
        h->Advance(0.6f);
    }
    FrogDragManager* manager = nullptr;
};

// A landed picture keeps its own angle and settles at 1.05, one order step lower, still lifted.
TEST_F(FrogLifeCycleTest, ALandedPictureSettlesAtOnePointOFiveUnturned) {
    Obj("Tadpole")->transform()->SetEulerAngles({0, 0, 20});
    Place("Tadpole");
    EXPECT_FLOAT_EQ(Obj("Tadpole")->transform()->localScale().x, 1.05f);
    EXPECT_NEAR(Obj("Tadpole")->transform()->eulerAngles().z, 20.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(Pos("Tadpole"), Pos("TadpolePlace")), 0.0f, 1e-3f);
    EXPECT_EQ(Layer("Tadpole"), "Picked");
    EXPECT_EQ(h->soundsPlayed("frogplace"), 1);
}

// A miss glides back to the pick point at depth 0 in 0.25 s, shrinking from 1.2 to 1.
TEST_F(FrogLifeCycleTest, AMissGlidesBackWhileShrinking) {
    const engine::Vector3 start = Pos("Eggs");
    ASSERT_TRUE(h->touchDown(0, "Eggs"));
    h->Advance(0.3f);
    EXPECT_NEAR(Obj("Eggs")->transform()->localScale().x, 1.2f, 1e-3f);
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(0, 0, 0)));
    h->Step();
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    h->Advance(0.12f);
    EXPECT_GT(glm::distance(Pos("Eggs"), start), 0.1f);  // still on its way
    EXPECT_LT(Obj("Eggs")->transform()->localScale().x, 1.2f);
    h->Advance(0.15f);
    EXPECT_NEAR(glm::distance(Pos("Eggs"), engine::Vector3(start.x, start.y, 0)), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Obj("Eggs")->transform()->localScale().x, 1.0f);
    EXPECT_EQ(manager->counter, 0);
}

// The goal is the fixed count 4: a third landing does nothing; the fourth plays the frog sound
// and asks for completion 1 s after its landing, once.
TEST_F(FrogLifeCycleTest, TheFourthStageCompletesTheCycle) {
    Place("Eggs");
    manager->counter = 2;  // as if the tadpole were in
    Place("Froglet");
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(h->soundsPlayed("frogsound"), 0);
    ASSERT_TRUE(h->drag("Frog", "Cycle/FrogPlace", 0.3f));
    const float released = Now();
    h->Advance(2.0f);
    EXPECT_EQ(h->soundsPlayed("frogsound"), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 1.5f, 0.05f);
}

}  // namespace
