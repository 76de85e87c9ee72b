// The pencil sharpener: a held press on the pencil slides it in while the sharpener and its tray
// sink; a press that hits neither does nothing; a release stops the grind at once and a new press
// starts it afresh, the pencil going on from where it stopped; haptic ticks follow the travel;
// all the way in, the sharpener drops, the short pencil flies out and pulses, and the level
// completes 1.7 s later, once; the no-network notice holds the press.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/PencilSharpening/PencilSharpenController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::PencilSharpening::PencilSharpenController;

// Opens the level with sound on and gives the tests the pencil's local x and the state of the
// grinding sound. Tests press, hold or release on scene objects, then compare travel with the
// speed fields of the controller, so they follow the level's own tuning.
class PencilSharpeningTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        // Several tests count sounds or ask whether one is playing, so the setting is forced on
        // instead of relying on its stored value.
        SettingsState::SetSoundState(true);
        Play("PencilSharpening");
        level = h->levelObject()->GetComponent<PencilSharpenController>();
        ASSERT_NE(level, nullptr);
    }
    float PencilX() const { return level->pencil->transform()->localPosition().x; }
    // Asks about the audio source, not a clip, so anything playing on that source counts as
    // grinding.
    bool Grinding() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->isAudioPlaying(AudioSources::gameplaySounds2);
    }

    PencilSharpenController* level = nullptr;
};

TEST_F(PencilSharpeningTest, APressThatHitsNeitherPencilNorSharpenerDoesNothing) {
    const float x = PencilX();
    ASSERT_TRUE(h->hold(Obj("Desk"), 1.0f));
    EXPECT_FLOAT_EQ(PencilX(), x);
    EXPECT_FALSE(level->isSharpenMoving);
    EXPECT_EQ(h->soundsPlayed("penSharp"), 0);
}

TEST_F(PencilSharpeningTest, AReleaseStopsTheGrindAndANewPressCarriesOn) {
    const float start = PencilX();
    const float sharpenerY = level->pencilSharpen->transform()->localPosition().y;
    // A press without a release keeps the finger down, so the grind can be checked both during the
    // press and right after it ends.
    ASSERT_TRUE(h->press(level->pencil.get()));
    h->Advance(1.0f);
    EXPECT_TRUE(Grinding());
    ASSERT_TRUE(h->release());
    EXPECT_FALSE(Grinding()) << "stopped at the release";
    const float halfway = PencilX();
    EXPECT_NEAR(halfway - start, level->pencilSpeed * 1.0f, 0.05f);
    // Sinking lowers y, so the later height is subtracted from the earlier one to give a positive
    // distance.
    EXPECT_NEAR(sharpenerY - level->pencilSharpen->transform()->localPosition().y, level->sharpenSpeed * 1.0f, 0.02f);
    h->Advance(0.5f);
    EXPECT_FLOAT_EQ(PencilX(), halfway) << "nothing moves while let go";
    ASSERT_TRUE(h->hold(level->pencil.get(), 0.5f));
    // The count rises from 1 to 2 because the new press plays the clip again instead of resuming
    // it.
    EXPECT_EQ(h->soundsPlayed("penSharp"), 2) << "the grind starts afresh";
    EXPECT_NEAR(PencilX() - halfway, level->pencilSpeed * 0.5f, 0.05f);
    EXPECT_EQ(completions, 0);
}

struct TickCase {
    const char* name;
    float pencilSpeed;  // world units per second
    // Speed times 1 s divided by 0.1 units: 1.1 gives 11, while 0.55 gives 5.5, entered as 5.
    int ticks;          // in a 1 s hold, the press's own pulse left out
};

class PencilSharpeningTicks : public PencilSharpeningTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(PencilSharpeningTicks, HapticTicksComeEveryTenthOfAUnitOfTravel) {
    level->pencilSpeed = GetParam().pencilSpeed;
    const size_t before = h->haptics().size();
    ASSERT_TRUE(h->hold(level->pencil.get(), 1.0f));
    // Only pulses logged since the press began count, less the one given by the press itself.
    const int pulses = static_cast<int>(h->haptics().size() - before) - 1;
    // One tick either way absorbs the half tick and frame rounding. The accepted ranges, 10 to 12
    // and 4 to 6, do not overlap, so ticks tied to time instead of travel would fail one case.
    EXPECT_NEAR(pulses, GetParam().ticks, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PencilSharpeningTicks,
                         ::testing::Values(TickCase{"AtTheLevelsSpeed", 1.1f, 11}, TickCase{"AtHalfThat", 0.55f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PencilSharpeningTest, AllTheWayInTheShortPencilComesOutAndTheLevelCompletesOnce) {
    ASSERT_TRUE(h->press(level->pencil.get()));
    // Input being disabled marks the moment the pencil is fully in; the later times are measured
    // from here.
    ASSERT_TRUE(h->AdvanceUntil([this] { return GameBase::isInputDisabled; }, 5.0f));
    const float in = Now();
    // The pencil ends at -1.2: up to 0.01 short is accepted, but past it only float rounding is.
    EXPECT_GE(PencilX(), -1.21f);
    EXPECT_LE(PencilX(), -1.2f + 1e-5f) << "no overshoot";
    EXPECT_FALSE(Grinding());
    // The finger lifts only after the end is reached, so the finishing sequence has to run on
    // without a press.
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - in, 1.7f, 0.05f);
    // The interface hides 0.6 s before the level completes.
    EXPECT_NEAR(uiHiddenAt - in, 1.1f, 0.05f);
    EXPECT_FALSE(level->pencil->activeSelf());
    EXPECT_TRUE(level->shortPencil->activeSelf());
    EXPECT_NEAR(level->shortPencil->transform()->position().x, -2.0f, 1e-2f);
    EXPECT_NEAR(level->shortPencil->transform()->position().y, 4.0f, 1e-2f);
    // Longer than the 1.7 s finish, so a second run of it would show as another completion.
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(PencilSharpeningTest, APencilAlreadyInCompletesAtTheFirstPressFrame) {
    engine::Vector3 at = level->pencil->transform()->localPosition();
    // Just 0.01 short of the end at -1.2, which already counts as in.
    at.x = -1.21f;
    level->pencil->transform()->SetLocalPosition(at);
    ASSERT_TRUE(h->press(level->pencil.get()));
    // Checked with no time advanced after the press, so the end test must run in the press's own
    // frame.
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.5f));
}

TEST_F(PencilSharpeningTest, TheNoNetworkNoticeHoldsThePress) {
    GameBase::isInternetPanel = true;
    const float x = PencilX();
    ASSERT_TRUE(h->hold(level->pencil.get(), 0.5f));
    EXPECT_FLOAT_EQ(PencilX(), x);
    EXPECT_EQ(h->soundsPlayed("penSharp"), 0);
}

TEST_F(PencilSharpeningTest, TheSolutionSharpensThePencil) {
    ASSERT_TRUE(Solve("PencilSharpening"));
    EXPECT_EQ(completions, 1);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
