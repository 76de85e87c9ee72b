// What Professions adds to the self-drag family: a tool is measured against its own worker's
// hand (strictly within 1.6) but set on the arm, which takes it away for good; another worker's
// hand sends it back; the level completes 1 s after the last hand-over, on a call tied to the
// level object.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/selfdrag/Professions/ProfessionsManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace P = Velmora::Trickset::Professions;

class ProfessionsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Professions");
        manager = h->levelObject()->GetComponent<P::ProfessionsManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(manager->spawnedItemList.size(), 4u);
        ASSERT_EQ(manager->professionalsArm.size(), 4u);
    }
    /// Lets the tool go at `at` as the end of a drag does.
    void ReleaseAt(P::Item* tool, engine::Vector3 at) {
        tool->transform()->SetPosition(at);
        tool->pressed = true;
        tool->OnMouseUp();
    }
    P::Item* Tool(size_t i) const { return manager->spawnedItemList[i].get(); }
    P::ProfessionsManager* manager = nullptr;
};

struct HandCase {
    const char* name;
    float dx;  // world units from the hand
    bool taken;
};

class ProfessionsHand : public ProfessionsTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(ProfessionsHand, TakenStrictlyInsideOneAndAHalfUnitsOfTheHandAndSetOnTheArm) {
    P::Item* tool = Tool(0);
    P::Arm* arm = tool->handForItem.get();
    const engine::Vector3 start = tool->transform()->position();
    ReleaseAt(tool, arm->Hand()->position() + engine::Vector3(GetParam().dx, 0.0f, 0.0f));
    if (GetParam().taken) {
        // At once on the arm's own position, not the hand's.
        EXPECT_NEAR(glm::distance(tool->transform()->position(), arm->transform()->position()), 0.0f, 1e-4f);
        EXPECT_EQ(tool->transform()->parent(), arm->transform());
        EXPECT_FALSE(tool->boxCollider2D->enabled());
        EXPECT_EQ(manager->itemPlaceCounter, 1);
    } else {
        h->Advance(0.4f);
        EXPECT_NEAR(glm::distance(tool->transform()->position(), start), 0.0f, 1e-4f);
        EXPECT_EQ(manager->itemPlaceCounter, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ProfessionsHand,
                         ::testing::Values(HandCase{"inside", 1.59f, true}, HandCase{"justOutside", 1.601f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfessionsTest, AnotherWorkersHandSendsTheToolBack) {
    P::Item* tool = Tool(0);
    P::Arm* other = Tool(1)->handForItem.get();
    ASSERT_NE(other, tool->handForItem.get());
    const engine::Vector3 start = tool->transform()->position();
    ASSERT_TRUE(h->drag(tool->gameObject(), other->showVector + (other->Hand()->position() - other->transform()->position()),
                        0.5f));
    h->Advance(0.4f);
    EXPECT_NEAR(glm::distance(tool->transform()->position(), start), 0.0f, 1e-4f);
    EXPECT_EQ(manager->itemPlaceCounter, 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(ProfessionsTest, AnArmThatTookItsToolLeavesWithItAndNoLongerReachesIn) {
    P::Item* tool = Tool(0);
    P::Arm* arm = tool->handForItem.get();
    ReleaseAt(tool, arm->Hand()->position());
    h->Advance(0.4f);
    EXPECT_NEAR(glm::distance(arm->transform()->position(), arm->hideVector), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(tool->transform()->position(), arm->hideVector), 0.0f, 1e-4f);
    // Another tool picked up: the other arms reach in, this one stays away.
    ASSERT_TRUE(h->press(Tool(1)->gameObject()));
    h->Advance(0.4f);
    EXPECT_NEAR(glm::distance(arm->transform()->position(), arm->hideVector), 0.0f, 1e-4f);
    P::Arm* reaching = Tool(1)->handForItem.get();
    EXPECT_NEAR(glm::distance(reaching->transform()->position(), reaching->showVector), 0.0f, 1e-4f);
    ASSERT_TRUE(h->release());
}

TEST_F(ProfessionsTest, CompletesOneSecondAfterTheLastHandOverOnce) {
    for (size_t i = 0; i < 4; ++i) ReleaseAt(Tool(i), Tool(i)->handForItem->Hand()->position());
    const float last = Now();
    EXPECT_GE(uiHiddenAt, 0.0f);
    h->Advance(0.9f);
    EXPECT_EQ(completions, 0);
    h->Advance(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - last, 1.0f, 0.05f);
    manager->CollectItem();  // a scene-wired extra count completes nothing more
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ProfessionsTest, LeavingWithinTheLastSecondCompletesNothing) {
    for (size_t i = 0; i < 4; ++i) ReleaseAt(Tool(i), Tool(i)->handForItem->Hand()->position());
    engine::Destroy(h->levelObject());
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
