// The snail race: the first tap starts both racers; taps speed the player's snail only while it
// is at most 1 unit/s; the opponent steps up every 2 s of race time. Won: input off, the
// interface hidden and the completion 1.5 s later, the opponent left where it stood. Lost: input
// off and one reload 0.5 s of real time later, tied to the level; the fresh attempt can be won.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/tap/SnailMove/SnailMove.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::SnailMove;

constexpr const char* kLoaded = "Level loaded and instantiated successfully.";

class SnailMoveTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SnailMove");
        Bind();
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameBase::isInternetPanel = false;
        engine::Time::SetTimeScale(1.0f);
        GameplayLevelTest::TearDown();
    }
    /// Looks the racers up again (after a reload).
    void Bind() {
        ASSERT_TRUE(h->WaitForLevelReady());
        bar = h->levelObject()->GetComponent<SnailMoveManager>();
        player = opponent = nullptr;
        for (MoveWithTapSpeed* r : h->levelObject()->GetComponentsInChildren<MoveWithTapSpeed>())
            (r->isWin ? player : opponent) = r;
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(opponent, nullptr);
    }
    void Tap() { ASSERT_TRUE(h->tap("Track")); }
    int Logged(const std::string& line) const {
        return h->LogCount(line);
    }
    int MediumPulses() const {
        return h->HapticCount(engine::HapticType::Medium);
    }
    /// Starts the race and lets it run untouched until the opponent arrives.
    void LoseTheRace() {
        Tap();
        ASSERT_TRUE(h->AdvanceUntil([&] { return GameBase::isInputDisabled; }, 20.0f));
        ASSERT_LT(glm::distance(opponent->transform()->position(), opponent->targetPoint->position()), 1e-4f);
    }

    SnailMoveManager* bar = nullptr;
    MoveWithTapSpeed* player = nullptr;
    MoveWithTapSpeed* opponent = nullptr;
};

TEST_F(SnailMoveTest, TheFirstTapStartsBothRacersAndTheBar) {
    const engine::Vector3 start = player->transform()->position();
    h->Advance(1.0f);
    EXPECT_EQ(player->transform()->position(), start) << "nothing moves before the first tap";
    Tap();
    EXPECT_TRUE(player->loopMovement && opponent->loopMovement);
    EXPECT_TRUE(player->rotationSequence.IsActive() && opponent->rotationSequence.IsActive());
    EXPECT_EQ(h->soundsPlayed("raceStart"), 2) << "one start sound from each racer";
    EXPECT_EQ(MediumPulses(), 0) << "the starting tap is no boost";
    EXPECT_FLOAT_EQ(player->moveSpeed, 0.5f);
    h->Advance(1.2f);
    EXPECT_FALSE(bar->tapToStart->activeSelf());
    EXPECT_NEAR(bar->barObject->transform()->localScale().x, 1.0f, 1e-4f);
    const float covered = glm::distance(start, player->transform()->position());
    EXPECT_NEAR(bar->fillImage->fillAmount, covered / (bar->maxDistance - bar->minDistance), 0.01f);
}

struct BoostCase {
    float speed;
    int taps;
    float expected;
};

// Taps help the player's snail only while its speed is at most 1; each tap pulses once per
// racer it hits; the opponent never gains from taps.
TEST_F(SnailMoveTest, TapsBoostThePlayerOnlyWhileItIsSlow) {
    const BoostCase cases[] = {{2.0f, 2, 2.0f}, {0.9f, 1, 1.4f}, {0.9f, 2, 1.4f}, {0.5f, 3, 1.5f}, {1.0f, 2, 1.5f}};
    Tap();
    for (const BoostCase& c : cases) {
        player->moveSpeed = c.speed;
        const float opponentSpeed = opponent->moveSpeed;
        const int pulses = MediumPulses();
        for (int i = 0; i < c.taps; ++i) Tap();
        EXPECT_FLOAT_EQ(player->moveSpeed, c.expected) << c.speed << " after " << c.taps << " taps";
        EXPECT_EQ(MediumPulses() - pulses, 2 * c.taps);
        EXPECT_FLOAT_EQ(opponent->moveSpeed, opponentSpeed);
    }
}

// The opponent steps up by its increment at 2 s, 4 s ... of race time, and a frame longer than
// the interval still adds one step only.
TEST_F(SnailMoveTest, TheOpponentStepsUpEveryIntervalOfRaceTime) {
    Tap();
    const float base = opponent->moveSpeed;
    const float step = opponent->speedIncrement;
    h->Advance(1.9f);
    EXPECT_FLOAT_EQ(opponent->moveSpeed, base);
    h->Advance(0.2f);
    EXPECT_FLOAT_EQ(opponent->moveSpeed, base + step);
    h->Advance(2.0f);
    EXPECT_FLOAT_EQ(opponent->moveSpeed, base + 2 * step);
    opponent->timer = 0.0f;
    opponent->incrementInterval = 0.001f;
    h->Step();
    EXPECT_FLOAT_EQ(opponent->moveSpeed, base + 3 * step);
}

// A panel that disables input mid-race freezes both racers and kills their wobble; once it
// closes they move on without wobbling.
TEST_F(SnailMoveTest, APanelFreezesTheRaceAndItsWobble) {
    Tap();
    h->Advance(0.5f);
    GameBase::isInputDisabled = true;
    h->Step();
    const engine::Vector3 at = player->transform()->position();
    const float fill = bar->fillImage->fillAmount;
    h->Advance(0.5f);
    EXPECT_EQ(player->transform()->position(), at);
    EXPECT_FALSE(player->rotationSequence.IsActive() || opponent->rotationSequence.IsActive());
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount, fill);
    GameBase::isInputDisabled = false;
    h->Advance(0.5f);
    EXPECT_GT(player->transform()->position().x, at.x);
    EXPECT_FALSE(player->rotationSequence.IsActive());
}

TEST_F(SnailMoveTest, TheNoNetworkNoticeHoldsTheTaps) {
    GameBase::isInternetPanel = true;
    Tap();
    EXPECT_FALSE(player->loopMovement || opponent->loopMovement);
}

TEST_F(SnailMoveTest, WonTheInterfaceHidesAndTheLevelCompletesLater) {
    Tap();
    Tap();
    Tap();
    ASSERT_FLOAT_EQ(player->moveSpeed, 1.5f);
    float finished = -1;
    ASSERT_TRUE(h->AdvanceUntil([&] {
        if (GameBase::isInputDisabled && finished < 0) finished = Now();
        return finished >= 0;
    }, 20.0f));
    EXPECT_LT(glm::distance(player->transform()->position(), player->targetPoint->position()), 1e-4f);
    const engine::Vector3 opponentAt = opponent->transform()->position();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.5f));
    EXPECT_NEAR(completedAt - finished, 1.5f, 0.05f);
    EXPECT_NEAR(uiHiddenAt, finished, 0.05f);
    EXPECT_EQ(opponent->transform()->position(), opponentAt) << "the opponent stops where it is";
    EXPECT_NEAR(bar->fillImage->fillAmount, 1.0f, 0.02f);
    EXPECT_EQ(Logged(kLoaded), 1);
}

// Lost: one reload, 0.5 s of real time later even while the game is paused, even when input
// opens again meanwhile and the opponent "arrives" again; the fresh attempt is won.
TEST_F(SnailMoveTest, LostTheSceneReloadsOnceAndTheNextRaceCanBeWon) {
    LoseTheRace();
    const engine::Vector3 playerAt = player->transform()->position();
    EXPECT_LT(bar->fillImage->fillAmount, 1.0f);
    EXPECT_EQ(uiHiddenAt, -1.0f) << "a lost race hides nothing";
    const engine::Ref<engine::GameObject> failed(h->levelObject());
    engine::Time::SetTimeScale(0.0f);
    GameBase::isInputDisabled = false;  // a panel closing meanwhile
    h->Step(3);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(player->transform()->position(), playerAt);
    h->Advance(0.3f);
    EXPECT_TRUE(failed) << "not before 0.5 s";
    ASSERT_TRUE(h->AdvanceUntil([&] { return !failed && h->levelObject(); }, 1.0f));
    engine::Time::SetTimeScale(1.0f);
    h->Advance(1.0f);
    EXPECT_EQ(Logged(kLoaded), 2) << "reloaded once";
    EXPECT_FALSE(GameBase::isInputDisabled) << "the reload is a scene start";
    Bind();
    EXPECT_FALSE(player->loopMovement);
    EXPECT_TRUE(bar->tapToStart->activeSelf());
    ASSERT_TRUE(Solve("SnailMove"));
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Logged(kLoaded), 2);
}

// The reload belongs to the level: leaving the scene first keeps the player where they went.
TEST_F(SnailMoveTest, LeavingDuringTheLostWaitReloadsNothing) {
    LoseTheRace();
    engine::SceneManager::LoadScene("LevelSelection");
    h->Advance(1.5f);
    EXPECT_EQ(h->activeScene(), "LevelSelection");
    EXPECT_EQ(Logged(kLoaded), 1);
}

}  // namespace
