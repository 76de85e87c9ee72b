// The croc-holes level: a tap off the areas does nothing; an opened area shows its hole, plays
// once and springs an egg that lands on its own spot, several eggs in the air at once; an area
// left enabled after its tap does nothing the second time; a collider in front of an area takes
// the tap.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/CrocHoles/CrocHolesHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;

class CrocHolesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CrocHoles");
        handler = h->levelObject()->GetComponent<CrocHolesHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    bool Hole(int n) const { return Obj("Areas/Area" + std::to_string(n))->GetComponent<engine::SpriteRenderer>()->enabled(); }
    /// The eggs sprung so far (copies of the template below the level object).
    std::vector<engine::GameObject*> Eggs() const {
        std::vector<engine::GameObject*> eggs;
        for (engine::Transform* c : h->levelObject()->transform()->children())
            if (c->gameObject()->name.starts_with("EggTemplate") && c->gameObject()->activeSelf()) eggs.push_back(c->gameObject());
        return eggs;
    }

    CrocHolesHandler* handler = nullptr;
};

TEST_F(CrocHolesTest, ATapOffTheAreasDoesNothing) {
    ASSERT_TRUE(h->tap("Water"));
    h->Advance(0.5f);
    EXPECT_EQ(h->soundsPlayed("CrocHolesPop"), 0);
    EXPECT_TRUE(handler->clickedColliders.empty());
    EXPECT_TRUE(Eggs().empty());
}

TEST_F(CrocHolesTest, EachAreaOpensOnceAndItsEggsLandOnTheirOwnSpots) {
    EXPECT_FALSE(Hole(1));
    ASSERT_TRUE(h->tap("Areas/Area1/Bump"));
    ASSERT_TRUE(h->tap("Areas/Area3/Bump"));
    EXPECT_TRUE(Hole(1));
    EXPECT_TRUE(Hole(3));
    EXPECT_FALSE(Hole(2));
    ASSERT_EQ(Eggs().size(), 2u);
    h->Step(5);
    // Both in the air at once, each above the straight line to its spot.
    for (engine::GameObject* egg : Eggs()) EXPECT_GT(egg->transform()->position().y, -4.0f);
    h->Advance(0.5f);
    const auto eggs = Eggs();
    ASSERT_EQ(eggs.size(), 2u);
    const engine::Vector3 spot1 = Pos("Nest/Spot1"), spot3 = Pos("Nest/Spot3");
    EXPECT_LT(glm::distance(eggs[0]->transform()->position(), spot1), 1e-3f);
    EXPECT_LT(glm::distance(eggs[1]->transform()->position(), spot3), 1e-3f);
    EXPECT_EQ(h->soundsPlayed("CrocHolesPop"), 2);
    EXPECT_FALSE(handler->clickableColliders[0]->enabled());
}

TEST_F(CrocHolesTest, AnAreaLeftEnabledReactsOnceAndACoverTakesTheTap) {
    handler->disableClickedCollider = false;
    ASSERT_TRUE(h->tap("Areas/Area2/Bump"));
    ASSERT_TRUE(h->tap("Areas/Area2/Bump"));
    h->Advance(0.6f);
    EXPECT_EQ(h->soundsPlayed("CrocHolesPop"), 1);
    EXPECT_EQ(Eggs().size(), 1u);
    // A collider over an area (the first along the ray) blocks it, though it is no tap area.
    Obj("Croc")->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(8.0f, 4.0f));
    Obj("Croc")->transform()->SetPosition(engine::Vector3(0.0f, 2.5f, -1.0f));
    h->Step();
    ASSERT_TRUE(h->tap("Areas/Area1/Bump"));
    h->Advance(0.6f);
    EXPECT_EQ(h->soundsPlayed("CrocHolesPop"), 1);
    EXPECT_FALSE(Hole(1));
}

}  // namespace
