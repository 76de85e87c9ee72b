// The letter-sign level: what differs from the slot-drag family: the fixed order (only the next
// item is raised and follows; a stale placing flag seats no other), the jump back, input held
// while the letter folds after the first landing, the third item raised by ten, and the seal and
// stamp clips by name.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/drag/LetterSign/LetterSignHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::LetterSign::LetterSignHandler;

class LetterSignTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("LetterSign");
        manager = h->levelObject()->GetComponent<LetterSignHandler>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    int Order(const char* name) { return Obj(name)->GetComponent<engine::SpriteRenderer>()->sortingOrder; }
    LetterSignHandler* manager = nullptr;
};

// Only the next item rises and follows; another one stays put, pressed or dragged.
TEST_F(LetterSignTest, OnlyTheNextItemCanBeDragged) {
    const engine::Vector3 seal = Pos("seal");
    const int order = Order("seal");
    ASSERT_TRUE(h->touchDown(0, "seal"));
    h->Step();
    EXPECT_EQ(Order("seal"), order);
    ASSERT_TRUE(h->touchMove(0, Pos("SealPlace")));
    h->Step(2);
    EXPECT_NEAR(glm::distance(Pos("seal"), seal), 0.0f, 1e-4f);
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.6f);
    EXPECT_EQ(manager->counter, 0);
    EXPECT_NEAR(glm::distance(Pos("seal"), seal), 0.0f, 1e-4f);

    const int heart = Order("heart");
    ASSERT_TRUE(h->touchDown(0, "heart"));
    h->Step();
    EXPECT_EQ(Order("heart"), heart + 2);
    EXPECT_TRUE(manager->isDragging);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

// The next item dropped away jumps back at once to its pick point (z 0), lowered again.
TEST_F(LetterSignTest, AMissJumpsBackAndLowersTheItemAgain) {
    const engine::Vector3 start = Pos("heart");
    const int order = Order("heart");
    ASSERT_TRUE(h->drag("heart", engine::Vector3(3.5f, -1.0f, 0.0f), 0.3f));
    EXPECT_NEAR(glm::distance(Pos("heart"), engine::Vector3(start.x, start.y, 0.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(Order("heart"), order);
    EXPECT_EQ(manager->counter, 0);
}

// A placing flag left set seats no item but the next: the seal, not next, is not placed.
TEST_F(LetterSignTest, AStaleFlagDoesNotSeatAnItemOutOfTurn) {
    ASSERT_TRUE(h->touchDown(0, "seal"));
    h->Step();
    manager->isPlacable = true;  // as left by another item's distance test
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.6f);
    EXPECT_EQ(manager->counter, 0);
    EXPECT_NE(Obj("seal")->GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_FALSE(GameBase::isInputDisabled);
}

// The first landing holds input from its start until 0.7 s after it plus the fold clip (0.8 s);
// the fold plays its sounds.
TEST_F(LetterSignTest, TheFirstLandingHoldsInputWhileTheLetterFolds) {
    ASSERT_TRUE(h->drag("heart", "Letter/Places/HeartPlace", 0.3f));
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(manager->counter, 1);
    h->Advance(0.5f + 0.7f + 0.7f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("FlipLetter"), 1);
    EXPECT_EQ(h->soundsPlayed("paperFold"), 1);
    h->Advance(0.2f);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_TRUE(Obj("RectBox")->activeSelf());
    EXPECT_FALSE(Obj("CircleBox")->activeSelf());
}

// The seal and the stamp play the clips of their names; the third item to land is drawn ten
// orders higher; the last landing signs the letter and asks for completion 3.5 s later.
TEST_F(LetterSignTest, SealAndStampSoundAndTheLastItemSigns) {
    manager->counter = 1;  // as if the heart were in and the letter folded
    ASSERT_TRUE(h->drag("seal", "Letter/Places/SealPlace", 0.3f));
    h->Advance(0.6f);
    EXPECT_EQ(h->soundsPlayed("seal"), 1);
    const int order = Order("stamp");
    ASSERT_TRUE(h->drag("stamp", "Letter/Places/StampPlace", 0.3f));
    const float released = Now();
    EXPECT_EQ(h->soundsPlayed("stamp"), 1);
    EXPECT_EQ(Order("stamp"), order + 10);
    h->Advance(1.0f);
    EXPECT_TRUE(Obj("Signature")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("signature"), 1);
    h->Advance(3.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 0.5f + 3.5f, 0.05f);
}

}  // namespace
