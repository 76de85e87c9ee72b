// The make-up kit level: what differs from the puzzle level: items sharing a spot that stays
// visible, the landed item kept on "Picked" one step lower, the spot let go when a landing
// starts, and the child picture lifted with its item.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/MakeUpKit/MakeUpDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::MakeUpKit::MakeUpDragManager;

class MakeUpKitTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("MakeUpKit");
        manager = h->levelObject()->GetComponent<MakeUpDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    engine::SpriteRenderer* Renderer(const char* name) { return Obj(name)->GetComponent<engine::SpriteRenderer>(); }
    MakeUpDragManager* manager = nullptr;
};

// Two shared-spot items both land on it and the spot stays; a spot of its own fades.
TEST_F(MakeUpKitTest, ItemsSharingASpotBothLandAndTheSpotStays) {
    const float cheek = Renderer("CheekSpot")->color.a;
    for (const char* blush : {"Blush1", "Blush2"}) {
        ASSERT_TRUE(h->drag(blush, "Face/CheekSpot", 0.3f));
        h->Advance(0.6f);
        EXPECT_NEAR(glm::distance(Pos(blush), Pos("CheekSpot")), 0.0f, 1e-3f) << blush;
    }
    EXPECT_FLOAT_EQ(Renderer("CheekSpot")->color.a, cheek);
    ASSERT_TRUE(h->drag("Bow", "Face/BowSpot", 0.3f));
    h->Advance(0.6f);
    EXPECT_FLOAT_EQ(Renderer("BowSpot")->color.a, 0.0f);
    EXPECT_EQ(manager->counter, 3);
}

// A landed item stays on "Picked", one order step below its pick-up order.
TEST_F(MakeUpKitTest, ALandedItemStaysLiftedOneStepLower) {
    const int order = Renderer("Bow")->sortingOrder;
    ASSERT_TRUE(h->drag("Bow", "Face/BowSpot", 0.3f));
    h->Advance(0.6f);
    EXPECT_EQ(Renderer("Bow")->sortingLayerName, "Picked");
    EXPECT_EQ(Renderer("Bow")->sortingOrder, order - 1);
}

// A second item picked while the first lands keeps its own spot and lands too.
TEST_F(MakeUpKitTest, AnItemPickedDuringALandingKeepsItsOwnSpot) {
    ASSERT_TRUE(h->drag("Bow", "Face/BowSpot", 0.3f));
    ASSERT_TRUE(h->press("Lips"));
    h->Advance(0.6f);  // the bow's landing ends while the lips are held
    EXPECT_EQ(manager->activeRenderer.get(), Obj("LipsSpot"));
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->drag("Lips", "Face/LipsSpot", 0.3f));
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(Pos("Lips"), Pos("LipsSpot")), 0.0f, 1e-3f);
    EXPECT_EQ(manager->counter, 2);
}

// The child picture takes the item's lifted layer and order at the pick and keeps them after a
// miss, which leaves the item where it fell.
TEST_F(MakeUpKitTest, TheChildPictureIsLiftedWithItsItem) {
    const engine::Vector3 drop(3.0f, -0.5f, 0.0f);
    ASSERT_TRUE(h->drag("Lips", drop, 0.3f));
    h->Advance(0.5f);
    EXPECT_EQ(Renderer("Gloss")->sortingLayerName, "Picked");
    EXPECT_EQ(Renderer("Gloss")->sortingOrder, Renderer("Lips")->sortingOrder);
    EXPECT_EQ(Renderer("Lips")->sortingLayerName, "Default");
    EXPECT_NEAR(glm::distance(Pos("Lips"), drop), 0.0f, 0.05f);
    EXPECT_EQ(manager->counter, 0);
}

}  // namespace
