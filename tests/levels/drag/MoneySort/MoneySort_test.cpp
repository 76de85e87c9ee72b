// The money level: what differs from the trigger-sort family: a piece counts only in a
// compartment of its own value and kind; coins climb the stack places and notes pile on the
// centre, each drawn above the last; a piece that left its compartment before the release glides
// home; the shared flag never sends a piece that entered no compartment; the stack places are
// checked against the coins at load; and the thirty-sixth piece rings the register.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/MoneySort/MoneySortManager.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::MoneySort::moneyCollision;
using Velmora::Trickset::MoneySort::MoneySortManager;

class MoneySortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("MoneySort");
        manager = h->levelObject()->GetComponent<MoneySortManager>();
        ASSERT_NE(manager, nullptr);
    }
    int Order(const std::string& piece) { return Obj(piece)->GetComponent<engine::SpriteRenderer>()->sortingOrder; }
    MoneySortManager* manager = nullptr;
};

// Coins climb their compartment's stack places one by one; notes pile on the centre, each one
// drawn above the last.
TEST_F(MoneySortTest, CoinsClimbTheStackAndNotesPileOnTheCentre) {
    for (const char* coin : {"ten1", "ten2"}) {
        ASSERT_TRUE(h->drag(coin, "Drawer/tenTray", 0.3f));
        h->Advance(0.6f);
    }
    EXPECT_NEAR(glm::distance(Pos("ten1"), Pos("Drawer/tenTray/Place1")), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(Pos("ten2"), Pos("Drawer/tenTray/Place2")), 0.0f, 1e-3f);
    for (const char* note : {"fifty1", "fifty2"}) {
        ASSERT_TRUE(h->drag(note, "Drawer/fiftyTray", 0.3f));
        h->Advance(0.6f);
    }
    EXPECT_NEAR(glm::distance(Pos("fifty1"), Pos("Drawer/fiftyTray")), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(Pos("fifty2"), Pos("Drawer/fiftyTray")), 0.0f, 1e-3f);
    EXPECT_EQ(Order("fifty2"), Order("fifty1") + 1);
    EXPECT_EQ(manager->moneyAmount, 4);
}

// Wrong value, wrong kind, and a right compartment left again before the release all glide home
// and count nothing.
TEST_F(MoneySortTest, OnlyItsOwnValueAndKindTakesAPiece) {
    struct Case {
        const char* piece;
        const char* over;
        bool leaveFirst;
    };
    for (const Case c : {Case{"five3", "Drawer/oneTray", false}, Case{"hundred2", "Drawer/twentyFiveTray", false},
                         Case{"one4", "Drawer/oneTray", true}}) {
        SCOPED_TRACE(c.piece);
        const engine::Vector3 home = Pos(c.piece);
        ASSERT_TRUE(h->touchDown(0, c.piece));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, c.over));
        h->Step(3);
        if (c.leaveFirst) {
            ASSERT_TRUE(h->touchMove(0, engine::Vector3(0.0f, 1.6f, 0.0f)));
            h->Step(3);
        }
        ASSERT_TRUE(h->touchUp(0));
        h->Advance(0.7f);
        EXPECT_NEAR(glm::distance(engine::Vector2(Pos(c.piece)), engine::Vector2(home)), 0.0f, 1e-2f);  // z goes to 0
        EXPECT_EQ(Layer(c.piece), "Picked");
    }
    EXPECT_EQ(manager->moneyAmount, 0);
}

// The flag is the manager's: a piece resting in its compartment raises it for the held one, which
// has entered none; that release glides home rather than going nowhere.
TEST_F(MoneySortTest, TheSharedFlagNeverSendsAPieceWithoutACompartment) {
    const engine::Vector3 home = Pos("hundred1");
    ASSERT_TRUE(h->touchDown(0, "hundred1"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, home + engine::Vector3(0.0f, 0.8f, 0.0f)));
    h->Step(2);
    Obj("one1")->transform()->SetPosition(Pos("Drawer/oneTray"));  // laid in by hand: its enter raises the flag
    h->Step(3);
    ASSERT_TRUE(manager->isPlacable);
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.7f);
    EXPECT_EQ(manager->moneyAmount, 0);
    EXPECT_NEAR(glm::distance(engine::Vector2(Pos("hundred1")), engine::Vector2(home)), 0.0f, 1e-2f);
}

// The thirty-sixth piece rings the register and asks for completion 1.5 s after its release,
// owned by that piece; thirty-five never complete.
TEST_F(MoneySortTest, TheThirtySixthPieceRingsAndCompletes) {
    manager->moneyAmount = 34;  // as if 34 were in
    ASSERT_TRUE(h->drag("one1", "Drawer/oneTray", 0.3f));
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->drag("one2", "Drawer/oneTray", 0.3f));
    const float released = Now();
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 1.5f, 0.05f);
    int rings = 0;
    for (const auto& s : h->sounds()) rings += s.clip == "MoneySort_cashRegister";
    EXPECT_EQ(rings, 1);
}

// A coin compartment with fewer stack places than coins of its value is one error at load.
TEST(MoneySortData, TooFewStackPlacesAreOneErrorAtLoad) {
    std::string json = controller_test::LevelJsonOf("MoneySort");
    ASSERT_TRUE(controller_test::Edit(json, "\"MoneyType\": \"five\"", "\"MoneyType\": \"five\", \"sortingOrder\": 1"));
    const auto errors = controller_test::ErrorsAtStart(json, "MoneySortEdited.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moneyCollision.transforms"), std::string::npos);
    EXPECT_NE(errors[0].find("five"), std::string::npos);
}

}  // namespace
