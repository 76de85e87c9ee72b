// The paper-boat level: a tap while a fold turns is ignored whole (no count, no page sound, no
// bounce); a tap while only the bounce runs counts; either flap may be missing; the page sound
// plays on the second gameplay channel and the completion, which stops the first, does not cut it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/tap/PaperBoat/PaperBoatController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::PaperBoat::PaperBoatController;

// Starts the level and finds the controller among the children of the level object. The tests tell
// two overlapping motions apart: the fold, which sets isAnimating and blocks taps, and the bounce,
// which is seen in the boat's scale and blocks nothing.
class PaperBoatTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PaperBoat");
        boat = h->levelObject()->GetComponentInChildren<PaperBoatController>();
        ASSERT_NE(boat, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    void TearDown() override {
        // The last fold sets this static flag, and a test may end with it still set; the next test
        // would then start with its input closed.
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    int PageSounds() const {
        // A fold may play any of the three clips, so only their sum counts the folds.
        return h->soundsPlayed("newspaper0") + h->soundsPlayed("newspaper1") + h->soundsPlayed("newspaper2");
    }
    void TapBoat() { ASSERT_TRUE(h->tap(boat->gameObject())); }
    void TapWhenIdle() {
        // A tap during a fold is dropped, so waiting for the fold to end is what makes five calls
        // count as five.
        ASSERT_TRUE(h->tapWhen(boat->gameObject(), [this] { return !boat->isAnimating; }, 2.0f));
    }
    float Scale() const { return boat->transform()->localScale().x; }

    PaperBoatController* boat = nullptr;
};

TEST_F(PaperBoatTest, ATapDuringAFoldIsIgnoredWhole) {
    TapBoat();
    h->Step(4);
    ASSERT_TRUE(boat->isAnimating);
    const float scale = Scale();
    TapBoat();
    EXPECT_EQ(boat->currentClickCount, 1);
    EXPECT_EQ(PageSounds(), 1);
    // A new bounce would push the scale above the value read before the second tap.
    EXPECT_LT(Scale(), scale + 1e-4f) << "no second bounce";
}

TEST_F(PaperBoatTest, ATapWhileOnlyTheBounceRunsCountsAndBouncesAgain) {
    // Cuts the fold to 0.05 s, so that 0.1 s after the tap it is over while the bounce still runs.
    boat->flapRotateDuration = 0.05f;
    TapBoat();
    h->Advance(0.1f);
    ASSERT_FALSE(boat->isAnimating);
    ASSERT_GT(Scale(), 1.01f) << "the bounce still runs";
    TapBoat();
    EXPECT_EQ(boat->currentClickCount, 2);
    EXPECT_EQ(PageSounds(), 2);
    h->Advance(0.5f);
    // The second bounce starts from an enlarged scale; it must still return to 1 and not settle at
    // the scale where it was caught.
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f) << "the restarted bounce ends at rest";
}

TEST_F(PaperBoatTest, WithOneFlapGoneTheOtherFoldsFlatAndTheLevelCompletes) {
    engine::Destroy(boat->leftFlap->gameObject());
    // Lets the destruction go through before the first tap.
    h->Step();
    for (int i = 0; i < 5; ++i) TapWhenIdle();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.5f));
    EXPECT_NEAR(boat->rightFlap->localEulerAngles().z, 0.0f, 0.01f);
    EXPECT_EQ(h->errors().size(), 0u);
}

TEST_F(PaperBoatTest, PageSoundsPlayOnTheSecondChannelAndTheLastIsNotCut) {
    for (int i = 0; i < 5; ++i) TapWhenIdle();
    ASSERT_EQ(PageSounds(), 5);
    for (const auto& play : h->sounds())
        if (play.clip.starts_with("newspaper")) EXPECT_EQ(play.sourceName, "gameplaySounds2");
    EXPECT_TRUE(GameBase::isInputDisabled);
    auto* sound = Velmora::Core::ServiceManager::instance()->soundManager.get();
    EXPECT_TRUE(sound->isAudioPlaying(AudioSources::gameplaySounds2)) << "the last page sound plays on";
    EXPECT_FALSE(sound->isAudioPlaying(AudioSources::gameplaySounds));
    EXPECT_EQ(completions, 0);
    // The count stays at 5 because the last fold has closed the input.
    TapBoat();
    EXPECT_EQ(boat->currentClickCount, 5) << "nothing counts after the last fold";
}

}  // namespace
