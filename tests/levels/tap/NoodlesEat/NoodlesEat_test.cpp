// The noodle slurp: holding on the noodles shows the next picture every 0.055 s (and a frame),
// picture 1 first, a soft tick on every fourth change; a release ends the slurp with "noodleend"
// and keeps the progress; past the last picture the noodles go and the level completes 1 s
// later. Only the input gate (and the no-network notice) stops the level; a press elsewhere or a
// release with nothing held does nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/tap/NoodlesEat/NoodlesEatManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::NoodlesEat::NoodlesEatManager;

class NoodlesEatTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("NoodlesEat");
        girl = h->levelObject()->GetComponent<NoodlesEatManager>();
        ASSERT_NE(girl, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        pictures = static_cast<int>(girl->requiredSprites.size());
        ASSERT_GT(pictures, 8);
    }
    void TearDown() override {
        if (h->pressed()) h->release();
        GameBase::isInputDisabled = false;
        GameBase::isInternetPanel = false;
        GameplayLevelTest::TearDown();
    }
    engine::GameObject* Noodles() const { return girl->speghetti->gameObject(); }
    /// Where a finger holds the noodles (a canvas the touch passes through).
    engine::Vector3 OnNoodles() const { return Noodles()->transform()->position(); }
    engine::Vector3 OnGirl() const { return girl->girlFace->transform()->position(); }
    int SoftTicks() const {
        int n = 0;
        for (const auto& p : h->haptics()) n += p.type == engine::HapticType::Soft;
        return n;
    }
    /// Holds on the noodles until `changes` pictures have passed in all, then lets go.
    void HoldUntil(int changes) {
        ASSERT_TRUE(h->holdUntil(OnNoodles(), [&] { return girl->counter >= changes; }, 5.0f));
    }

    NoodlesEatManager* girl = nullptr;
    int pictures = 0;
};

TEST_F(NoodlesEatTest, APressElsewhereOrAReleaseWithNothingHeldDoesNothing) {
    ASSERT_TRUE(h->hold(OnGirl(), 0.5f));
    EXPECT_FALSE(girl->isSipMoving);
    EXPECT_EQ(girl->counter, 0);
    EXPECT_EQ(h->soundsPlayed("noodleend"), 0);
    EXPECT_EQ(h->soundsPlayed("noodleeating"), 0);
}

// Each change shows the picture of the new count, from picture 1; ticks come on the 4th, 8th ...
TEST_F(NoodlesEatTest, PicturesAdvanceWhileHeldWithATickEveryFourth) {
    ASSERT_TRUE(h->press(OnNoodles()));
    EXPECT_TRUE(girl->isSipMoving);
    EXPECT_EQ(h->soundsPlayed("noodleeating"), 1);
    for (int change = 1; change <= 8; ++change) {
        ASSERT_TRUE(h->AdvanceUntil([&] { return girl->counter >= change; }, 0.2f));
        EXPECT_EQ(girl->counter, change) << "one picture per step";
        EXPECT_EQ(girl->speghetti->sprite.get(), girl->requiredSprites[static_cast<size_t>(change)].get());
        EXPECT_EQ(SoftTicks(), change / 4) << "after change " << change;
    }
    EXPECT_LT(girl->girlFace->transform()->localScale().x, 1.0f) << "her face pulses";
    ASSERT_TRUE(h->release());
    EXPECT_FALSE(girl->isSipMoving);
    EXPECT_EQ(h->soundsPlayed("noodleend"), 1);
    EXPECT_FALSE(girl->strawSipTween.IsActive());
    const engine::Vector3 face = girl->girlFace->transform()->localScale();
    const int kept = girl->counter;
    h->Advance(0.5f);
    EXPECT_EQ(girl->counter, kept) << "the progress is kept";
    EXPECT_EQ(girl->girlFace->transform()->localScale(), face) << "the face keeps the scale it had";
}

// The whole bowl takes one step per picture over any number of holds; the noodles then go and
// the level completes 1 s later, after which presses do nothing.
TEST_F(NoodlesEatTest, TheLastPictureEmptiesTheBowlAndCompletesOneSecondLater) {
    HoldUntil(pictures / 2);
    float gone = -1;
    ASSERT_TRUE(h->holdUntil(OnNoodles(), [&] {
        if (GameBase::isInputDisabled && gone < 0) gone = Now();
        return gone >= 0;
    }, 5.0f));
    EXPECT_EQ(girl->counter, pictures + 1);
    EXPECT_FALSE(Noodles()->activeSelf());
    EXPECT_FALSE(girl->strawSipTween.IsActive());
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - gone, 1.0f, 0.05f);
    EXPECT_NEAR(uiHiddenAt, gone, 0.05f);
    EXPECT_EQ(SoftTicks(), pictures / 4);
    const int ends = h->soundsPlayed("noodleend");
    ASSERT_TRUE(h->hold(OnNoodles(), 0.3f));
    EXPECT_EQ(h->soundsPlayed("noodleend"), ends);
    EXPECT_EQ(completions, 1);
}

// A panel that closes input mid-slurp stops it; closing the panel does not start it again until
// a new press.
TEST_F(NoodlesEatTest, TheInputGateStopsTheSlurpUntilANewPress) {
    ASSERT_TRUE(h->press(OnNoodles()));
    h->Advance(0.2f);
    GameBase::isInputDisabled = true;
    h->Step();
    const int at = girl->counter;
    EXPECT_FALSE(girl->isSipMoving);
    GameBase::isInputDisabled = false;
    h->Advance(0.3f);
    EXPECT_EQ(girl->counter, at) << "still held, but no new press";
    ASSERT_TRUE(h->release());
    HoldUntil(at + 2);
    GameBase::isInternetPanel = true;
    const int held = girl->counter;
    ASSERT_TRUE(h->hold(OnNoodles(), 0.3f));
    EXPECT_EQ(girl->counter, held);
}

}  // namespace
