// The cows-and-saucer level: taps during the intro or a lift are dropped, not queued; a miss does
// nothing; the bar fills by thirds and the completion comes 0.75 s after the last lift.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/CowsUFO/CowsUFOLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::CowsUFO::CowsUFOLevelController;

class CowsUFOTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CowsUFO");
        level = h->levelObject()->GetComponent<CowsUFOLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->cows.size(), 3u);
    }
    bool Free() const { return level->isIntroComplete && !level->isAnimating; }
    void WaitFree() { ASSERT_TRUE(h->AdvanceUntil([this] { return Free(); }, 3.0f)); }
    float Fill() const { return level->progressFill->fillAmount; }
    bool Taken(const char* cow) const { return !Obj(cow)->activeSelf(); }
    CowsUFOLevelController* level = nullptr;
};

// The intro turns the saucer back upright the short 28 degrees (from 332 up through 360), and a
// tap on a cow before the beam is drawn is dropped.
TEST_F(CowsUFOTest, TheIntroTurnsBackUprightAndDropsEarlyTaps) {
    ASSERT_FALSE(level->isIntroComplete);
    const float z = Obj("Saucer")->transform()->localEulerAngles().z;
    EXPECT_TRUE(z > 330.0f || z < 1.0f) << z;
    ASSERT_TRUE(h->tap("Cow1"));
    WaitFree();
    h->Advance(1.5f);
    EXPECT_FALSE(Taken("Cow1"));
    EXPECT_EQ(level->abductedCount, 0);
}

// A tap during a lift is not remembered: the cow tapped then stays in the pasture.
TEST_F(CowsUFOTest, ATapDuringALiftIsNotQueued) {
    WaitFree();
    ASSERT_TRUE(h->tap("Cow1"));
    h->Advance(0.3f);
    ASSERT_TRUE(level->isAnimating);
    ASSERT_TRUE(h->tap("Cow3"));
    WaitFree();
    h->Advance(1.5f);
    EXPECT_TRUE(Taken("Cow1"));
    EXPECT_FALSE(Taken("Cow3"));
    EXPECT_EQ(level->abductedCount, 1);
}

TEST_F(CowsUFOTest, AMissDoesNothingAndOverlapsTakeTheLaterCow) {
    WaitFree();
    ASSERT_TRUE(h->tap(engine::Vector3(-0.5f, 0.5f, 0.0f)));
    h->Step(2);
    EXPECT_FALSE(level->isAnimating);
    // Cow3's area laid over Cow1: the later entry wins.
    Obj("Cow3")->transform()->SetPosition(Obj("Cow1")->transform()->position());
    h->Step();
    ASSERT_TRUE(h->tap(engine::Vector3(Obj("Cow1")->transform()->position())));
    WaitFree();
    EXPECT_TRUE(Taken("Cow3"));
    EXPECT_FALSE(Taken("Cow1"));
    EXPECT_FALSE(level->cows[2].hitArea->enabled());
}

// Thirds, then the completion 0.75 s after the last lift ends, without the bob restarting.
TEST_F(CowsUFOTest, TheBarFillsByThirdsAndTheLastLiftCompletes) {
    const char* order[] = {"Cow2", "Cow1", "Cow3"};
    const float shares[] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        WaitFree();
        ASSERT_TRUE(h->tap(order[i]));
        ASSERT_TRUE(h->AdvanceUntil([&] { return level->abductedCount == i + 1; }, 3.0f));
        const float liftEnded = Now();
        h->Advance(0.4f);
        EXPECT_NEAR(Fill(), shares[i], 1e-3f);
        if (i == 2) {
            EXPECT_TRUE(level->isComplete);
            EXPECT_FALSE(level->ufoIdleTween.IsActive());
            EXPECT_FALSE(level->progressBackground->activeSelf());
            ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
            EXPECT_NEAR(completedAt - liftEnded, 0.75f, 0.05f);
        }
    }
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("ufoBeam"), 3);
    EXPECT_EQ(h->soundsPlayed("ufoDone"), 1);
}

// The saucer's clips play on the level's own source, and still obey the player's sound switch.
TEST_F(CowsUFOTest, TheOwnSourceObeysTheSoundSwitch) {
    struct SoundOff {
        SoundOff() { Velmora::Core::SettingsState::SetSoundState(false); }
        ~SoundOff() { Velmora::Core::SettingsState::SetSoundState(true); }
    } off;
    WaitFree();
    ASSERT_TRUE(h->tap("Cow1"));
    WaitFree();
    EXPECT_TRUE(Taken("Cow1"));
    EXPECT_EQ(h->soundsPlayed("ufoBeam"), 0);
}

}  // namespace
