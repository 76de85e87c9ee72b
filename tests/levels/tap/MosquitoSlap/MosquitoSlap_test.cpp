// The mosquitoes and the hand: a tap counts within 0.7 of a living mosquito (the later one on a
// tie) and nowhere else, and never while the hand is out; the face turns sad at the second slap;
// the completion comes once, after the last hand's return and the delay; the mosquitoes stand
// still while input is held; their buzzing obeys the sound switch; leaving mid-slap ends it all.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/MosquitoSlap/MosquitoSlapLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::MosquitoSlap::MosquitoSlapLevelController;

// Starts the level for each test and keeps its controller at hand, so tests can read and set its
// state directly. Helpers take indices from 0, while the messages in the tests number the
// mosquitoes from 1: "mosquito 1" is M(0).
class MosquitoSlapTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("MosquitoSlap");
        level = h->levelObject()->GetComponent<MosquitoSlapLevelController>();
        ASSERT_NE(level, nullptr);
        // The tests use the fixed indices 0 to 3. A fatal failure here in SetUp keeps the test
        // body from running with a shorter list.
        ASSERT_EQ(level->mosquitoes.size(), 4u);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    MosquitoSlapLevelController::Mosquito& M(int i) { return level->mosquitoes[static_cast<size_t>(i)]; }
    engine::GameObject* Fly(int i) { return M(i).mosquitoRoot->gameObject(); }
    engine::Vector3 At(int i) { return M(i).mosquitoRoot->position(); }
    /// Holds mosquito i still at a local point.
    void Pin(int i, engine::Vector3 local) {
        // With a range of zero the patrol has only its centre to be at. The tests step once after
        // pinning, so that the root has moved there before a tap is aimed.
        M(i).patrolCenter = local;
        M(i).patrolRange = {0.0f, 0.0f};
    }
    // A fatal assertion inside a helper ends only the helper: on a timeout the test is marked as
    // failed, but its body runs on.
    void WaitHandBack() { ASSERT_TRUE(h->AdvanceUntil([this] { return !level->handBusy; }, 2.0f)); }
    // Counts the flags on the mosquitoes themselves rather than reading the controller's
    // deadCount, which one test resets by hand.
    int Dead() const {
        int n = 0;
        for (const auto& m : level->mosquitoes) n += m.isDead ? 1 : 0;
        return n;
    }
    MosquitoSlapLevelController* level = nullptr;
};

TEST_F(MosquitoSlapTest, ATapCountsWithinTheRadiusOfALivingMosquito) {
    ASSERT_EQ(h->levelObject()->transform()->position(), engine::Vector3(0.0f)) << "local and world agree";
    struct Case {
        // The rows 0.69, 0.7 and 0.71 close in on the limit from both sides and show that the
        // limit itself still counts as a hit.
        float dx;
        bool slaps;
    } cases[] = {{0.0f, true}, {0.69f, true}, {0.7f, true}, {0.71f, false}, {1.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Pin(0, engine::Vector3(0.0f, 2.0f, 0.0f));
        // The other three wait at x = -4 and y = -5, -4 and -3, more than 6 units from the tap at
        // dx = 0, so only mosquito 0 can be in reach.
        for (int i = 1; i < 4; ++i) Pin(i, engine::Vector3(-4.0f, -6.0f + static_cast<float>(i), 0.0f));
        // An earlier row may have slapped this mosquito, and a dead one would refuse the tap
        // whatever the distance.
        M(0).isDead = false;
        h->Step();
        // Calls the controller directly, so the distance under test is dx alone and no touch
        // handling takes part.
        level->TryTapMosquito(engine::Vector3(c.dx, 2.0f, 0.0f));
        EXPECT_EQ(level->handBusy, c.slaps);
        if (c.slaps) {
            WaitHandBack();
            EXPECT_TRUE(M(0).isDead);
            EXPECT_EQ(M(0).renderer->sprite, M(0).deadSprite);
            EXPECT_EQ(At(0), M(0).hitOnFacePosition) << "it lies on its spot of the face";
            // Goes with the isDead reset at the top of the loop: slaps on the same revived
            // mosquito must not add up towards the end of the level.
            level->deadCount = 0;
        }
        EXPECT_EQ(Dead(), c.slaps ? 1 : 0) << "only the one tapped";
    }
    // The last row missed, so the mosquito is alive until this line. The tap then lands exactly on
    // it, which leaves the flag as the only reason to refuse.
    M(0).isDead = true;
    level->TryTapMosquito(At(0));
    EXPECT_FALSE(level->handBusy) << "a dead mosquito takes no tap";
}

TEST_F(MosquitoSlapTest, PlayerTapsNearAndFarAndOnATieTheLaterOneIsSlapped) {
    // Mosquitoes 1 and 2 sit 0.5 to either side of the later tap at x = 0. Both are within 0.7 and
    // equally near, so only their order in the list can decide.
    Pin(1, engine::Vector3(-0.5f, 2.0f, 0.0f));
    Pin(2, engine::Vector3(0.5f, 2.0f, 0.0f));
    Pin(0, engine::Vector3(-3.0f, -4.0f, 0.0f));
    Pin(3, engine::Vector3(3.0f, -4.0f, 0.0f));
    h->Step();
    ASSERT_TRUE(h->tap(engine::Vector3(-3.0f, -2.8f, 0.0f))) << "1.2 above mosquito 1";
    h->Step();
    EXPECT_FALSE(level->handBusy);
    ASSERT_TRUE(h->tap(engine::Vector3(0.0f, 2.0f, 0.0f))) << "halfway between 2 and 3";
    WaitHandBack();
    EXPECT_TRUE(M(2).isDead);
    EXPECT_FALSE(M(1).isDead);
    EXPECT_EQ(Dead(), 1);
}

TEST_F(MosquitoSlapTest, TapsWhileTheHandIsOutAreIgnoredAndTheFaceTurnsSadAtTheSecond) {
    ASSERT_TRUE(h->tap(Fly(0)));
    ASSERT_TRUE(level->handBusy);
    h->Step(3);
    ASSERT_TRUE(h->tap(Fly(1))) << "during the swing";
    // The mosquito dies while the hand is still out, so stopping at this moment puts the next tap
    // between the hit and the return.
    ASSERT_TRUE(h->AdvanceUntil([this] { return M(0).isDead; }, 1.0f));
    ASSERT_TRUE(h->tap(Fly(1))) << "during the hold";
    WaitHandBack();
    EXPECT_EQ(Dead(), 1);
    EXPECT_EQ(level->characterRenderer->sprite, level->happySprite) << "one slap: still smiling";
    EXPECT_TRUE(level->slapMarkRenderers[0]->gameObject()->activeSelf());
    EXPECT_FALSE(level->slapMarkRenderers[1]->gameObject()->activeSelf());
    // A slap may play either clip, so the sum counts slaps. One in total shows that the two
    // ignored taps made no hit sound either.
    EXPECT_EQ(h->soundsPlayed("MosquitoSlapHit1") + h->soundsPlayed("MosquitoSlapHit2"), 1);
    // The same target is accepted now that the hand is back, so it was the hand that blocked the
    // earlier taps and not the aim.
    ASSERT_TRUE(h->tap(Fly(1)));
    WaitHandBack();
    EXPECT_EQ(Dead(), 2);
    EXPECT_EQ(level->characterRenderer->sprite, level->sadSprite);
    EXPECT_NEAR(level->slapMarkRenderers[1]->color.a, 1.0f, 1e-4f) << "the mark faded in";
}

TEST_F(MosquitoSlapTest, TheLastReturnCompletesOnceAfterTheDelay) {
    float lastTap = -1.0f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        WaitHandBack();
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(level->isComplete);
        // The tap takes effect within h->tap, a frame after the time read here, hence the added
        // frame.
        lastTap = Now() + h->config().frameSeconds;
        ASSERT_TRUE(h->tap(Fly(i)));
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return level->isComplete; }, 2.0f));
    // The terms add up to 0.88 s from the last tap; the completion below comes 1 s after that, at
    // 1.88 s.
    EXPECT_NEAR(Now() - lastTap, 0.18f + 0.45f + 0.25f, 0.05f) << "not before the hand is back";
    // Exact equality works because AdvanceUntil stops on the frame that sets isComplete, and the
    // UI must be hidden in that same frame.
    EXPECT_EQ(uiHiddenAt, Now());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(M(i).loopAudioSource->isPlaying()) << "the buzzing stops";
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - lastTap, 0.18f + 0.45f + 0.25f + 1.0f, 0.06f);
    // Runs on for longer than the 1 s delay, so a second completion would have time to show up.
    h->Advance(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("MosquitoSlapDone"), 1);
}

TEST_F(MosquitoSlapTest, HeldInputFreezesTheMosquitoesAndTakesNoTap) {
    bool* gates[] = {&GameBase::isInputDisabled, &GameBase::isInternetPanel};
    for (bool* gate : gates) {
        SCOPED_TRACE(gate == &GameBase::isInputDisabled ? "input disabled" : "no-network notice");
        *gate = true;
        // Lets the level see the gate before the snapshot is taken; the values below are then
        // compared exactly.
        h->Step();
        const engine::Vector3 before = At(0);
        const bool toggle = level->frameToggle;
        const float timer = level->frameTimer;
        h->Advance(0.5f);
        EXPECT_EQ(At(0), before);
        EXPECT_EQ(level->frameToggle, toggle);
        EXPECT_EQ(level->frameTimer, timer);
        // The target stands still, so the tap is on it and only the gate can keep the hand from
        // going out.
        ASSERT_TRUE(h->tap(Fly(0)));
        h->Step();
        EXPECT_FALSE(level->handBusy);
        *gate = false;
        h->Step(2);
        EXPECT_NE(At(0), before) << "they fly again";
    }
}

TEST_F(MosquitoSlapTest, EachMosquitoBuzzesOnItsOwnSourceWhichObeysTheSoundSwitch) {
    h->Step(2);
    for (int i = 0; i < 4; ++i) {
        engine::AudioSource* s = M(i).loopAudioSource.get();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->gameObject(), Fly(i));
        EXPECT_TRUE(s->isPlaying());
        EXPECT_TRUE(s->loop);
        EXPECT_GE(s->pitch, 0.92f);
        EXPECT_LE(s->pitch, 1.08f);
        EXPECT_NEAR(s->volume, 0.18f, 1e-4f);
    }
    struct SoundOff {
        // The destructor turns the sound on again however the test is left, so the setting does
        // not leak into later tests. Holding the object in a unique_ptr lets reset() do this
        // halfway through.
        SoundOff() { Velmora::Core::SettingsState::SetSoundState(false); }
        ~SoundOff() { Velmora::Core::SettingsState::SetSoundState(true); }
    };
    auto off = std::make_unique<SoundOff>();
    h->Step(2);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(M(i).loopAudioSource->isPlaying());
    off.reset();
    h->Step(2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(M(i).loopAudioSource->isPlaying());
    ASSERT_TRUE(h->tap(Fly(2)));
    WaitHandBack();
    EXPECT_FALSE(M(2).loopAudioSource->isPlaying()) << "a dead mosquito is silent";
    // A living mosquito still buzzes, so the silence of mosquito 2 comes from its death and not
    // from the switch.
    EXPECT_TRUE(M(1).loopAudioSource->isPlaying());
}

TEST_F(MosquitoSlapTest, LeavingMidSlapStopsTheHandAndCompletesNothing) {
    ASSERT_TRUE(h->tap(Fly(0)));
    h->Step(3);
    // From here on only the harness is read: level and its mosquitoes go with the destroyed object
    // and must not be touched.
    engine::Destroy(h->levelObject());
    h->Advance(3.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(h->soundsPlayed("MosquitoSlapDone"), 0);
}

TEST_F(MosquitoSlapTest, TheSolutionSlapsEveryMosquito) {
    EXPECT_TRUE(Solve("MosquitoSlap"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
