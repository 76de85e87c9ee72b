// What GeometryBox adds to the self-drag family: a tool released just inside 1 unit of its slot
// says its name at once, before it arrives, and lands for good with its collider off; after any
// drag its sorting order is 2, whatever the scene gave it; a tool on another's slot bounces back.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/selfdrag/GeometryBox/GeometryBoxManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace G = Velmora::Trickset::GeometryBox;

class GeometryBoxTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("GeometryBox");
        manager = h->levelObject()->GetComponent<G::GeometryBoxManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    G::GeometryItem* Tool(const char* name) { return h->Find(name)->GetComponent<G::GeometryItem>(); }
    G::GeometryBoxManager* manager = nullptr;
};

TEST_F(GeometryBoxTest, AToolJustInsideItsSlotSaysItsNameAtOnceAndLandsForGood) {
    G::GeometryItem* pencil = Tool("Pencil");
    const engine::Vector3 slot = pencil->itemPlacement->position();
    ASSERT_TRUE(h->drag(pencil->gameObject(), slot + engine::Vector3(0.0f, -0.97f, 0.0f), 0.3f));
    EXPECT_EQ(h->soundsPlayed("Pencil"), 1);
    EXPECT_GT(glm::distance(pencil->transform()->position(), slot), 0.5f);  // still on its way
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(pencil->transform()->position(), slot), 0.0f, 1e-4f);
    EXPECT_FALSE(pencil->itemCollider->enabled());
    EXPECT_EQ(pencil->renderer->sortingOrder, 2);
    EXPECT_EQ(manager->currentPlaceItemCount, 1);
    // Pressing where it lies picks nothing.
    h->drag(slot, engine::Vector3(0.0f, -3.0f, 0.0f), 0.3f);
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(pencil->transform()->position(), slot), 0.0f, 1e-4f);
}

TEST_F(GeometryBoxTest, AToolOnAnotherSlotBouncesBackAtOrderTwo) {
    G::GeometryItem* pin = Tool("Pin");
    pin->renderer->sortingOrder = 7;
    const engine::Vector3 home = pin->transform()->position();
    ASSERT_TRUE(h->drag(pin->gameObject(), Tool("Rular")->itemPlacement->gameObject(), 0.3f));
    EXPECT_EQ(pin->renderer->sortingOrder, 2);
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(pin->transform()->position(), home), 0.0f, 1e-4f);
    EXPECT_EQ(manager->currentPlaceItemCount, 0);
    EXPECT_EQ(h->soundsPlayed("Pin"), 0);
}

}  // namespace
