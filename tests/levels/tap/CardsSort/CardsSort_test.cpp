// The memory game: a pair flies to the deck, a mismatch turns back and takes taps again 0.3 s
// after it turns, a third card may start the next attempt during the look at a mismatch, and the
// last pair completes the level 1.5 s after it leaves for the deck.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/CardsSort/CardInfo.h"
#include "levels/tap/CardsSort/CardSortManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

using Velmora::Trickset::GameBase;

namespace {

using Velmora::Trickset::CardsSort::CardInfo;
using Velmora::Trickset::CardsSort::CardSortManager;

class CardsSortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        engine::Random::InitState(5);
        Play("CardsSort");
        level = h->levelObject()->GetComponent<CardSortManager>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->cards.size(), 8u);
        ASSERT_TRUE(h->AdvanceUntil([&] {
            for (const auto& c : level->cards)
                if (!Open(c.get())) return false;
            return true;
        }, 3.0f)) << "every card dealt, taking taps";
    }
    static bool Open(const CardInfo* card) { return card->GetComponent<engine::BoxCollider2D>()->enabled(); }
    static bool FaceUp(const CardInfo* card) { return card->FaceUp(); }
    /// The `n`-th card (0 up) with `id`.
    CardInfo* Card(int id, int n = 0) {
        for (const auto& c : level->cards)
            if (c->cardID == id && n-- == 0) return c.get();
        return nullptr;
    }
    bool Tap(const CardInfo* card) { return h->tap(card->gameObject()); }
    CardSortManager* level = nullptr;
};

// The deal: each card from the deck to its own place, one "cardFlip1" each, face down.
TEST_F(CardsSortTest, TheDealLaysEveryCardFaceDownOnItsOwnPlace) {
    EXPECT_EQ(h->soundsPlayed("cardFlip1"), 8);
    ASSERT_EQ(level->cardPositions.size(), 8u);
    for (size_t i = 0; i < level->cards.size(); ++i) {
        EXPECT_FALSE(FaceUp(level->cards[i].get())) << i;
        EXPECT_NEAR(glm::distance(level->cards[i]->transform()->localPosition(), level->cardPositions[i]), 0.0f, 1e-3f)
            << i;
    }
}

struct AttemptRow {
    const char* name;
    bool pair;
    int cardsOnDeck;    // after the attempt
    int wrongSounds;
    bool faceUpAfter;   // both cards, once settled
    bool openAfter;     // both take taps again
};

class CardsSortAttempt : public CardsSortTest, public ::testing::WithParamInterface<AttemptRow> {};

// Match and mismatch: both cards turn up and shut (a second tap on a turned card does nothing);
// 0.5 s later a pair flies to the deck, a mismatch turns back with "wrongCard" and opens again.
TEST_P(CardsSortAttempt, BothCardsAreJudgedHalfASecondAfterTheSecondTurns) {
    const AttemptRow& row = GetParam();
    CardInfo* a = Card(0);
    CardInfo* b = row.pair ? Card(0, 1) : Card(1);
    ASSERT_TRUE(Tap(a));
    EXPECT_EQ(level->firstCard.get(), a);
    EXPECT_FALSE(Open(a));
    h->Advance(0.25f);
    ASSERT_TRUE(Tap(a)) << "face up, its collider is off: nothing happens";
    EXPECT_EQ(level->secondCard.get(), nullptr);
    EXPECT_EQ(h->soundsPlayed("cardFlip0"), 1);
    ASSERT_TRUE(Tap(b));
    EXPECT_EQ(level->firstCard.get(), nullptr) << "both slots empty at once";
    h->Advance(0.35f);
    EXPECT_TRUE(FaceUp(a) && FaceUp(b));
    EXPECT_EQ(level->cardsCount, 0);
    h->Advance(1.0f);
    EXPECT_EQ(level->cardsCount, row.cardsOnDeck);
    EXPECT_EQ(h->soundsPlayed("wrongCard"), row.wrongSounds);
    EXPECT_EQ(FaceUp(a) && FaceUp(b), row.faceUpAfter);
    EXPECT_EQ(Open(a) && Open(b), row.openAfter);
    EXPECT_EQ(completions, 0);
    if (row.pair) {
        const engine::Vector3 deck = level->cardsPoint->localPosition();
        EXPECT_NEAR(glm::distance(a->transform()->localPosition(), deck), 0.0f, 1e-3f);
        EXPECT_EQ(h->soundsPlayed("cardFlip2"), 2);
        EXPECT_EQ(b->spriteRenderer->sortingOrder, 2) << "the later card lies on top";
    } else {
        // Each card goes on through its own three flip sounds: its second turn plays digit 1.
        EXPECT_EQ(a->cardCheck, 2);
        EXPECT_EQ(b->cardCheck, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Attempts, CardsSortAttempt,
                         ::testing::Values(AttemptRow{"Match", true, 2, 0, true, false},
                                           AttemptRow{"Mismatch", false, 0, 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A third card turned while a mismatch is still on show starts the next attempt; the two shown
// take no tap until they are turned back and reopened.
TEST_F(CardsSortTest, AThirdCardDuringTheFlipBackStartsTheNextAttempt) {
    CardInfo* a = Card(0);
    CardInfo* b = Card(1);
    CardInfo* c = Card(2);
    CardInfo* d = Card(2, 1);
    ASSERT_TRUE(Tap(a));
    ASSERT_TRUE(Tap(b));
    h->Advance(0.2f);
    ASSERT_TRUE(Tap(c));
    EXPECT_EQ(level->firstCard.get(), c);
    ASSERT_TRUE(Tap(a)) << "still shown: its collider is off";
    EXPECT_EQ(level->secondCard.get(), nullptr);
    h->Advance(0.6f);
    EXPECT_FALSE(FaceUp(a) || FaceUp(b));
    EXPECT_TRUE(FaceUp(c));
    ASSERT_TRUE(Tap(d));
    h->Advance(1.0f);
    EXPECT_EQ(level->cardsCount, 2);
    EXPECT_TRUE(Open(a) && Open(b));
    EXPECT_EQ(h->soundsPlayed("wrongCard"), 1);
}

// Every pair on the deck: the interface hides at once and the completion comes 1.5 s after the
// fourth pair leaves for the deck, once.
TEST_F(CardsSortTest, TheFourthPairCompletesOneAndAHalfSecondsLater) {
    for (int id = 0; id < 4; ++id) {
        ASSERT_TRUE(Tap(Card(id)));
        ASSERT_TRUE(Tap(Card(id, 1)));
        h->Advance(id < 3 ? 1.0f : 0.0f);
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return level->cardsCount == 8; }, 1.0f));
    const float landed = Now();
    EXPECT_EQ(completions, 0);
    EXPECT_GE(uiHiddenAt, 0.0f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - landed, 1.5f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

// The gates: while the game holds input or the no-network notice is up, a tap turns no card.
TEST_F(CardsSortTest, AHeldGateTurnsNoCard) {
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        ASSERT_TRUE(Tap(Card(0)));
        h->Advance(0.3f);
        EXPECT_EQ(level->firstCard.get(), nullptr);
        EXPECT_FALSE(FaceUp(Card(0)));
        EXPECT_EQ(h->soundsPlayed("cardFlip0"), 0);
        *gate = false;
    }
    ASSERT_TRUE(Tap(Card(0)));
    EXPECT_EQ(level->firstCard.get(), Card(0));
}

// The solver turns each card it has not seen at most once before it knows its partner: for any
// deal, four pairs take at most four mismatches, and the level completes once.
TEST_F(CardsSortTest, TheSolverPlaysFromMemoryForAnyDeal) {
    for (int seed : {1, 2, 3, 8, 13}) {
        SCOPED_TRACE(seed);
        const int wrong = h->soundsPlayed("wrongCard"), before = completions;
        engine::Random::InitState(seed);
        Play("CardsSort");
        ASSERT_TRUE(Solve("CardsSort"));
        EXPECT_LE(h->soundsPlayed("wrongCard") - wrong, 4);
        EXPECT_EQ(completions - before, 1);
    }
}

}  // namespace
