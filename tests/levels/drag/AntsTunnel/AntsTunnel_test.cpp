// AntsTunnel: a wall touched while dragging sends the ant home (the wrong clip, input closed
// until it goes back) and it stays drawn lifted until the finger lifts; a wall touched without a
// drag does nothing; only ants are picked; a delivered ant cannot be picked again; two walks
// ending together complete the level once; and the delayed steps die with the level.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/events/GameBase.h"
#include "levels/drag/AntsTunnel/AntManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace A = Velmora::Trickset::AntsTunnel;
using Velmora::Trickset::GameBase;

class AntsTunnelTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("AntsTunnel");
        manager = h->levelObject()->GetComponent<A::AntManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ant = h->Find("Ant1")->GetComponent<A::AntsInfo>();
        ASSERT_NE(ant, nullptr);
    }
    /// Finger down on the ant and moved so that the ant stands at `at`; left down.
    void HoldAntAt(engine::Vector3 at) {
        finger = ant->transform()->position();
        ASSERT_TRUE(h->touchDown(0, finger));
        h->Step();
        MoveAntTo(at);
    }
    /// The held finger moved so that the ant stands at `at`.
    void MoveAntTo(engine::Vector3 at, int steps = 20) {
        const engine::Vector3 from = finger, to = at - engine::Vector3(0.0f, manager->yOffset, 0.0f);
        for (int k = 1; k <= steps; ++k) {
            ASSERT_TRUE(h->touchMove(0, from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps))));
            h->Step();
        }
        finger = to;
    }
    engine::Vector3 finger{0.0f};
    std::string Layer() const { return ant->sortingGroup->sortingLayerName; }
    A::AntManager* manager = nullptr;
    A::AntsInfo* ant = nullptr;
};

TEST_F(AntsTunnelTest, AWallSendsTheAntHomeWithInputClosedUntilItGoes) {
    const engine::Vector3 home = ant->transform()->localPosition();
    HoldAntAt({-3.0f, -5.0f, 0.0f});  // in the tunnel
    EXPECT_EQ(Layer(), "Picked");
    MoveAntTo({-0.2f, -5.0f, 0.0f}, 1);  // into the wall beside it, in one frame
    h->Step(2);                            // the next physics step finds the touch
    EXPECT_EQ(h->soundsPlayed("AntsTunnel_wrong"), 1);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_FALSE(manager->isDragging);
    EXPECT_FALSE(ant->exit->activeSelf());
    h->Advance(0.4f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(Layer(), "Picked");  // until the finger lifts
    EXPECT_FALSE(ant->shadow->activeSelf());
    h->Advance(0.7f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_TRUE(ant->exit->activeSelf());
    EXPECT_NEAR(glm::distance(ant->transform()->localPosition(), home), 0.0f, 1e-3f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_EQ(Layer(), "Default");
    EXPECT_TRUE(ant->shadow->activeSelf());
}

TEST_F(AntsTunnelTest, AWallTouchedWithoutADragDoesNothing) {
    ant->transform()->SetPosition({-0.2f, -5.0f, 0.0f});
    h->Step(3);
    EXPECT_EQ(h->soundsPlayed("AntsTunnel_wrong"), 0);
    EXPECT_FALSE(GameBase::isInputDisabled);
}

TEST_F(AntsTunnelTest, OnlyAntsArePicked) {
    engine::GameObject* stone = engine::Instantiate(h->Find("Tunnel/WallMiddle"), engine::Vector3(3.0f, -8.4f, 0.0f),
                                                    engine::Quaternion(1, 0, 0, 0), h->levelObject()->transform());
    stone->SetLayer(0);  // on the ants' layer, but no ant
    stone->tag = "Untagged";
    h->Step();
    ASSERT_TRUE(h->touchDown(0, engine::Vector3(3.0f, -8.4f, 0.0f)));
    h->Step(2);
    EXPECT_FALSE(manager->isDragging);
    EXPECT_FALSE(manager->selectedAnt);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(AntsTunnelTest, ADeliveredAntIsNotPickedAgainAndTheLiftStillStopsItsLegs) {
    HoldAntAt({-3.0f, -5.0f, 0.0f});
    ant->moveAtEnd();  // as its own exit does
    h->Step();
    EXPECT_TRUE(ant->IsDelivered());
    EXPECT_EQ(ant->GetComponent<engine::BoxCollider2D>(), nullptr);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_TRUE(ant->shadow->activeSelf());
    EXPECT_FALSE(ant->walkingSequence.IsActive());
    ASSERT_TRUE(h->touchDown(0, ant->transform()->position()));  // on its way out
    h->Step(2);
    EXPECT_FALSE(manager->isDragging);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    h->Advance(1.3f);
    EXPECT_FALSE(ant->shadow->activeSelf());  // the walk's end hides it
    EXPECT_EQ(manager->levelCounter, 1);
}

TEST_F(AntsTunnelTest, WalksEndingTogetherCompleteTheLevelOnce) {
    for (const char* name : {"Ant1", "Ant2", "Ant3"}) h->Find(name)->GetComponent<A::AntsInfo>()->moveAtEnd();
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_GE(uiHiddenAt, 0.0f);
    h->Find("Ant3")->GetComponent<A::AntsInfo>()->moveAtEnd();  // a second exit contact
    h->Advance(2.0f);
    EXPECT_EQ(manager->levelCounter, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(AntsTunnelTest, LeavingDuringTheWayHomeReopensNothing) {
    HoldAntAt({-3.0f, -5.0f, 0.0f});
    MoveAntTo({-0.2f, -5.0f, 0.0f});
    ASSERT_TRUE(GameBase::isInputDisabled);
    engine::Destroy(h->levelObject());
    h->Advance(1.5f);
    // The ant's call to reopen input died with it: nothing of it reaches the next level.
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("AntsTunnel_wrong"), 1);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

}  // namespace
