// What BoyInSand adds to the self-drag family: a press scoops a clump only when the level takes
// input and no clump is being handled; a settling clump is left to its move even while the
// pointer is held; a clump settles on the boy's world point; no clump after the fifth.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/selfdrag/BoyInSand/BoyInSandManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace B = Velmora::Trickset::BoyInSand;
using Velmora::Trickset::GameBase;

class BoyInSandTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BoyInSand");
        manager = h->levelObject()->GetComponent<B::BoyInSandManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    int Clumps() const { return static_cast<int>(manager->GetComponentsInChildren<B::SandPiece>().size()); }
    B::BoyInSandManager* manager = nullptr;
    const engine::Vector3 beach{0.0f, -6.0f, 0.0f};
};

TEST_F(BoyInSandTest, TheNoNetworkNoticeScoopsNothing) {
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->tap(beach));
    GameBase::isInternetPanel = false;
    h->Step();
    EXPECT_EQ(Clumps(), 0);
    ASSERT_TRUE(h->tap(beach));
    h->Step();
    EXPECT_EQ(Clumps(), 1);
}

TEST_F(BoyInSandTest, ASettlingClumpIsLeftToItsMoveAndNoSecondIsScooped) {
    ASSERT_TRUE(h->drag(beach, manager->sandTargetPosition + engine::Vector3(2.0f, -2.0f, 0.0f), 0.3f));
    // Pressed again at once and dragged while the first settles.
    ASSERT_TRUE(h->drag(beach, engine::Vector3(3.0f, -8.0f, 0.0f), 0.2f));
    EXPECT_EQ(Clumps(), 1);
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(manager->_sandPlacedCount, 1);
    B::SandPiece* settled = manager->placedSandPiece.front().get();
    EXPECT_NEAR(glm::distance(settled->transform()->position(), manager->sandTargetPosition), 0.0f, 1e-4f);
    EXPECT_EQ(h->soundsPlayed("SandMove"), 1);
}

TEST_F(BoyInSandTest, NoClumpAfterTheFifth) {
    manager->_sandPlacedCount = manager->_maxSandPieces;
    ASSERT_TRUE(h->tap(beach));
    h->Step();
    EXPECT_EQ(Clumps(), 0);
}

}  // namespace
