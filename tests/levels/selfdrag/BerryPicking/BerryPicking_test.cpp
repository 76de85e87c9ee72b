// What BerryPicking adds to the self-drag family: the skewer stays inside its box however far
// the finger goes; a berry its tip touches leaves the physics and goes onto the place nearest the
// tip, pushing the others along, and rides home with the stick; a berry touching the full
// stick's tip is still taken off the physics but stays where it is; at the win the stick stops
// following, and slides home once the finger lifts.
#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/selfdrag/BerryPicking/BerryManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace B = Velmora::Trickset::BerryPicking;

class BerryPickingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BerryPicking");
        tip = h->levelObject()->GetComponentInChildren<B::StickCollision>();
        ASSERT_NE(tip, nullptr);
        stick = tip->stick.get();
        ASSERT_NE(stick, nullptr);
        for (B::Berry* b : h->levelObject()->GetComponentsInChildren<B::Berry>()) berries.push_back(b);
        ASSERT_GT(static_cast<int>(berries.size()), tip->_maxBerries);
        h->Advance(1.0f);  // the berries settle on the plate
    }
    /// Puts a loose berry on the tip and lets the trigger pass find it.
    void Touch(B::Berry* berry) {
        berry->transform()->SetPosition(tip->transform()->position());
        h->Step(3);
    }
    B::StickCollision* tip = nullptr;
    B::Stick* stick = nullptr;
    std::vector<B::Berry*> berries;
};

TEST_F(BerryPickingTest, TheStickStaysInsideItsBox) {
    const engine::Vector3 at = stick->transform()->position();
    ASSERT_TRUE(h->touchDown(0, at));
    h->Step();
    for (const engine::Vector3 far : {engine::Vector3(-6, -10.5f, 0), engine::Vector3(6, 10.5f, 0)}) {
        ASSERT_TRUE(h->touchMove(0, far));
        h->Step(2);
        const engine::Vector3 p = stick->transform()->position();
        EXPECT_GE(p.x, -3.5f);
        EXPECT_LE(p.x, 3.5f);
        EXPECT_GE(p.y, 3.4f);
        EXPECT_LE(p.y, 11.0f);
    }
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(BerryPickingTest, TheNoNetworkNoticeFreezesTheHeldStick) {
    const engine::Vector3 at = stick->transform()->position();
    ASSERT_TRUE(h->touchDown(0, at));
    h->Step();
    Velmora::Trickset::GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->touchMove(0, at + engine::Vector3(2.0f, -2.0f, 0.0f)));
    h->Step(3);
    EXPECT_NEAR(glm::distance(stick->transform()->position(), at), 0.0f, 1e-4f);
    Velmora::Trickset::GameBase::isInternetPanel = false;
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(BerryPickingTest, ANewBerryGoesNearestTheTipAndTheOthersMoveAlongThenRideHome) {
    Touch(berries[0]);
    Touch(berries[1]);
    h->Advance(0.5f);
    ASSERT_EQ(tip->collectedBerries.size(), 2u);
    EXPECT_EQ(tip->collectedBerries[0].get(), berries[1]);
    EXPECT_FALSE(berries[0]->berryCollider->enabled());
    EXPECT_FALSE(berries[0]->berryRigidbody);
    for (size_t k = 0; k < 2; ++k)
        EXPECT_NEAR(glm::distance(tip->collectedBerries[k]->transform()->position(),
                                  tip->stickBerriesTransform[k]->position()), 0.0f, 1e-3f);
    // Carried and let go: the berries travel with the stick, also home.
    const engine::Vector3 home = stick->transform()->position();
    ASSERT_TRUE(h->drag(stick->gameObject(), home + engine::Vector3(2.0f, -2.0f, 0.0f), 0.3f));
    h->Advance(0.7f);
    EXPECT_NEAR(glm::distance(stick->transform()->position(), home), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(berries[1]->transform()->position(), tip->stickBerriesTransform[0]->position()), 0.0f,
                1e-3f);
}

TEST_F(BerryPickingTest, TheFullStickWinsAndATouchAfterThatStillTakesTheBerryOffThePhysics) {
    ASSERT_TRUE(h->touchDown(0, stick->transform()->position()));
    h->Step();
    for (int i = 0; i < tip->_maxBerries; ++i) Touch(berries[static_cast<size_t>(i)]);
    EXPECT_FALSE(stick->pressed);  // the win let go of it
    EXPECT_GE(uiHiddenAt, 0.0f);
    const engine::Vector3 held = stick->transform()->position();
    ASSERT_TRUE(h->touchMove(0, held + engine::Vector3(1.0f, 1.0f, 0.0f)));
    h->Step(2);
    EXPECT_NEAR(glm::distance(stick->transform()->position(), held), 0.0f, 1e-4f);

    B::Berry* late = berries[static_cast<size_t>(tip->_maxBerries)];
    const int picks = h->soundsPlayed("BerryPicking_PickBerry");
    Touch(late);
    EXPECT_EQ(h->soundsPlayed("BerryPicking_PickBerry"), picks + 1);
    EXPECT_FALSE(late->berryCollider->enabled());
    EXPECT_FALSE(late->berryRigidbody);
    EXPECT_EQ(static_cast<int>(tip->collectedBerries.size()), tip->_maxBerries);
    EXPECT_NE(late->transform()->parent(), stick->transform());

    ASSERT_TRUE(h->touchUp(0));  // the release has no gate
    h->Step();
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(stick->transform()->position(), stick->startPosition), 0.0f, 1e-3f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
