// The plaster level: what differs from the trigger-sort family: a plaster goes to the spot it
// touched last and then shows only inside that spot's mask; a spot takes one plaster; no contact
// counts while a plaster glides home; the goal is three; and the shared flag raised by another
// plaster's contact never sends a plaster to a spot it has not touched.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/SunnyPlast/PlastSortManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::SunnyPlast::PlastInfo;
using Velmora::Trickset::SunnyPlast::PlastSortManager;

class SunnyPlastTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SunnyPlast");
        manager = h->levelObject()->GetComponent<PlastSortManager>();
        ASSERT_NE(manager, nullptr);
    }
    PlastInfo* Plaster(int n) { return Obj("Plaster" + std::to_string(n))->GetComponent<PlastInfo>(); }
    engine::SpriteMaskInteraction Mask(int n) {
        return Obj("Plaster" + std::to_string(n))->GetComponent<engine::SpriteRenderer>()->maskInteraction;
    }
    PlastSortManager* manager = nullptr;
};

// Carried across one spot and let go on another, a plaster lands on the second, turned to it,
// and from then on shows only inside its mask; that spot loses its box and takes no other.
TEST_F(SunnyPlastTest, APlasterSticksToTheSpotItTouchedLastAndTheSpotTakesNoOther) {
    ASSERT_TRUE(h->touchDown(0, "Plaster1"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, "Skin/Spot1"));
    h->Step(3);
    ASSERT_TRUE(h->touchMove(0, "Skin/Spot2"));
    h->Step(3);
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.7f);
    EXPECT_TRUE(Plaster(1)->isPlaced);
    EXPECT_NEAR(glm::distance(Pos("Plaster1"), Pos("Skin/Spot2")), 0.0f, 1e-3f);
    EXPECT_NEAR(Obj("Plaster1")->transform()->eulerAngles().z, Obj("Skin/Spot2")->transform()->eulerAngles().z, 0.05f);
    EXPECT_EQ(Mask(1), engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(Mask(2), engine::SpriteMaskInteraction::None);
    EXPECT_EQ(Obj("Skin/Spot2")->GetComponent<engine::BoxCollider2D>(), nullptr);

    const engine::Vector3 home = Pos("Plaster2");
    ASSERT_TRUE(h->drag("Plaster2", Pos("Skin/Spot2"), 0.3f));
    h->Advance(0.7f);
    EXPECT_FALSE(Plaster(2)->isPlaced);
    EXPECT_NEAR(glm::distance(Pos("Plaster2"), home), 0.0f, 1e-3f);
    EXPECT_EQ(manager->counter, 1);
}

// A miss glides home with its collider off and ends on "Picked"; gliding over a spot on the way
// places nothing, since no contact counts until the next press.
TEST_F(SunnyPlastTest, AGlideHomeOverASpotPlacesNothing) {
    const engine::Vector3 home = Pos("Plaster3");
    // Let go beyond Spot3, touching nothing, so the way home crosses it.
    const engine::Vector3 beyond = Pos("Skin/Spot3") + (Pos("Skin/Spot3") - home) * 0.35f;
    ASSERT_TRUE(h->drag("Plaster3", beyond, 0.3f));
    h->Step();
    EXPECT_TRUE(manager->isMovingBack);
    h->Advance(0.7f);
    EXPECT_FALSE(manager->isPlacable);
    EXPECT_FALSE(Plaster(3)->isPlaced);
    EXPECT_NEAR(glm::distance(Pos("Plaster3"), home), 0.0f, 1e-3f);
    EXPECT_EQ(Layer("Plaster3"), "Picked");
}

// The flag is the manager's: raised by a plaster resting on a spot, it makes another plaster's
// release placeable. A plaster that has touched no spot is not sent anywhere: it glides home.
TEST_F(SunnyPlastTest, TheSharedFlagNeverSendsAPlasterWithoutASpot) {
    ASSERT_EQ(Plaster(2)->platePosition.get(), nullptr);
    const engine::Vector3 home = Pos("Plaster2");
    ASSERT_TRUE(h->touchDown(0, "Plaster2"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, home + engine::Vector3(0.0f, 1.0f, 0.0f)));
    h->Step(2);
    // Another plaster laid on a spot by hand: its staying contact raises the shared flag.
    Obj("Plaster3")->transform()->SetPosition(Pos("Skin/Spot1"));
    h->Step(3);
    ASSERT_TRUE(manager->isPlacable);
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.7f);
    EXPECT_FALSE(Plaster(2)->isPlaced);
    EXPECT_EQ(manager->counter, 0);
    EXPECT_NEAR(glm::distance(Pos("Plaster2"), home), 0.0f, 1e-3f);
}

// Two plasters placed never complete; the third asks for completion 1.5 s after its turn ends.
TEST_F(SunnyPlastTest, TheThirdPlasterCompletes) {
    ASSERT_TRUE(h->drag("Plaster1", "Skin/Spot1", 0.3f));
    h->Advance(0.7f);
    ASSERT_TRUE(h->drag("Plaster2", "Skin/Spot2", 0.3f));
    h->Advance(2.5f);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->drag("Plaster3", "Skin/Spot3", 0.3f));
    const float released = Now();
    h->Advance(2.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 2.0f, 0.05f);
}

}  // namespace
