// Shaving: the hum plays from the start and stops only at completion; a touched hair falls once
// even when the trimmer leaves it, every second hair plays "Hair"; the trimmer springs home when
// let go, also while input is off; the last hair completes the level once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/rub/Shaving/Hair.h"
#include "levels/rub/Shaving/ShavingManager.h"
#include "levels/rub/Shaving/Trimmer.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::Shaving;
using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;

// The pointers lead into the level's own objects and own nothing; SetUp stops at the ASSERT if one
// of them is null.
class ShavingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Shaving");
        ASSERT_TRUE(h->WaitForLevelReady());
        h->Step();
        manager = h->levelObject()->GetComponent<ShavingManager>();
        trimmer = h->levelObject()->GetComponentInChildren<Trimmer>();
        head = h->levelObject()->GetComponentInChildren<TrimmerCollision>();
        sound = Velmora::Core::ServiceManager::instance()->soundManager.get();
        ASSERT_TRUE(manager && trimmer && head && sound);
        h->SetPointer(harness::PointerDevice::Touch);
    }
    /// Presses the trimmer and drags it so its head lands on `spot`, in `frames` frames.
    void HeadTo(engine::Vector3 spot, int frames = 8) {
        ASSERT_TRUE(h->touchDown(0, harness::Target(trimmer->gameObject())));
        h->Step();
        ASSERT_TRUE(trimmer->_isPressed);
        // The trimmer sits at finger + _offset, so taking the offset away gives the point the
        // finger holds.
        const engine::Vector3 grip = trimmer->transform()->position() - trimmer->_offset;
        // The head keeps its distance from the finger, so that distance comes off the spot: with
        // the finger at (0, 0), the head at (0, 2) and the spot at (3, 5), the finger must go to
        // (3, 3).
        const engine::Vector3 to = spot - (head->transform()->position() - grip);
        // Counting from 1 makes the last step i / frames = 1, exactly on the target. The finger
        // stays down afterwards; the caller lifts it.
        for (int i = 1; i <= frames; ++i) {
            ASSERT_TRUE(h->touchMove(0, harness::Target(grip + (to - grip) * (static_cast<float>(i) / frames))));
            h->Step();
        }
    }
    engine::Vector3 HairAt(size_t i) const { return manager->hairs[i]->transform()->position(); }

    ShavingManager* manager = nullptr;
    Trimmer* trimmer = nullptr;
    TrimmerCollision* head = nullptr;
    Velmora::Core::SoundManager* sound = nullptr;
};

TEST_F(ShavingTest, TheHumPlaysFromTheStartAndStopsAtTheCompletionWhichComesOnce) {
    EXPECT_TRUE(sound->isAudioPlaying(AudioSources::gameplaySounds));
    ASSERT_EQ(manager->hairs.size(), 12u);
    ASSERT_TRUE(Solve("Shaving"));
    EXPECT_TRUE(manager->hairs.empty());
    EXPECT_FALSE(sound->isAudioPlaying(AudioSources::gameplaySounds));
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ShavingTest, TouchedHairsFallOnceEvenWhenTheTrimmerIsLetGoAtOnce) {
    const size_t before = manager->hairs.size();
    HeadTo(HairAt(0));
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    // A touched hair stays in the list while it falls; its switched-off collider is what tells it
    // apart. The pointers are later compared as addresses only, as the hairs may be gone by then.
    std::vector<Hair*> touched;
    for (const auto& hair : manager->hairs)
        if (!hair->circleCollider2D->enabled()) touched.push_back(hair.get());
    ASSERT_FALSE(touched.empty());
    // Some hairs must stay untouched, or the level would complete and the checks at the end would
    // fail.
    ASSERT_LT(touched.size(), before);
    EXPECT_EQ(manager->hairs.size(), before) << "still falling";
    h->Advance(1.5f);  // the trimmer's way home may take more
    for (Hair* hair : touched)
        for (const auto& left : manager->hairs) EXPECT_NE(left.get(), hair) << "a touched hair stayed";
    // At most, not exactly: with 12 hairs and 2 touched, 10 or fewer may be left.
    EXPECT_LE(manager->hairs.size(), before - touched.size());
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(GameBase::isInputDisabled);
}

TEST_F(ShavingTest, EverySecondHairPlaysTheSound) {
    const int counts[] = {1, 0, 1, 0};  // after the first, second, third and fourth hair
    for (int i = 0; i < 4; ++i) {
        // Calling the handler directly gives an exact order, and no frame runs between the calls.
        // The counter goes up to 1 and back to 0 at the second hair.
        head->OnCollidedWithHair(manager->hairs[static_cast<size_t>(i)].get());
        EXPECT_EQ(head->hairCounter, counts[i]) << "hair " << i + 1;
    }
}

TEST_F(ShavingTest, RemovingAHairTwiceCountsItOnce) {
    Hair* hair = manager->hairs[0].get();
    const size_t before = manager->hairs.size();
    manager->RemoveHair(hair);
    // The second call gets a hair already out of the list: 12 hairs become 11, not 10.
    manager->RemoveHair(hair);
    EXPECT_EQ(manager->hairs.size(), before - 1);
}

struct ReleaseCase {
    const char* name;
    bool inputOff;  // input switched off while held
};

class ShavingRelease : public ShavingTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ShavingRelease, LettingGoSendsTheTrimmerHome) {
    const engine::Vector3 home = trimmer->_initialPosition;
    HeadTo(engine::Vector3(-3.0f, -6.0f, 0.0f));
    // The target lies to the left, so the sign is turned: a trimmer 1.5 left of home gives -1.5 *
    // -1 = 1.5, over the 1 asked for.
    EXPECT_GT((trimmer->transform()->position() - home).x * -1.0f, 1.0f) << "it followed the finger";
    EXPECT_TRUE(trimmer->_vibrationTween.IsActive());
    // Only after the grab, since a press with input off would not take the trimmer.
    if (GetParam().inputOff) GameBase::isInputDisabled = true;
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(trimmer->_isPressed);
    EXPECT_FALSE(trimmer->_vibrationTween.IsActive());
    h->Advance(0.6f);
    EXPECT_NEAR(trimmer->transform()->position().x, home.x, 1e-3f);
    EXPECT_NEAR(trimmer->transform()->position().y, home.y, 1e-3f);
    // The flag is static, not part of the level, so the test puts it back itself.
    GameBase::isInputDisabled = false;
}

INSTANTIATE_TEST_SUITE_P(Releases, ShavingRelease,
                         ::testing::Values(ReleaseCase{"InputOn", false}, ReleaseCase{"InputOff", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShavingTest, APressWhileInputIsOffTakesNothing) {
    GameBase::isInputDisabled = true;
    ASSERT_TRUE(h->touchDown(0, harness::Target(trimmer->gameObject())));
    h->Step();
    EXPECT_FALSE(trimmer->_isPressed);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    GameBase::isInputDisabled = false;
}

}  // namespace
