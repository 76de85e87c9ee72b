// The screaming cat: holding swells the scream, and half a second at the top (0.95) completes the
// level 1 s later; a release short of that never does, though the timer runs on for the two frames
// the scream takes to fall below the top. The gates freeze the scream; a simple mouth keeps its
// size; the listener turns unhappy just past half; the scream on the level's own source follows
// the intensity in volume and pitch and obeys the sound switch; a pause of the app loses nothing.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/ScreamingCat/ScreamingCatLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::ScreamingCat::ScreamingCatLevelController;

class ScreamingCatTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        SettingsState::SetSoundState(true);
        Play("ScreamingCat");
        cat = h->levelObject()->GetComponent<ScreamingCatLevelController>();
        ASSERT_NE(cat, nullptr);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        SettingsState::SetSoundState(true);
        GameplayLevelTest::TearDown();
    }
    bool AtTop() const { return cat->intensity >= cat->completeThreshold; }

    ScreamingCatLevelController* cat = nullptr;
};

// Seconds held past the moment the scream reaches the top, then released.
struct TopCase {
    const char* name;
    float heldAtTop;
    bool completes;
};

class ScreamingCatTop : public ScreamingCatTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(ScreamingCatTop, HalfASecondAtTheTopWins) {
    const TopCase& c = GetParam();
    const float pressed = Now() + h->config().frameSeconds;
    ASSERT_TRUE(h->press(Obj("Cat")));
    ASSERT_TRUE(h->AdvanceUntil([this] { return AtTop(); }, 3.0f));
    EXPECT_NEAR(Now() - pressed, 0.95f / 0.55f, 0.03f);
    h->AdvanceUntil([this] { return cat->isComplete; }, c.heldAtTop);
    ASSERT_TRUE(h->release());
    h->Advance(1.5f);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    if (c.completes) {
        EXPECT_NEAR(completedAt - uiHiddenAt, 1.0f, 0.05f);
        EXPECT_EQ(h->soundsPlayed("catScreamDone"), 1);
    } else {
        EXPECT_FLOAT_EQ(cat->matchTimer, 0.0f) << "the top was left";
        EXPECT_FLOAT_EQ(cat->intensity, 0.0f) << "a release empties the scream";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreamingCatTop,
                         ::testing::Values(TopCase{"ReleasedAtTheTop", 0.0f, false},
                                           TopCase{"ReleasedTooEarly", 0.4f, false},
                                           TopCase{"HeldHalfASecond", 0.55f, true},
                                           TopCase{"HeldLonger", 2.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreamingCatTest, TheTimerRunsOnUntilTheScreamFallsBelowTheTop) {
    cat->completeHoldDuration = 5.0f;  // no completion in the way
    ASSERT_TRUE(h->press(Obj("Cat")));
    ASSERT_TRUE(h->AdvanceUntil([this] { return cat->intensity >= 1.0f; }, 3.0f));
    ASSERT_TRUE(h->release());  // the release frame already drains
    const float released = cat->matchTimer;
    float last = released;
    for (int i = 0; i < 10 && cat->matchTimer > 0.0f; ++i) {
        last = cat->matchTimer;
        h->Step();
    }
    EXPECT_FLOAT_EQ(cat->matchTimer, 0.0f);
    // 1 to 0.95 at 1.4 a second is about 0.036 s: the timer counts about two frames past the release.
    const float frame = h->config().frameSeconds;
    EXPECT_NEAR(last - released + frame, 2.0f * frame, 1.01f * frame);
}

TEST_F(ScreamingCatTest, TheGatesFreezeTheScream) {
    ASSERT_TRUE(h->press(Obj("Cat")));
    ASSERT_TRUE(h->AdvanceUntil([this] { return AtTop(); }, 3.0f));
    GameBase::isInputDisabled = true;
    const float intensity = cat->intensity, timer = cat->matchTimer;
    h->Advance(1.0f);
    EXPECT_FLOAT_EQ(cat->intensity, intensity);
    EXPECT_FLOAT_EQ(cat->matchTimer, timer);
    EXPECT_FALSE(cat->isComplete);
    ASSERT_TRUE(h->release());
}

TEST_F(ScreamingCatTest, ASimpleMouthKeepsItsSize) {
    auto* mouth = cat->mouthRenderer.get();
    mouth->drawMode = engine::SpriteDrawMode::Simple;
    mouth->size = engine::Vector2(0.7f, 0.7f);
    ASSERT_TRUE(h->hold(Obj("Cat"), 1.0f));
    EXPECT_EQ(mouth->size, engine::Vector2(0.7f, 0.7f));
    mouth->drawMode = engine::SpriteDrawMode::Sliced;
    ASSERT_TRUE(h->hold(Obj("Cat"), 0.2f));
    EXPECT_GT(mouth->size.y, cat->mouthClosedSize.y);
}

struct FaceCase {
    const char* name;
    float intensity;
    bool sad;
};

class ScreamingCatListener : public ScreamingCatTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(ScreamingCatListener, TurnsUnhappyJustPastHalf) {
    const FaceCase& c = GetParam();
    cat->fillSpeed = cat->drainSpeed = 0.0f;  // the scream stays where it is put
    cat->intensity = c.intensity;
    h->Step();
    const auto* listener = cat->listenerRenderer.get();
    EXPECT_EQ(listener->sprite.get(), (c.sad ? cat->listenerSad : cat->listenerHappy).get());
    EXPECT_NEAR(engine::math::DeltaAngle(cat->listenerStartEuler.z, listener->transform()->localEulerAngles().z),
                c.intensity * cat->listenerTurnAmount, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreamingCatListener,
                         ::testing::Values(FaceCase{"Quiet", 0.0f, false}, FaceCase{"ExactlyHalf", 0.5f, false},
                                           FaceCase{"JustPastHalf", 0.51f, true}, FaceCase{"Top", 1.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreamingCatTest, TheScreamFollowsTheIntensityAndObeysTheSoundSwitch) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        SettingsState::SetSoundState(on);
        ASSERT_TRUE(h->press(Obj("Cat")));
        h->Advance(1.0f);
        const engine::AudioSource* scream = cat->screamAudio.get();
        EXPECT_EQ(scream->isPlaying(), on);
        if (on) {
            EXPECT_TRUE(scream->loop);
            EXPECT_NEAR(scream->volume, cat->intensity * cat->maxVolume, 1e-5f);
            EXPECT_NEAR(scream->pitch, cat->minPitch + (cat->maxPitch - cat->minPitch) * cat->intensity, 1e-5f);
        }
        ASSERT_TRUE(h->release());
        h->Advance(1.0f);
        if (on) EXPECT_FLOAT_EQ(scream->volume, 0.0f) << "silent, but it plays on";
    }
}

TEST_F(ScreamingCatTest, APauseOfTheAppMidHoldLosesNothing) {
    ASSERT_TRUE(h->press(Obj("Cat")));
    h->Advance(1.0f);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    ASSERT_TRUE(h->AdvanceUntil([this] { return cat->isComplete; }, 2.0f));
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 1.5f));
}

TEST_F(ScreamingCatTest, TheSolutionHoldsTheTop) {
    ASSERT_TRUE(Solve("ScreamingCat"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
