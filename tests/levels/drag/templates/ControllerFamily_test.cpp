// What every level controller copy shares, played through input on each level of the family in
// the manifest: a press on a piece's collider holds the piece that owns it, a short hop goes home
// (or stays, where the copy leaves pieces where they are let go) uncounted, a right drop lands and
// counts once even when the piece is pressed again in flight, the gates hold input, and one drag
// short of the goal never completes.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "levels/drag/templates/controller/ControllerCopy.h"
#include "levels/drag/templates/controller/ControllerSolving.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::ControllerCopy;
using Velmora::Trickset::ControllerMove;
using Velmora::Trickset::GameBase;

class ControllerFamilyTest : public level_test::GameplayLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam());
        copy = h->levelObject()->GetComponent<ControllerCopy>();
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        // A copy may still be moving when it takes input (a customer walking in).
        ASSERT_TRUE(levels::SettleController(*h, *copy));
    }
    ControllerMove First() {
        const auto moves = copy->RemainingMoves();
        EXPECT_FALSE(moves.empty());
        return moves.empty() ? ControllerMove{} : moves.front();
    }
    bool Play(const ControllerMove& m) { return levels::PlayControllerMove(*h, *copy, m) >= 0; }
    using GameplayLevelTest::Play;
    bool Settle() { return levels::SettleController(*h, *copy); }
    ControllerCopy* copy = nullptr;
};

TEST_P(ControllerFamilyTest, APressOnAPiecesColliderHoldsThePieceThatOwnsIt) {
    const ControllerMove m = First();
    ASSERT_TRUE(m.piece);
    // Where the collider is (often on a child of the piece), else the piece itself.
    engine::Collider2D* collider = m.piece->GetComponentInChildren<engine::Collider2D>();
    ASSERT_TRUE(collider ? h->press(collider->bounds().center) : h->press(m.piece.get()));
    if (m.spawns)
        EXPECT_NE(copy->HeldPiece(), nullptr);
    else
        EXPECT_EQ(copy->HeldPiece(), m.piece.get());
    ASSERT_TRUE(h->release());
}

TEST_P(ControllerFamilyTest, AShortHopGoesHomeUncounted) {
    const ControllerMove m = First();
    ASSERT_TRUE(m.piece);
    const engine::Vector3 home = m.piece->transform()->position();
    const engine::Vector3 hop(0.4f, 0.3f, 0.0f);
    ASSERT_TRUE(h->drag(m.piece.get(), home + hop, 0.3f));
    EXPECT_EQ(copy->HeldPiece(), nullptr);
    ASSERT_TRUE(Settle());
    // A copy whose pieces stay where they are let go keeps it there, one pointer sample's slack.
    const engine::Vector3 rest = copy->MissGoesHome() ? home : home + hop;
    EXPECT_NEAR(glm::distance(m.piece->transform()->position(), rest), 0.0f, copy->MissGoesHome() ? 1e-3f : 0.05f);
    EXPECT_EQ(copy->CountedPieces(), 0);
    EXPECT_EQ(h->errors().size(), 0u);
}

TEST_P(ControllerFamilyTest, ARightDropCountsOnceEvenWhenThePieceIsPressedAgainInFlight) {
    const ControllerMove m = First();
    ASSERT_TRUE(m.piece);
    ASSERT_TRUE(Play(m));
    EXPECT_EQ(copy->CountedPieces(), m.counts);
    h->Step();
    // Caught in flight and dropped on its place again.
    const engine::Vector3 now = m.piece->transform()->position();
    h->drag(now, m.place ? m.place->transform()->position() : m.point, 0.2f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(copy->CountedPieces(), m.counts);
    if (m.settlesAtPoint) {
        EXPECT_NEAR(glm::distance(m.piece->transform()->position(), m.point), 0.0f, 0.01f);
    }
}

TEST_P(ControllerFamilyTest, TheGatesHoldInput) {
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        const ControllerMove m = First();
        ASSERT_TRUE(m.piece);
        *gate = true;
        ASSERT_TRUE(h->drag(m.piece.get(), m.place ? m.place->transform()->position() : m.point, 0.3f));
        EXPECT_EQ(copy->HeldPiece(), nullptr);
        EXPECT_EQ(copy->CountedPieces(), 0);
        *gate = false;
        h->Step();
    }
}

TEST_P(ControllerFamilyTest, OneDragShortOfTheGoalNeverCompletes) {
    int left = static_cast<int>(copy->RemainingMoves().size());
    ASSERT_GE(left, 1);
    for (; left > 1; --left) {
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Play(First()));
    }
    h->Advance(copy->CompletionSeconds() + 2.0f);
    EXPECT_FALSE(copy->LevelDone());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(uiHiddenAt, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(ControllerFamily, ControllerFamilyTest,
                         ::testing::ValuesIn(harness::ProjectFamily("controller")),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ControllerFamilyTest);

}  // namespace
