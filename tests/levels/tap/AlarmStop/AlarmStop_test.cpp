// The alarm clock: the ringing starts 1 s in at half volume and a tap before it does nothing; a
// tap beside the clock leaves it ringing; the tap on it stops the ring, plays the stop click at
// the channel's half volume rising to full in 0.1 s, opens the eyes 0.2 s later and completes
// 1.2 s after the tap; leaving while it rings gives the channel its full volume back.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/tap/AlarmStop/AlarmStopHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::AlarmStop::AlarmStopHandler;

class AlarmStopTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("AlarmStop");
        alarm = h->levelObject()->GetComponent<AlarmStopHandler>();
        ASSERT_NE(alarm, nullptr);
        sound = Velmora::Core::ServiceManager::instance()->soundManager.get();
        ASSERT_NE(sound, nullptr);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    float Volume() { return sound->GetAudioSource(AudioSources::gameplaySounds)->volume; }
    void WaitForRinging() {
        ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 2.0f));
        h->Step();
    }

    AlarmStopHandler* alarm = nullptr;
    Velmora::Core::SoundManager* sound = nullptr;
};

TEST_F(AlarmStopTest, ATapBeforeTheRingingDoesNothing) {
    ASSERT_TRUE(GameBase::isInputDisabled) << "the first second holds input";
    EXPECT_EQ(h->soundsPlayed("alarmRinging"), 0);
    ASSERT_TRUE(h->tap(Obj("Clock")));
    EXPECT_EQ(h->soundsPlayed("alarmStop"), 0);
    WaitForRinging();
    EXPECT_EQ(h->soundsPlayed("alarmRinging"), 1);
    EXPECT_NEAR(Volume(), 0.5f, 1e-4f);
    EXPECT_TRUE(sound->isAudioPlaying(AudioSources::gameplaySounds));
}

TEST_F(AlarmStopTest, ATapBesideTheClockLeavesItRinging) {
    WaitForRinging();
    ASSERT_TRUE(h->tap(engine::Vector3(-3.0f, -5.5f, 0.0f)));
    h->Advance(0.5f);
    EXPECT_EQ(h->soundsPlayed("alarmStop"), 0);
    EXPECT_TRUE(sound->isAudioPlaying(AudioSources::gameplaySounds));
    EXPECT_FALSE(Obj("Sleeper/Eyes")->activeSelf());
}

TEST_F(AlarmStopTest, TheTapOnTheClockStopsItAndCompletesLater) {
    WaitForRinging();
    const float pressed = Now() + h->config().frameSeconds;
    ASSERT_TRUE(h->press(Obj("Clock")));
    EXPECT_EQ(h->soundsPlayed("alarmStop"), 1);
    EXPECT_LT(Volume(), 0.6f) << "the stop click starts at the ringing's volume";
    ASSERT_TRUE(h->release());
    h->Advance(0.12f);
    EXPECT_NEAR(Volume(), 1.0f, 1e-4f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([&] { return Obj("Sleeper/Eyes")->activeSelf(); }, 1.0f));
    EXPECT_NEAR(Now() - pressed, 0.2f, 0.04f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - pressed, 1.2f, 0.05f);
    EXPECT_EQ(h->soundsPlayed("alarmRinging"), 1);
    EXPECT_NEAR(uiHiddenAt - pressed, 0.0f, 0.02f);
}

TEST_F(AlarmStopTest, LeavingWhileItRingsRestoresTheChannelsVolume) {
    WaitForRinging();
    ASSERT_NEAR(Volume(), 0.5f, 1e-4f);
    engine::Destroy(h->levelObject());
    h->Step(2);
    EXPECT_NEAR(Volume(), 1.0f, 1e-4f);
}

}  // namespace
