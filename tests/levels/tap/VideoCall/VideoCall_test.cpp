// The video call: it rings 3.5 s in; a tap on either button before the ring, during the recall
// wait or after the answer does nothing, by tap or by the buttons' calls; reject hangs up with one
// shake and the call rings again 3.5 s later; accept answers, leaves the phone and the button at
// rest and completes 4.5 s after the tap, the completion sound only once the accept clip has
// ended and never past the completion; the sound switch and a pause of the app change no step.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "framework/events/EventsManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/VideoCall/VideoCallHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Core::SettingsState;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::VideoCall::VideoCallHandler;

// Each path is used in two ways: through Obj to tap the object itself, and through Pos to tap the
// place where it stands, which TryEveryWay does at moments when the call screen is off.
constexpr const char* kAccept = "Phone/CallScreen/Accept";
constexpr const char* kReject = "Phone/CallScreen/Reject";

class VideoCallTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        // The sound switch is static state that one test turns off, so it is set here and again in
        // TearDown; no test depends on what ran before it.
        SettingsState::SetSoundState(true);
        // The listener captures this fixture and is registered under its address, so TearDown must
        // remove it with the same key, or a later shake would call into a destroyed object.
        EventsManager::shakeCamera.Add(this, [this] { ++shakes; });
        Play("VideoCall");
        call = h->levelObject()->GetComponent<VideoCallHandler>();
        ASSERT_NE(call, nullptr);
        sound = Velmora::Core::ServiceManager::instance()->soundManager.get();
        ASSERT_NE(sound, nullptr);
    }
    void TearDown() override {
        EventsManager::shakeCamera.Remove(this);
        SettingsState::SetSoundState(true);
        GameplayLevelTest::TearDown();
    }
    // Ringing is judged by the screen and the recall flag, not by sound, so it also holds with the
    // sound switched off. It is false before the first ring, after a reject and after the answer.
    bool Ringing() const { return call->videoCallScreen->activeSelf() && !call->isWaitingForRecall; }
    // The 4 s limit leaves half a second over the 3.5 s that come before a first ring or a recall.
    void WaitForRing() { ASSERT_TRUE(h->AdvanceUntil([this] { return Ringing(); }, 4.0f)); }
    bool ChannelPlaying() { return sound->isAudioPlaying(AudioSources::gameplaySounds2); }

    VideoCallHandler* call = nullptr;
    Velmora::Core::SoundManager* sound = nullptr;
    // Counts every camera shake since the test began and is not cleared by the helpers.
    int shakes = 0;
};

TEST_F(VideoCallTest, TheFirstRingComesAfterThreeAndAHalfSecondsWithTheRattleAndThePulse) {
    const float start = Now();
    EXPECT_FALSE(Obj("Phone/CallScreen")->activeSelf());
    EXPECT_FALSE(Obj("Phone/CallerImage")->activeSelf());
    WaitForRing();
    // 3.5 less 0.4 leaves 3.1 s to measure from the test's start, so 3.05 to 3.15 s passes.
    EXPECT_NEAR(Now() - start, 3.5f - 0.4f, 0.05f) << "the fixture's start already waited 0.4 s";
    EXPECT_EQ(h->soundsPlayed("IncomingCall"), 1);
    EXPECT_TRUE(ChannelPlaying());
    EXPECT_TRUE(call->phoneTween.IsActive());
    EXPECT_TRUE(call->acceptTween.IsActive());
}

// Each way a player or the scene could answer, tried at a moment the call takes none.
struct Way {
    // Shown in the failure trace, so a failed check tells which way of answering caused it.
    const char* name;
    std::function<void()> use;
};

class VideoCallQuietMoments : public VideoCallTest {
protected:
    /// Every way at once; none may change the call.
    void TryEveryWay() {
        // The taps go through the scene's input, while the last two entries call the handler
        // directly and so test its own guards even where no button could be hit. The taps' results
        // are not asserted, since they may land on nothing.
        const std::vector<Way> ways{
            {"tap accept", [this] { h->tap(Pos(kAccept)); }},
            {"tap reject", [this] { h->tap(Pos(kReject)); }},
            {"OnAcceptPressed", [this] { call->OnAcceptPressed(); }},
            {"OnRejectPressed", [this] { call->OnRejectPressed(); }},
        };
        // The state is compared with what it was on entry, not with zero: after an answer
        // isAccepted is already true and one Accept has sounded, and during the recall wait one
        // Reject has.
        const bool accepted = call->isAccepted;
        const int rejects = h->soundsPlayed("Reject"), accepts = h->soundsPlayed("Accept");
        for (const Way& w : ways) {
            SCOPED_TRACE(w.name);
            w.use();
            EXPECT_EQ(call->isAccepted, accepted);
            EXPECT_EQ(h->soundsPlayed("Reject"), rejects);
            EXPECT_EQ(h->soundsPlayed("Accept"), accepts);
            // Unlike the sounds, shakes are compared with zero, so a test that has already
            // rejected must clear the counter before it calls this helper.
            EXPECT_EQ(shakes, 0);
        }
    }
};

TEST_F(VideoCallQuietMoments, BeforeTheFirstRing) {
    TryEveryWay();
    // The ring must still come, which shows that the early attempts did not cancel or answer the
    // pending call.
    WaitForRing();
    EXPECT_EQ(completions, 0);
}

TEST_F(VideoCallQuietMoments, DuringTheRecallWait) {
    WaitForRing();
    call->OnRejectPressed();
    ASSERT_TRUE(call->isWaitingForRecall);
    // The reject just made has shaken the camera once; without this reset TryEveryWay would fail
    // on its first way.
    shakes = 0;
    TryEveryWay();
}

TEST_F(VideoCallQuietMoments, AfterTheAnswer) {
    WaitForRing();
    ASSERT_TRUE(h->tap(Obj(kAccept)));
    ASSERT_TRUE(call->isAccepted);
    TryEveryWay();
    // 5 s outlasts the 4.5 s between tap and completion, so exactly one completion shows that the
    // repeated attempts neither stopped it nor added another.
    h->Advance(5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(VideoCallTest, RejectHangsUpWithOneShakeAndTheCallRingsAgainLater) {
    WaitForRing();
    // The number of haptics so far is also the index of the next one: with two recorded, the
    // reject's own pulse is entry 2. The ASSERT_GT below must come before that entry is read.
    const size_t pulses = h->haptics().size();
    // Press and release are kept apart so that the checks between them see the state at the press
    // itself, which is also where the recall time is measured from.
    ASSERT_TRUE(h->press(Obj(kReject)));
    const float rejected = Now();
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(h->soundsPlayed("Reject"), 1);
    ASSERT_GT(h->haptics().size(), pulses);
    EXPECT_EQ(h->haptics()[pulses].type, engine::HapticType::Failure) << "before the camera shake's own";
    EXPECT_FALSE(Obj("Phone/CallScreen")->activeSelf());
    EXPECT_FALSE(call->phoneTween.IsActive());
    EXPECT_FALSE(call->acceptTween.IsActive());
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([this] { return Ringing(); }, 4.0f));
    EXPECT_NEAR(Now() - rejected, 3.5f, 0.05f);
    // The count runs from the start of the test: one for the first ring and one for the recall.
    EXPECT_EQ(h->soundsPlayed("IncomingCall"), 2) << "the ringtone only returns with the call";
    EXPECT_TRUE(ChannelPlaying());
    EXPECT_TRUE(call->phoneTween.IsActive());
    EXPECT_TRUE(call->acceptTween.IsActive());
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(completions, 0) << "no lose state, no end";
}

TEST_F(VideoCallTest, AcceptAnswersRestsThePhoneAndCompletesLater) {
    WaitForRing();
    h->Advance(0.3f);  // mid-rattle and mid-pulse
    ASSERT_TRUE(h->press(Obj(kAccept)));
    const float accepted = Now();
    EXPECT_TRUE(call->isAccepted);
    ASSERT_FALSE(h->haptics().empty());
    EXPECT_EQ(h->haptics().back().type, engine::HapticType::Medium);
    EXPECT_TRUE(Obj("Phone/CallerImage")->activeSelf());
    EXPECT_FALSE(Obj("Phone/CallScreen")->activeSelf());
    // The comparison is exact on purpose: stopping the tweens where they stand would leave the
    // phone tilted or shifted after 0.3 s of rattle, so the stored start values have to be written
    // back.
    EXPECT_EQ(Obj("Phone")->transform()->localRotation(), call->phoneStartLocalRot);
    EXPECT_EQ(Obj("Phone")->transform()->localPosition(), call->phoneStartLocalPos);
    EXPECT_EQ(Obj(kAccept)->transform()->localScale(), call->acceptStartScale);
    ASSERT_TRUE(h->release());
    // The UI goes away with the answer, not with the completion 4.5 s later.
    EXPECT_NEAR(uiHiddenAt - accepted, 0.0f, 0.02f);
    ASSERT_TRUE(h->AdvanceUntil([this] { return h->soundsPlayed("Complete") > 0; }, 2.0f));
    // Only the lower bound is checked here, 0.13 s after the press once the tolerance is taken
    // off; the upper one is the 2 s limit of the wait above.
    EXPECT_GE(Now() - accepted, 0.15f - 0.02f) << "after the accept clip's 0.15 s";
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 6.0f));
    EXPECT_NEAR(completedAt - accepted, 4.5f, 0.05f);
    EXPECT_FALSE(ChannelPlaying()) << "the completion cuts the channel";
    EXPECT_EQ(h->soundsPlayed("Accept"), 1);
    EXPECT_EQ(h->soundsPlayed("Complete"), 1);
}

TEST_F(VideoCallTest, ACompletionBeforeTheAcceptClipEndsPlaysNoCompletionSound) {
    // The completion is due at 0.05 s while the accept clip runs for 0.15 s, so it arrives while
    // the completion sound is still waiting. The further second below would reveal a sound that
    // came late.
    call->completionDelay = 0.05f;  // shorter than the accept clip
    WaitForRing();
    ASSERT_TRUE(h->tap(Obj(kAccept)));
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 1.0f));
    h->Advance(1.0f);
    EXPECT_EQ(h->soundsPlayed("Complete"), 0);
    EXPECT_FALSE(ChannelPlaying());
}

TEST_F(VideoCallTest, WithTheSoundOffTheFlowIsTheSameAndTheCompletionSoundIsAskedAtOnce) {
    SettingsState::SetSoundState(false);
    WaitForRing();
    EXPECT_FALSE(ChannelPlaying()) << "the ringtone obeys the switch";
    call->OnRejectPressed();
    EXPECT_EQ(shakes, 1);
    // The reject has closed the screen and set the recall flag, so this really waits for the
    // second ring instead of returning at once.
    WaitForRing();
    const float accepted = Now();
    call->OnAcceptPressed();
    ASSERT_TRUE(call->isAccepted);
    // Two frames are enough for the routine to find the channel silent and end; with the sound on
    // it would still be waiting for the accept clip.
    h->Step(2);
    EXPECT_FALSE(call->completeSoundRoutine.running()) << "nothing plays, so nothing is waited for";
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 6.0f));
    EXPECT_NEAR(completedAt - accepted, 4.5f, 0.05f);
}

TEST_F(VideoCallTest, TheCallStillRingsAndAnswersAcrossAPauseOfTheApp) {
    h->Advance(1.0f);
    engine::Application::NotifyPause(true);
    h->Advance(1.0f);
    engine::Application::NotifyPause(false);
    // By now 0.4 s of set-up and 1 s of play have passed, so the ring is due in 1.1 s if the
    // paused second counts and in 2.1 s if it does not; the 4 s limit accepts either.
    WaitForRing();
    // This second pause falls during the ring and has no frame inside it; the call must still be
    // ringing straight after.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(Ringing());
    ASSERT_TRUE(h->tap(Obj(kAccept)));
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 6.0f));
    EXPECT_EQ(completions, 1);
}

TEST_F(VideoCallTest, TheSolutionAnswersTheFirstRing) {
    ASSERT_TRUE(Solve("VideoCall"));
    EXPECT_EQ(h->soundsPlayed("Reject"), 0);
    EXPECT_EQ(completions, 1);
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // entry to read.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
