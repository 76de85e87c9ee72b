// The soda level: what differs from the trigger-sort family: a candy let go away from the mouth
// stays where it was dropped, the carried candy keeps to the screen (never its top 20 pixels), a
// 3D hit on the floor layer sends the candy to the origin as the design has it (and the level
// authors no such box), and the fifth candy erupts and completes 5 s after its drop, once.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "levels/drag/MentosCoke/MentosDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::MentosCoke::MentosDragManager;

class MentosCokeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("MentosCoke");
        manager = h->levelObject()->GetComponent<MentosDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    MentosDragManager* manager = nullptr;
};

// Let go away from the mouth, a candy stays there on "Picked" and can be picked again.
TEST_F(MentosCokeTest, ACandyMissedStaysWhereItWasDropped) {
    const engine::Vector3 to(-2.0f, 0.5f, 0.0f);
    ASSERT_TRUE(h->drag("Candy1", to, 0.3f));
    h->Advance(1.0f);
    EXPECT_NEAR(glm::distance(Pos("Candy1"), to), 0.0f, 1e-3f);
    EXPECT_EQ(Layer("Candy1"), "Picked");
    ASSERT_TRUE(h->drag("Candy1", "Bottle/Mouth", 0.3f));
    h->Advance(0.6f);
    EXPECT_FALSE(Obj("Candy1")->activeSelf());  // sunk into the bottle
    EXPECT_EQ(manager->counter, 1);
}

// Carried past the top of the screen, the candy stops 20 pixels below it.
TEST_F(MentosCokeTest, TheCarriedCandyKeepsToTheScreen) {
    engine::Camera* camera = manager->stepCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(h->touchDown(0, "Candy2"));
    h->Step();
    // The finger near the very top, above the last 20 pixels.
    const float top = static_cast<float>(engine::Screen::height()) - 4.0f;
    ASSERT_TRUE(h->touchMove(0, camera->ScreenToWorldPoint(engine::Vector3(540.0f, top, 10.0f))));
    h->Step(2);
    const engine::Vector3 screen = camera->WorldToScreenPoint(Pos("Candy2"));
    EXPECT_NEAR(screen.y, static_cast<float>(engine::Screen::height() - 20), 1.0f);
    ASSERT_TRUE(h->touchUp(0));
}

// The level authors no 3D box on its floor layer; one added there sends a carried candy whose
// way crosses it to the origin.
TEST_F(MentosCokeTest, AFloorBoxHitSendsTheCandyToTheOrigin) {
    for (const engine::BoxCollider* box : h->levelObject()->GetComponentsInChildren<engine::BoxCollider>(true))
        EXPECT_FALSE(manager->floorLayer.Contains(box->gameObject()->layer())) << box->gameObject()->name;
    engine::GameObject* floor = Obj("Table");
    floor->SetLayer(1);  // TransparentFX, the level's floor layer
    auto* box = floor->AddComponent<engine::BoxCollider>();
    box->size = engine::Vector3(12.0f, 0.6f, 4.0f);
    box->center = engine::Vector3(0.0f, 1.5f, 0.0f);
    const engine::Vector3 start = Pos("Candy3");
    ASSERT_TRUE(h->touchDown(0, "Candy3"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, start + engine::Vector3(0.0f, 4.0f, 0.0f)));  // through the box
    h->Step();
    EXPECT_NEAR(glm::length(Pos("Candy3")), 0.0f, 1e-4f);
    h->Step();  // from the origin the way no longer crosses it
    EXPECT_NEAR(Pos("Candy3").y, start.y + 4.0f, 0.02f);
    ASSERT_TRUE(h->touchUp(0));
}

// Four candies never complete; the fifth erupts (the foam grows, the burst scales to 2) and
// completes 5 s on from the first routine that finds it in; two drops within a second complete
// once.
TEST_F(MentosCokeTest, TheFifthCandyErupts) {
    for (const char* c : {"Candy1", "Candy2", "Candy3"}) {
        ASSERT_TRUE(h->drag(c, "Bottle/Mouth", 0.2f));
        h->Advance(0.5f);
    }
    h->Advance(1.0f);
    ASSERT_TRUE(h->drag("Candy4", "Bottle/Mouth", 0.2f));
    const float fourth = Now();  // its routine, a second on, finds the fifth in too and finishes
    ASSERT_TRUE(h->drag("Candy5", "Bottle/Mouth", 0.2f));
    h->Advance(2.0f);
    EXPECT_NEAR(Obj("Burst")->transform()->localScale().x, 2.0f, 1e-4f);
    EXPECT_GT(Obj("Bottle/Foam")->transform()->localScale().x, 0.9f);
    h->Advance(4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - fourth, 5.0f, 0.05f);
}

}  // namespace
