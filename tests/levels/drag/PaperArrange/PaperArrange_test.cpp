// PaperArrange: the stack order comes from each paper's type whatever order they are placed in;
// a miss flies back to the paper's scatter spot; fewer spots than papers are reported.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/PaperArrange/Paper.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/PickPoint.h"

namespace {

using namespace Velmora::Trickset::PaperArrange;

// Plays the level and waits for the scatter to settle, so each test starts with the papers at
// rest. Tests look papers up by type in the manager's spawned list and carry them by touch to the
// origin, where the stack is built, or just short of it. The last test uses the fixture's harness
// but loads its own small pile, so it reads that pile's manager instead of the fixture's.
class PaperArrangeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PaperArrange");
        manager = h->levelObject()->GetComponent<PaperArrangeManager>();
        ASSERT_NE(manager, nullptr);
        // Read from the level's own drag manager, so the carries use the same layers as the level.
        mask = h->levelObject()->GetComponent<PaperDragManager>()->layerMask;
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_TRUE(h->WaitUntilIdle());  // the scatter has ended
    }
    // Returns the first live paper of the type, or null if none was spawned. The pointer is
    // borrowed: the manager's list keeps the paper.
    Paper* Of(PaperType type) {
        for (const auto& p : manager->spawned)
            if (p && p->paperType == type) return p.get();
        return nullptr;
    }
    // False if the carry fails or the level doesn't come to rest; the wait lets the landing end
    // before the next paper is picked.
    bool Stack(Paper* p) {
        return harness::CarryTo(*h, *p->gameObject(), engine::Vector3(0.0f), mask) && h->WaitUntilIdle();
    }
    PaperArrangeManager* manager = nullptr;
    int mask = 0;
};

TEST_F(PaperArrangeTest, TheStackOrderComesFromTheTypeNotTheOrderOfPlacing) {
    Paper* map = Of(PaperType::Map);
    Paper* dino = Of(PaperType::Dino);
    Paper* news = Of(PaperType::News);
    ASSERT_TRUE(map && dino && news);
    ASSERT_TRUE(Stack(dino));
    ASSERT_TRUE(Stack(news));
    ASSERT_TRUE(Stack(map));  // last, and still at the bottom
    // Orders follow type: Dino went in first yet gets 7, above News at 3 and Map at 2. Counting
    // placements would have put Dino lowest.
    EXPECT_EQ(dino->pieceRenderer->sortingOrder, 7);
    EXPECT_EQ(news->pieceRenderer->sortingOrder, 3);
    EXPECT_EQ(map->pieceRenderer->sortingOrder, 2);
    EXPECT_EQ(map->gameObject()->name, "Map");
}

TEST_F(PaperArrangeTest, AMissFliesBackToTheScatterSpot) {
    Paper* kite = Of(PaperType::Kite);
    ASSERT_NE(kite, nullptr);
    const engine::Vector3 spot = kite->initialPosition;
    // The spot must lie away from the centre, or a paper wrongly kept on the stack could pass the
    // distance check below.
    ASSERT_GT(glm::length(spot), 1.5f);
    ASSERT_TRUE(harness::CarryTo(*h, *kite->gameObject(), engine::Vector3(0.0f, -1.6f, 0.0f), mask));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_FALSE(kite->isPlaced);
    EXPECT_NEAR(glm::distance(kite->transform()->position(), spot), 0.0f, 1e-3f);
    EXPECT_EQ(kite->pieceRenderer->sortingOrder, 8);
    EXPECT_NEAR(kite->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(PaperArrangeTest, FewerScatterSpotsThanPapersAreReportedAndTheRestStayInThePile) {
    // The fixture's level is already loaded, so only errors added from here on count.
    const size_t errors = h->errors().size();
    // Two sprites but one move point: the first paper flies to (3, 3) and the second has nowhere
    // to go.
    engine::GameObject* root = h->LoadJson(R"({"name": "Pile", "components": [
        {"type": "Velmora.Trickset.PaperArrange.PaperArrangeManager", "paperTemplate": {"ref": "Template"},
         "paperSprites": ["shape:rect;size=200;name=Dino", "shape:rect;size=200;name=Map"],
         "movePoints": [{"ref": "Spot"}]}],
      "children": [
        {"name": "Template", "active": false, "components": [{"type": "SpriteRenderer"},
          {"type": "Velmora.Trickset.PaperArrange.Paper", "paperRenderer": {"ref": "Template"}}]},
        {"name": "Spot", "transform": {"position": [3, 3, 0]}}]})",
                                           "pile");
    ASSERT_NE(root, nullptr);
    h->Advance(1.0f);
    auto* m = root->GetComponent<PaperArrangeManager>();
    ASSERT_EQ(m->spawned.size(), 2u);
    ASSERT_EQ(h->errors().size(), errors + 1);
    EXPECT_NE(h->errors().back().find("movePoints"), std::string::npos) << h->errors().back();
    EXPECT_NEAR(glm::distance(m->spawned[0]->transform()->position(), engine::Vector3(3.0f, 3.0f, 0.0f)), 0.0f, 0.01f);
    // Only x and y are compared, so the depth of the paper left in the pile doesn't matter.
    EXPECT_NEAR(glm::length(engine::Vector2(m->spawned[1]->transform()->position())), 0.0f, 0.01f);
}

}  // namespace
