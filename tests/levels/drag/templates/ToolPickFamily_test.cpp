// What every spawn-and-place level of the tool-pick family shares, played through input on each
// such level of the manifest: a release just outside the radius misses and just inside is
// accepted, a press on empty table holds nothing, and one piece short of all never completes.
// Then the spawn's data checks: goal points fewer than sprites, and no sprites at all.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "levels/drag/UtensilsArrangement/Utensil.h"
#include "levels/drag/templates/toolpick/ToolPickDragManager.h"
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"
#include "tools/harness/PickPoint.h"

namespace {

using Velmora::Trickset::SpawnedPiece;
using Velmora::Trickset::ToolPickDragManager;
using Velmora::Trickset::ToolPickSpawnManager;

class ToolPickFamilyTest : public level_test::GameplayLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam());
        manager = h->levelObject()->GetComponentInChildren<ToolPickSpawnManager>();
        dragger = h->levelObject()->GetComponentInChildren<ToolPickDragManager>();
        if (!manager) GTEST_SKIP() << GetParam() << " spawns nothing: it plays by a rule of its own";
        ASSERT_NE(dragger, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_TRUE(Settle());
    }
    /// Waits out tweens, routines and falling bodies (until the pile sleeps: a pile still
    /// creeping below any speed limit moves on its own afterwards).
    bool Settle() {
        if (!h->WaitUntilIdle()) return false;
        return h->AdvanceUntil(
            [&] {
                for (SpawnedPiece* p : manager->Pieces())
                    if (const auto* body = p->GetComponent<engine::Rigidbody2D>())
                        if (body->bodyType() == engine::RigidbodyType2D::Dynamic && !body->IsSleeping()) return false;
                return true;
            },
            5.0f);
    }
    /// The loose piece on top of the pile that can be picked.
    SpawnedPiece* Top() {
        const auto loose = manager->LoosePieces();
        for (auto it = loose.rbegin(); it != loose.rend(); ++it)
            if (harness::PickablePoint(*(*it)->gameObject(), dragger->layerMask)) return *it;
        ADD_FAILURE() << "no loose piece can be picked";
        return nullptr;
    }
    /// Lets the piece go `distance` from its drop zone's centre, on the side where it lies.
    bool ReleaseAt(SpawnedPiece* p, float distance) {
        engine::Vector3 centre;
        float radius = 0.0f;
        if (!p->DropZone(centre, radius)) return false;
        engine::Vector2 away = engine::Vector2(p->transform()->position()) - engine::Vector2(centre);
        away = glm::length(away) > 1e-3f ? glm::normalize(away) : engine::Vector2(0.0f, -1.0f);
        return harness::CarryTo(*h, *p->gameObject(), centre + engine::Vector3(away * distance, 0.0f),
                                dragger->layerMask);
    }
    float Radius(SpawnedPiece* p) {
        engine::Vector3 centre;
        float radius = 0.0f;
        p->DropZone(centre, radius);
        return radius;
    }
    ToolPickSpawnManager* manager = nullptr;
    ToolPickDragManager* dragger = nullptr;
};

TEST_P(ToolPickFamilyTest, AReleaseJustOutsideTheRadiusMissesAndJustInsideIsAccepted) {
    SpawnedPiece* p = Top();
    ASSERT_NE(p, nullptr);
    const engine::Ref<SpawnedPiece> piece(p);
    ASSERT_TRUE(ReleaseAt(p, Radius(p) * 1.03f));
    EXPECT_TRUE(piece->isClickable);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(piece->isPlaced);

    ASSERT_TRUE(ReleaseAt(piece.get(), Radius(p) * 0.9f));
    EXPECT_FALSE(piece->isClickable) << "accepted at the release";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(piece->isPlaced);
    EXPECT_EQ(completions, 0);
}

TEST_P(ToolPickFamilyTest, APressOnEmptyTableHoldsNothingAndMovesNothing) {
    std::vector<engine::Vector3> before;
    for (SpawnedPiece* p : manager->Pieces()) before.push_back(p->transform()->position());
    const engine::Vector3 empty(-4.6f, 6.5f, 0.0f);  // below the title, beside every level's pieces
    ASSERT_TRUE(h->press(empty));
    EXPECT_FALSE(dragger->held);
    ASSERT_TRUE(h->release());
    h->Advance(0.5f);
    const auto pieces = manager->Pieces();
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_NEAR(glm::distance(pieces[i]->transform()->position(), before[i]), 0.0f, 1e-3f);
}

TEST_P(ToolPickFamilyTest, OnePieceShortOfAllNeverCompletes) {
    const size_t total = manager->Pieces().size();
    ASSERT_GE(total, 2u);
    for (size_t i = 0; i + 1 < total; ++i) {
        SpawnedPiece* p = Top();
        ASSERT_NE(p, nullptr);
        engine::Vector3 centre;
        float radius = 0.0f;
        ASSERT_TRUE(p->DropZone(centre, radius));
        ASSERT_TRUE(harness::CarryTo(*h, *p->gameObject(), centre, dragger->layerMask));
        ASSERT_TRUE(Settle());
    }
    h->Advance(ToolPickSpawnManager::CompletionDelay() + 1.0f);
    EXPECT_EQ(manager->LoosePieces().size(), 1u);
    EXPECT_FALSE(manager->IsAllPlaced());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(uiHiddenAt, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(ToolPickFamily, ToolPickFamilyTest, ::testing::ValuesIn(harness::ProjectFamily("toolpick")),
                         [](const auto& info) { return info.param; });

/// The spawn's data, on one copy of the family (the shared spawn checks it for every copy).
class ToolPickSpawnDataTest : public level_test::GameplayLevelTest {
protected:
    ToolPickSpawnManager* Spawn(const std::string& sprites, const std::string& goals) {
        const std::string json = R"({"name": "Pile", "components": [
            {"type": "Velmora.Trickset.UtensilsArrangement.UtensilsArrangementManager",
             "utensilTemplate": {"ref": "Template"}, "utensilsSprites": [)" + sprites +
                                 R"(], "utensilsPositions": [)" + goals + R"(]}],
          "children": [
            {"name": "Template", "active": false, "components": [{"type": "SpriteRenderer"},
              {"type": "Velmora.Trickset.UtensilsArrangement.Utensil", "utensilRenderer": {"ref": "Template"}}]},
            {"name": "GoalA", "transform": {"position": [-2, 3, 0]}},
            {"name": "GoalB", "transform": {"position": [2, 3, 0]}}]})";
        engine::GameObject* root = h->LoadJson(json, "pile");
        h->Step(2);
        return root ? root->GetComponent<ToolPickSpawnManager>() : nullptr;
    }
};

TEST_F(ToolPickSpawnDataTest, GoalPointsFewerThanSpritesMakeOnlyThePiecesWithGoalsAndSayWhichField) {
    const size_t errors = h->errors().size();
    ToolPickSpawnManager* m =
        Spawn(R"("emoji:🥄@200", "emoji:🍴@200", "emoji:🔪@200")", R"({"ref": "GoalA"}, {"ref": "GoalB"})");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Pieces().size(), 2u);
    ASSERT_EQ(h->errors().size(), errors + 1);
    EXPECT_NE(h->errors().back().find("goal points"), std::string::npos) << h->errors().back();
    EXPECT_NE(h->errors().back().find("Pile"), std::string::npos) << h->errors().back();
}

TEST_F(ToolPickSpawnDataTest, NoSpritesSpawnNothingAndNeverComplete) {
    const size_t errors = h->errors().size();
    ToolPickSpawnManager* m = Spawn("", R"({"ref": "GoalA"})");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Pieces().empty());
    h->Advance(3.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(h->errors().size(), errors);
}

}  // namespace
