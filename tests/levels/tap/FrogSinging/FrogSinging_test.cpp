// The singing frogs: the tune's steps shown with the next one highlighted; a right frog sings its
// clip with its singing look and the highlight moves on only when the look reverts; taps while a
// frog sings are ignored; a wrong frog restarts the tune silently; with no clip on the channel (the
// sound off) the song lasts a short fixed time; the 20th song completes the level 0.7 s later; the
// no-network notice holds the taps; a lent canvas camera is given back when the level goes.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/FrogSinging/FrogSingingManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::FrogSinging::Frog;
using Velmora::Trickset::FrogSinging::FrogSingingManager;

// Each test drives the running level through the harness and reads the manager's public fields, so
// the checks below depend on both the input gate and the level's own step index.
class FrogSingingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        // The clip counts and the 0.4 s case need the sound on; the muted case switches it off in
        // its own body, after this has run.
        SettingsState::SetSoundState(true);
        Play("FrogSinging");
        level = h->levelObject()->GetComponent<FrogSingingManager>();
        ASSERT_NE(level, nullptr);
    }
    // 101 is the green frog and 777 the yellow one; every other number falls through to pink, as
    // 925 does, so a new number in the tune would be tapped on the pink frog without any error.
    engine::GameObject* FrogFor(int number) const {
        return number == 101 ? Obj("GreenFrog") : number == 777 ? Obj("YellowFrog") : Obj("PinkFrog");
    }
    Frog* FrogOf(const char* name) const { return Obj(name)->GetComponent<Frog>(); }
    // Compares sprite pointers, not pictures: the frog sings while its renderer holds the very
    // sprite at index 1.
    bool Singing(const char* name) const {
        const Frog* frog = FrogOf(name);
        return frog->frogRenderer->sprite.get() == frog->frogSprites[1].get();
    }
    bool Highlighted(int i) const { return level->numberTexts[static_cast<size_t>(i)]->color == level->enableColor; }
    int Songs() const { return h->soundsPlayed("Green") + h->soundsPlayed("Yellow") + h->soundsPlayed("Pink"); }
    // Taps the frog for the current step, waiting up to 2 s for input to open first. It returns
    // once the tap is made, with that frog still singing, so back-to-back calls work only because
    // the next one waits.
    void SingStep() {
        const int number = level->numberSequence[static_cast<size_t>(level->currentIndex)];
        ASSERT_TRUE(h->tapWhen(FrogFor(number), [] { return !GameBase::isInputDisabled; }, 2.0f));
    }

    FrogSingingManager* level = nullptr;
};

TEST_F(FrogSingingTest, TheBoardShowsTheTuneWithTheFirstStepHighlighted) {
    ASSERT_EQ(level->numberTexts.size(), 20u);
    EXPECT_EQ(level->numberTexts[0]->text, "101");
    EXPECT_EQ(level->numberTexts[7]->text, "925");
    EXPECT_EQ(level->numberTexts[19]->text, "777");
    EXPECT_TRUE(Highlighted(0));
    for (int i = 1; i < 20; ++i) EXPECT_FALSE(Highlighted(i)) << i;
}

TEST_F(FrogSingingTest, ARightFrogSingsAndTheHighlightMovesWhenItsSongEnds) {
    ASSERT_TRUE(h->tap(Obj("GreenFrog")));
    // The index moves at the tap and the highlight only after the song, so during a song they
    // differ by one.
    EXPECT_EQ(level->currentIndex, 1);
    EXPECT_TRUE(Singing("GreenFrog"));
    EXPECT_EQ(h->soundsPlayed("Green"), 1);
    EXPECT_TRUE(Highlighted(0)) << "not at the tap";
    // An accepted tap would move the index to 2 if pink were the next step or to 0 if it were not,
    // so an index still at 1 rules out both.
    ASSERT_TRUE(h->tap(Obj("PinkFrog")));
    EXPECT_EQ(h->soundsPlayed("Pink"), 0) << "a tap while a frog sings is ignored";
    EXPECT_EQ(level->currentIndex, 1);
    ASSERT_TRUE(h->AdvanceUntil([this] { return !Singing("GreenFrog"); }, 2.0f));
    // The highlight is read one frame after the look reverts.
    h->Step();
    EXPECT_TRUE(Highlighted(1));
    EXPECT_FALSE(Highlighted(0));
    EXPECT_FALSE(GameBase::isInputDisabled);
}

TEST_F(FrogSingingTest, AWrongFrogRestartsTheTuneSilently) {
    SingStep();
    SingStep();
    // The second frog is still singing when SingStep returns; without this wait the wrong tap
    // would be ignored and nothing would restart.
    ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 2.0f));
    ASSERT_EQ(level->currentIndex, 2);
    ASSERT_TRUE(h->tap(Obj("PinkFrog")));  // the third step is 777
    EXPECT_EQ(level->currentIndex, 0);
    EXPECT_FALSE(Singing("PinkFrog"));
    EXPECT_EQ(h->soundsPlayed("Pink"), 0);
    EXPECT_TRUE(Highlighted(0));
    EXPECT_FALSE(Highlighted(2));
    EXPECT_FALSE(GameBase::isInputDisabled) << "the next tap is taken at once";
}

struct SongCase {
    const char* name;
    bool soundOn;
    float seconds;  // of the singing look
};

class FrogSingingSongs : public FrogSingingTest, public ::testing::WithParamInterface<SongCase> {};

TEST_P(FrogSingingSongs, TheSingingLookLastsTheClipOrAShortFixedTime) {
    const SongCase& c = GetParam();
    // The level has already started with the sound on, so a case takes effect only because the
    // setting counts at the time of the song.
    SettingsState::SetSoundState(c.soundOn);
    ASSERT_TRUE(h->tap(Obj("GreenFrog")));
    const float tapped = Now();
    ASSERT_TRUE(Singing("GreenFrog"));
    ASSERT_TRUE(h->AdvanceUntil([this] { return !Singing("GreenFrog"); }, 2.0f));
    // The tolerance is half the 0.1 s between the two cases, so a muted song lasting 0.4 s would
    // still fail the 0.5 s case.
    EXPECT_NEAR(Now() - tapped, c.seconds, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrogSingingSongs,
                         ::testing::Values(SongCase{"TheClipsLength", true, 0.4f},
                                           SongCase{"NoClipWithTheSoundOff", false, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrogSingingTest, TheTwentiethSongCompletesTheLevelOnce) {
    for (int step = 0; step < 20; ++step) {
        EXPECT_EQ(completions, 0);
        SingStep();
    }
    // Read straight after the last tap, because a clip is counted when it starts.
    EXPECT_EQ(Songs(), 20) << "the last frog sings in full";
    // The index returning to 0 marks the end of the last song, and the completion delay is timed
    // from there, not from the tap.
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->currentIndex == 0; }, 2.0f));
    const float sung = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - sung, 0.7f, 0.05f);
    // A further second gives a second completion time to show up.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FrogSingingTest, TheNoNetworkNoticeHoldsTheTaps) {
    GameBase::isInternetPanel = true;
    // The tap itself succeeds even though the level takes nothing from it, so only the index and
    // the clip count show that it was held.
    ASSERT_TRUE(h->tap(Obj("GreenFrog")));
    EXPECT_EQ(level->currentIndex, 0);
    EXPECT_EQ(Songs(), 0);
}

TEST_F(FrogSingingTest, ALentCanvasCameraIsGivenBackWhenTheLevelGoes) {
    ASSERT_NE(level->uICanvas, nullptr);
    engine::Canvas* canvas = level->uICanvas.get();
    engine::Camera* before = canvas->worldCamera.get();
    // A second manager is loaded beside the one being played, with its own disabled camera to
    // lend. The canvas belongs to neither check's outcome: it is compared by pointer before,
    // during and after, so the test also holds if it had no camera at first.
    engine::GameObject* own = h->LoadJson(R"({
      "name": "OwnCameraLevel",
      "components": [{"type": "Velmora.Trickset.FrogSinging.FrogSingingManager", "wormCamera": {"ref": "Cam"}}],
      "children": [{"name": "Cam", "components": [{"type": "Camera", "enabled": false}]}]
    })");
    ASSERT_NE(own, nullptr);
    h->Step();
    EXPECT_EQ(canvas->worldCamera.get(), h->Find("Cam")->GetComponent<engine::Camera>());
    engine::Destroy(own);
    h->Step(2);
    EXPECT_EQ(canvas->worldCamera.get(), before);
}

TEST_F(FrogSingingTest, TheSolutionSingsTheWholeTune) {
    ASSERT_TRUE(Solve("FrogSinging"));
    EXPECT_EQ(completions, 1);
    // A wrong tap makes no sound but sends the tune back to its start, so exactly 20 clips also
    // shows that no step was sung twice: a slip at the third step would give 2 + 20 = 22.
    EXPECT_EQ(Songs(), 20);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
