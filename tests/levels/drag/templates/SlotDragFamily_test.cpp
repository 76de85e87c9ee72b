// The wrong moves every slot-drag level shares, played through input on each level of the family
// in the manifest: a drop just outside the required distance misses and just inside lands, a
// placed piece cannot be picked again, and one landing short of the goal never completes.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/templates/slotdrag/SlotDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::SlotDragManager;

class SlotDragFamilyTest : public level_test::GameplayLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam());
        manager = h->levelObject()->GetComponent<SlotDragManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    /// The first loose piece (fails the test when none is left).
    SlotDragManager::Piece First() {
        const auto pieces = manager->LoosePieces();
        EXPECT_FALSE(pieces.empty());
        return pieces.empty() ? SlotDragManager::Piece{} : pieces.front();
    }
    /// Drops the piece `distance` world units from its slot, on the side it came from (that
    /// side is open table, not another slot).
    bool DropBeside(const SlotDragManager::Piece& p, float distance) {
        const engine::Vector2 slot(p.slot->transform()->position());
        engine::Vector2 away = engine::Vector2(p.item->transform()->position()) - slot;
        away = glm::length(away) > 1e-4f ? glm::normalize(away) : engine::Vector2(1.0f, 0.0f);
        return h->drag(p.item, slot + away * distance, 0.3f);
    }
    bool Loose(engine::GameObject* item) {
        for (const auto& p : manager->LoosePieces())
            if (p.item == item) return true;
        return false;
    }
    SlotDragManager* manager = nullptr;
};

TEST_P(SlotDragFamilyTest, ADropJustOutsideTheRequiredDistanceMissesAndJustInsideLands) {
    const SlotDragManager::Piece p = First();
    ASSERT_NE(p.item, nullptr);
    const float required = manager->requiredDistance;
    ASSERT_TRUE(DropBeside(p, required * 1.02f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(manager->counter, 0);
    EXPECT_TRUE(Loose(p.item));

    const SlotDragManager::Piece again = First();  // the same piece, where the miss left it
    ASSERT_EQ(again.item, p.item);
    ASSERT_TRUE(DropBeside(again, required * 0.9f));
    EXPECT_EQ(manager->counter, 1);
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_FALSE(Loose(p.item));
}

TEST_P(SlotDragFamilyTest, APlacedPieceCannotBePickedAgain) {
    const SlotDragManager::Piece p = First();
    ASSERT_NE(p.item, nullptr);
    ASSERT_TRUE(h->drag(p.item, p.slot, 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    const engine::Vector3 placed = p.item->transform()->position();
    // Pressing where it lies picks nothing of it (a loose piece below may take the press and miss).
    h->drag(placed, placed + engine::Vector3(0.0f, -2.0f, 0.0f), 0.3f);
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(p.item->transform()->position(), placed), 0.0f, 1e-4f);
    EXPECT_EQ(manager->counter, 1);
}

TEST_P(SlotDragFamilyTest, OneLandingShortOfTheGoalNeverCompletes) {
    const int goal = manager->GoalCount();
    ASSERT_GE(goal, 1);
    for (int i = 0; i + 1 < goal; ++i) {
        ASSERT_TRUE(h->WaitUntilIdle());
        const SlotDragManager::Piece p = First();
        ASSERT_NE(p.item, nullptr);
        ASSERT_TRUE(h->drag(p.item, p.slot, 0.3f));
    }
    h->Advance(manager->CompletionSeconds() + 2.0f);
    EXPECT_EQ(manager->counter, goal - 1);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(uiHiddenAt, 0.0f);
    EXPECT_FALSE(manager->LoosePieces().empty());
}

INSTANTIATE_TEST_SUITE_P(SlotDragFamily, SlotDragFamilyTest, ::testing::ValuesIn(harness::ProjectFamily("slotdrag")),
                         [](const auto& info) { return info.param; });

}  // namespace
