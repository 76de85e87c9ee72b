// The hangers level: what differs from the trigger-sort family: a piece hangs wherever its hook
// touches a hanger, right or wrong; a wrong one buzzes and holds it until it is taken off; a miss
// turns the piece back and glides it home with every press held off meanwhile.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "levels/drag/HangersSort/HangersDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::HangersSort::HangersDragManager;
using Velmora::Trickset::HangersSort::hangersInfo;

class HangersSortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HangersSort");
        manager = h->levelObject()->GetComponent<HangersDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h->sounds()) n += s.clip == clip;
        return n;
    }
    HangersDragManager* manager = nullptr;
};

// On a wrong hanger the piece buzzes, hangs there uncounted and keeps its collider; taken off
// and hung on its own it counts, with the pleasant clip.
TEST_F(HangersSortTest, AWrongHangerHoldsThePieceUntilItIsTakenOff) {
    ASSERT_TRUE(h->drag("Shirt", "Hangers/DressHanger", 0.3f, engine::Ease::OutQuad));
    h->Advance(0.7f);
    EXPECT_EQ(Plays("HangersSort_hangerWrong"), 1);
    EXPECT_EQ(manager->counter, 0);
    EXPECT_NEAR(glm::distance(Pos("Hangers/Shirt"), Pos("Hangers/DressHanger")), 0.0f, 1e-3f);
    EXPECT_NE(Obj("Hangers/Shirt")->GetComponent<engine::Collider2D>(), nullptr);

    ASSERT_TRUE(h->drag("Shirt", "Hangers/ShirtHanger", 0.3f, engine::Ease::OutQuad));
    h->Advance(0.7f);
    EXPECT_EQ(Plays("HangersSort_hangerDrop"), 1);
    EXPECT_EQ(manager->counter, 1);
    EXPECT_NEAR(glm::distance(Pos("Hangers/Shirt"), Pos("Hangers/ShirtHanger")), 0.0f, 1e-3f);
    EXPECT_EQ(Obj("Hangers/Shirt")->GetComponent<engine::Collider2D>(), nullptr);
}

// Let go away from every hanger, the piece turns back and glides home in 0.25 s; no press is
// taken meanwhile, not even on another piece.
TEST_F(HangersSortTest, AMissGlidesHomeWithInputHeldOff) {
    const engine::Vector3 home = Pos("Hangers/Jeans");
    const float angle = Obj("Hangers/Jeans")->transform()->eulerAngles().z;
    ASSERT_TRUE(h->drag("Jeans", engine::Vector3(0.0f, -1.0f, 0.0f), 0.3f, engine::Ease::OutQuad));
    EXPECT_TRUE(manager->isIngrediantPlaying);
    ASSERT_TRUE(h->press("Coat"));
    h->Step();
    EXPECT_EQ(manager->selectedItem.get(), nullptr);
    ASSERT_TRUE(h->release());
    h->Advance(0.3f);
    EXPECT_FALSE(manager->isIngrediantPlaying);
    EXPECT_NEAR(glm::distance(Pos("Hangers/Jeans"), home), 0.0f, 1e-3f);
    EXPECT_NEAR(Obj("Hangers/Jeans")->transform()->eulerAngles().z, angle, 0.05f);
}

// The goal is every listed piece on its own hanger: three never complete, the fourth does 0.75 s
// after its release.
TEST_F(HangersSortTest, EveryPieceOnItsOwnHangerCompletes) {
    for (const char* piece : {"Shirt", "Dress", "Jeans"}) {
        ASSERT_TRUE(h->drag(piece, std::string("Hangers/") + piece + "Hanger", 0.3f, engine::Ease::OutQuad));
        h->Advance(0.7f);
    }
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->drag("Coat", "Hangers/CoatHanger", 0.3f, engine::Ease::OutQuad));
    const float released = Now();
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 0.75f, 0.05f);
}

}  // namespace
