// Cold weather: hat, scarf and glove go onto their own places on the man, in any order; the cup
// takes no finger until the third is on, and the fourth activity (the cup) completes the level
// 1 s after its snap, once. A piece dropped on another's place slides back and counts nothing.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/interaction/DraggableObject.h"
#include "levels/common/counters/ColdWeatherLevel.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

class ColdWeatherTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ColdWeather");
        ASSERT_TRUE(h->WaitForLevelReady());
        counter = h->levelObject()->GetComponent<ColdWeatherLevel>();
        ASSERT_NE(counter, nullptr);
    }
    DraggableObject* Piece(const std::string& name) const {
        engine::GameObject* o = Obj(name);
        return o ? o->GetComponent<DraggableObject>() : nullptr;
    }
    /// Drags the piece onto the place of `onto`'s piece and lets the snap or the way back finish.
    void DropOn(const std::string& piece, const std::string& onto) {
        ASSERT_TRUE(h->drag(Obj(piece), Piece(onto)->dropTarget->position(), 0.4f));
        h->Advance(0.4f);
    }
    bool CupTakesAFinger() const { return Obj("Cup")->GetComponent<engine::Collider2D>()->enabled(); }

    ColdWeatherLevel* counter = nullptr;
};

// The cup stays put before the third garment, whatever the order; the third frees it and the
// cup then completes the level.
TEST_F(ColdWeatherTest, TheCupWorksOnlyAfterTheThirdGarment) {
    const engine::Vector3 cupHome = Pos("Cup");
    const char* order[] = {"GlovePiece", "HatPiece", "ScarfPiece"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(CupTakesAFinger()) << "after " << i;
        ASSERT_TRUE(h->drag(Obj("Cup"), Piece("Cup")->dropTarget->position(), 0.4f));
        h->Advance(0.4f);
        EXPECT_EQ(Pos("Cup"), cupHome) << "the cup did not move after " << i;
        DropOn(order[i], order[i]);
        EXPECT_EQ(counter->_counter, i + 1);
    }
    EXPECT_TRUE(CupTakesAFinger());
    EXPECT_EQ(completions, 0) << "three of four is not done";
    DropOn("Cup", "Cup");
    EXPECT_TRUE(Obj("Man/Warm")->activeSelf());
    EXPECT_FALSE(Obj("Man/Cold")->activeSelf());
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(counter->_counter, 4);
}

struct WrongPlace {
    const char* piece;
    const char* onto;
};

// A garment on another garment's place slides home; a worn one takes no finger, so it counts once.
TEST_F(ColdWeatherTest, AWrongPlaceCountsNothingAndAWornPieceCountsOnce) {
    const WrongPlace cases[] = {{"HatPiece", "GlovePiece"}, {"ScarfPiece", "HatPiece"}, {"GlovePiece", "Cup"}};
    for (const WrongPlace& c : cases) {
        const engine::Vector3 home = Pos(c.piece);
        DropOn(c.piece, c.onto);
        EXPECT_LT(glm::distance(Pos(c.piece), home), 1e-3f) << c.piece << " on " << c.onto;
        EXPECT_TRUE(Obj(c.piece)->activeSelf()) << c.piece;
    }
    EXPECT_EQ(counter->_counter, 0);
    // Grabbed again during its snap, and pressed again once worn: it counts once.
    ASSERT_TRUE(h->drag(Obj("HatPiece"), Piece("HatPiece")->dropTarget->position(), 0.4f));
    ASSERT_TRUE(Piece("HatPiece")->isCompleting);
    ASSERT_TRUE(h->drag(Obj("HatPiece"), engine::Vector3(3.0f, -2.0f, 0.0f), 0.1f));
    h->Advance(0.5f);
    EXPECT_FALSE(Obj("HatPiece")->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(Obj("Man/Hat")->activeSelf());
    EXPECT_FALSE(Obj("Man/HatSpot")->activeSelf());
    EXPECT_EQ(counter->_counter, 1);
    EXPECT_EQ(h->soundsPlayed("ColdWeatherWear"), 1);
}

TEST_F(ColdWeatherTest, TheLastActivityCompletesOneSecondAfterItsSnap) {
    for (const char* piece : {"HatPiece", "ScarfPiece", "GlovePiece"}) DropOn(piece, piece);
    ASSERT_TRUE(h->drag(Obj("Cup"), Piece("Cup")->dropTarget->position(), 0.4f));
    const float dropped = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - dropped, Piece("Cup")->dropMoveDuration + ColdWeatherLevel::kCompleteDelay, 0.05f);
    EXPECT_NEAR(uiHiddenAt - dropped, Piece("Cup")->dropMoveDuration, 0.05f);
}

}  // namespace
