// The shell game: the ball goes under the middle cup; taps count only once the shuffle is over,
// one cup at a time; a wrong cup shows empty and everything shuffles again, every cup tappable
// after; the solver tracks the ball's cup by eye through the shuffle for any seed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/CupGame/CupGameLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/LevelSolutions.h"

namespace {

using Velmora::Trickset::CupGame::CupEntry;
using Velmora::Trickset::CupGame::CupGameLevelController;

class CupGameTest : public level_test::GameplayLevelTest {
protected:
    void Start(int seed) {
        engine::Random::InitState(seed);
        Play("CupGame");
        level = h->levelObject()->GetComponent<CupGameLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->cups.size(), 3u);
    }
    bool Tappable() const { return level->inputEnabled && !level->isAnimating; }
    CupEntry* Cup(bool withBall) {
        for (CupEntry& c : level->cups)
            if (c.hasBall == withBall) return &c;
        return nullptr;
    }
    CupGameLevelController* level = nullptr;
};

// The ball is under the middle cup; taps during the intro and the shuffle lift nothing.
TEST_F(CupGameTest, TheBallGoesUnderTheMiddleCupAndTheShuffleTakesNoTap) {
    Start(7);
    h->Advance(0.7f);  // the intro under way
    EXPECT_TRUE(level->cups[1].hasBall);
    EXPECT_FALSE(level->cups[0].hasBall || level->cups[2].hasBall);
    for (int n = 0; n < 12 && !Tappable(); ++n) {
        ASSERT_TRUE(h->tap(level->cups[static_cast<size_t>(n % 3)].root->gameObject()));
        EXPECT_FALSE(level->cups[static_cast<size_t>(n % 3)].used) << "tap " << n;
        h->Advance(0.2f);
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return Tappable(); }, 6.0f));
    EXPECT_EQ(h->soundsPlayed("CupGameShuffle"), level->shuffleCount);
}

// A wrong cup: lifted, the cat sad, a second tap meanwhile does nothing; then a new shuffle, after
// which every cup takes a tap again (the one lifted too) and the right one completes, once.
TEST_F(CupGameTest, AWrongCupShufflesAgainAndTheRightOneCompletes) {
    Start(11);
    ASSERT_TRUE(h->AdvanceUntil([&] { return Tappable(); }, 6.0f));
    CupEntry* wrong = Cup(false);
    CupEntry* right = Cup(true);
    ASSERT_TRUE(h->tap(wrong->root->gameObject()));
    EXPECT_TRUE(wrong->used);
    ASSERT_TRUE(h->tap(right->root->gameObject()));
    EXPECT_FALSE(right->used) << "one cup at a time";
    h->Advance(0.4f);
    EXPECT_EQ(h->soundsPlayed("CupGameWrong"), 1);
    EXPECT_EQ(level->catRenderer->sprite.get(), level->catSadSprite.get());
    ASSERT_TRUE(h->AdvanceUntil([&] { return Tappable(); }, 6.0f));
    EXPECT_EQ(level->catRenderer->sprite.get(), level->catHappySprite.get());
    for (const CupEntry& c : level->cups) EXPECT_TRUE(c.hitArea->enabled());
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(h->tap(right->root->gameObject()));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_EQ(h->soundsPlayed("CupGameCorrect"), 1);
    EXPECT_TRUE(level->glassesRenderer->gameObject()->activeSelf());
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

// The solver never reads which cup holds the ball: it watches the ball vanish, follows that cup
// and only picks the frame to tap. For every seed its one tap is the right cup.
TEST_F(CupGameTest, TheSolverTracksTheBallsCupThroughAnyShuffle) {
    const levels::Solution* solution = levels::Find("CupGame");
    ASSERT_NE(solution, nullptr);
    for (int seed : {1, 2, 3, 5, 8, 13, 21, 34}) {
        SCOPED_TRACE(seed);
        const int wrong = h->soundsPlayed("CupGameWrong"), right = h->soundsPlayed("CupGameCorrect");
        Start(seed);
        ASSERT_TRUE(solution->solve(*h));
        EXPECT_EQ(h->soundsPlayed("CupGameWrong") - wrong, 0);
        EXPECT_EQ(h->soundsPlayed("CupGameCorrect") - right, 1);
    }
}

}  // namespace
