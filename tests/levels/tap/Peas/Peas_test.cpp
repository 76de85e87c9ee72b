// The pea pods: a press opens a pod and shows its peas, which the opening press cannot pop; a
// short tap leaves them poppable at once; a press or a held sweep pops each pea once, off the top
// in 0.1..0.25 s after its jump; the last flight completes the level 0.8 s later; the level's own
// clips obey the sound switch and load by their trimmed names; the gates hold the input.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/Peas/PeasLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::Peas::PeaItem;
using Velmora::Trickset::Peas::PeaPod;
using Velmora::Trickset::Peas::PeasLevelController;

// Starts the level with the sound on and reaches pods and peas by index. A pea goes through
// several states the tests keep apart: hidden in a closed pod, shown but waiting for the opening
// press to end, poppable, released into its flight, and counted in releasedPeas once that flight
// is over.
class PeasTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        // Set before the level starts, since one test leaves the sound switched off and others
        // count the sounds played.
        SettingsState::SetSoundState(true);
        Play("Peas");
        level = h->levelObject()->GetComponent<PeasLevelController>();
        ASSERT_NE(level, nullptr);
    }
    PeaPod* Pod(int i) const { return level->pods[static_cast<size_t>(i)].get(); }
    PeaItem* Pea(int pod, int i) const { return Pod(pod)->peas[static_cast<size_t>(i)].get(); }
    engine::GameObject* Closed(int pod) const { return Pod(pod)->closedRenderer->gameObject(); }
    // An enabled collider is not enough: after the pod opens, a pea still refuses presses until
    // the finger that opened it has lifted.
    bool Poppable(PeaItem* pea) const { return pea->col && pea->col->enabled() && !pea->waitingForRelease(); }
    void OpenPod(int pod) {
        ASSERT_TRUE(h->tap(Closed(pod)));
        // The third pea stands for the whole pod. The extra 0.3 s afterwards lets the open picture
        // finish its fade, so a test starts from a pod at rest.
        ASSERT_TRUE(h->AdvanceUntil([&] { return Poppable(Pea(pod, 2)); }, 0.5f));
        h->Advance(0.3f);
    }
    // A pop may play either clip, so the sum counts pops.
    int Pops() const { return h->soundsPlayed("peaPopLow") + h->soundsPlayed("peaPopHigh"); }

    PeasLevelController* level = nullptr;
};

TEST_F(PeasTest, ThePodsAreFoundAndTheirPeasCountedAtStart) {
    ASSERT_EQ(level->pods.size(), 3u);
    EXPECT_EQ(level->totalPeas, 9);
    for (int p = 0; p < 3; ++p) {
        EXPECT_FALSE(Pod(p)->isOpen);
        EXPECT_TRUE(Closed(p)->activeSelf());
        EXPECT_FALSE(Pea(p, 0)->gameObject()->activeSelf()) << "peas hide in a closed pod";
    }
}

TEST_F(PeasTest, APressOpensThePodWithItsSoundAndShowsThePeas) {
    ASSERT_TRUE(h->press(Closed(1)));
    EXPECT_TRUE(Pod(1)->isOpen);
    EXPECT_EQ(h->soundsPlayed("peaPodOpen"), 1);
    EXPECT_FALSE(Closed(1)->activeSelf());
    EXPECT_TRUE(Pod(1)->openRenderer->gameObject()->activeSelf());
    // Read while the press is still down and before any further time is run, so the fade cannot
    // have ended yet.
    EXPECT_LT(Pod(1)->openRenderer->color.a, 1.0f) << "the open picture fades in";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Pea(1, i)->gameObject()->activeSelf());
    ASSERT_TRUE(h->release());
    h->Advance(0.3f);
    EXPECT_FLOAT_EQ(Pod(1)->openRenderer->color.a, 1.0f);
    EXPECT_FALSE(Pod(0)->isOpen) << "only the pressed pod";
}

TEST_F(PeasTest, TheOpeningPressPopsNothingUntilItEnds) {
    ASSERT_TRUE(h->touchDown(0, Closed(0)));
    h->Step(3);
    // The same finger slides from the pod onto the pea without lifting, which would pop the pea if
    // it did not wait for the release.
    ASSERT_TRUE(h->touchMove(0, Pea(0, 0)->gameObject()));
    h->Step(3);
    EXPECT_FALSE(Pea(0, 0)->released) << "the finger that opened the pod swept over the pea";
    EXPECT_TRUE(Pea(0, 0)->waitingForRelease());
    ASSERT_TRUE(h->touchUp(0));
    h->Step(2);
    EXPECT_TRUE(Poppable(Pea(0, 0)));
    // A fresh press on the same pea pops it, so the wait ends with the opening press and is not
    // lasting.
    ASSERT_TRUE(h->tap(Pea(0, 0)->gameObject()));
    EXPECT_TRUE(Pea(0, 0)->released);
}

TEST_F(PeasTest, AShortTapLeavesThePeasPoppable) {
    ASSERT_TRUE(h->tap(Closed(2)));
    h->Step(2);
    // With a short tap the finger is already up when these steps run. The peas must not be left
    // waiting for a release that has passed.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Poppable(Pea(2, i))) << "pea " << i;
}

TEST_F(PeasTest, ASweepPopsEachPeaOnceWithOneSoundEach) {
    OpenPod(0);
    // The path returns to the middle pea at the end: four visits, but only three pops and three
    // sounds.
    ASSERT_TRUE(h->sweep({Pea(0, 0)->gameObject(), Pea(0, 1)->gameObject(), Pea(0, 2)->gameObject(),
                          Pea(0, 1)->gameObject()},
                         3));
    EXPECT_EQ(Pops(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Pea(0, i)->released);
    // The released flag is set at the pop, while releasedPeas rises only when a flight ends, so
    // the count has to be waited for.
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->releasedPeas == 3; }, 1.0f));
    h->Advance(0.5f);
    EXPECT_EQ(level->releasedPeas, 3) << "counted once each";
    EXPECT_FALSE(Pea(0, 0)->gameObject()->activeSelf()) << "hidden once off screen";
}

TEST_F(PeasTest, APressOnAPeaOverItsPodPopsThePeaAndOpensNoPod) {
    OpenPod(1);
    ASSERT_TRUE(h->tap(Pea(1, 1)->gameObject()));
    EXPECT_TRUE(Pea(1, 1)->released);
    // The single opening sound is the one from OpenPod; the press on the pea must add none.
    EXPECT_EQ(h->soundsPlayed("peaPodOpen"), 1);
    EXPECT_EQ(Pops(), 1);
}

struct FlightCase {
    const char* name;
    float jumpBelowTop;  // world units from the jump's top to the exit height
    float seconds;       // from the pop to the end of the flight
};

class PeasFlight : public PeasTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(PeasFlight, TheFlightOffTheTopLastsBetweenItsBounds) {
    const FlightCase& c = GetParam();
    OpenPod(0);
    PeaItem* pea = Pea(0, 0);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The exit height is the top edge of the camera's view plus 2 units, so the pea is out of
    // sight when its flight ends.
    const float top = camera->transform()->position().y + camera->orthographicSize + 2.0f;
    engine::Vector3 at = pea->transform()->position();
    // The jump lifts the pea by exitCurveHeight, so starting that much lower puts the jump's top
    // exactly jumpBelowTop under the exit height.
    at.y = top - c.jumpBelowTop - pea->exitCurveHeight;
    pea->transform()->SetPosition(at);
    const float popped = Now();
    // Called directly rather than by a tap, so the time measured starts at the pop itself.
    pea->Release();
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->releasedPeas == 1; }, 1.0f));
    EXPECT_NEAR(Now() - popped, c.seconds, 0.04f);
    EXPECT_NEAR(pea->transform()->position().y, top, 0.01f);
}

// Each time is 0.1 s of jump plus the exit, which is kept within 0.1 to 0.25 s. The middle row
// gives the speed: 3 units in 0.15 s is 20 units per second. At that speed 0.5 units would take
// 0.025 s and is raised to 0.1, giving 0.2 in all; 20 units would take 1 s and is cut to 0.25,
// giving 0.35.
INSTANTIATE_TEST_SUITE_P(Cases, PeasFlight,
                         ::testing::Values(FlightCase{"NearTheTopStillTakesTheShortest", 0.5f, 0.2f},
                                           FlightCase{"MidwayAtTheExitSpeed", 3.0f, 0.25f},
                                           FlightCase{"FarBelowTakesTheLongest", 20.0f, 0.35f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeasTest, TheLastFlightCompletesTheLevelOnce) {
    for (int p = 0; p < 3; ++p) {
        OpenPod(p);
        ASSERT_TRUE(h->sweep({Pea(p, 0)->gameObject(), Pea(p, 1)->gameObject(), Pea(p, 2)->gameObject()}, 3));
        // Two finished pods make at most 6 of the 9 peas, so the level must still be open.
        if (p < 2) EXPECT_FALSE(level->isComplete);
    }
    EXPECT_FALSE(level->isComplete) << "the last peas are still flying";
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->isComplete; }, 1.0f));
    const float lastFlight = Now();
    // The start of the completion is raised as the last flight ends; the completion itself follows
    // 0.8 s later.
    EXPECT_EQ(h->raised("onLevelCompleteStarted"), 1);
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - lastFlight, 0.8f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(PeasTest, TheGatesHoldThePresses) {
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        ASSERT_TRUE(h->tap(Closed(0)));
        h->Step(2);
        // The pod stays closed in the first round, so the second gate is tried on the same
        // untouched pod.
        EXPECT_FALSE(Pod(0)->isOpen);
        *gate = false;
    }
}

TEST_F(PeasTest, WithTheSoundOffTheLevelIsSilent) {
    SettingsState::SetSoundState(false);
    OpenPod(0);
    ASSERT_TRUE(h->tap(Pea(0, 0)->gameObject()));
    // The pea still pops: the switch silences the level but does not change the play.
    EXPECT_TRUE(Pea(0, 0)->released);
    EXPECT_TRUE(h->sounds().empty());
    // With the sound off no source object is left in the scene, not even a silent one.
    EXPECT_EQ(h->Find("Peas SFX - peaPodOpen"), nullptr);
}

TEST_F(PeasTest, EachClipPlaysOnASourceOfItsOwnThatGoesAwayAfterIt) {
    ASSERT_TRUE(h->tap(Closed(0)));
    engine::GameObject* source = h->Find("Peas SFX - peaPodOpen");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->transform()->parent(), level->transform());
    // Half a second outlasts the clip, after which its source object must be gone.
    h->Advance(0.5f);
    EXPECT_EQ(h->Find("Peas SFX - peaPodOpen"), nullptr);
}

TEST_F(PeasTest, AClipNameLoadsWithoutItsEndingAndAMissingOneIsRememberedOnce) {
    // Spaces around the name and an ending in any mix of capitals are dropped before the lookup,
    // so both calls give the same clip.
    EXPECT_EQ(level->GetGameplaySfxClip(" peaPopLow.WAV "), level->GetGameplaySfxClip("peaPopLow"));
    EXPECT_NE(level->GetGameplaySfxClip("peaPopHigh.Mp3"), nullptr);
    EXPECT_EQ(level->GetGameplaySfxClip("   "), nullptr);
    const size_t before = h->errors().size();
    EXPECT_EQ(level->GetGameplaySfxClip("peaNoSuchClip"), nullptr);
    // Without its ending this is the name that has just failed, so the remembered failure answers
    // and two calls log one error.
    EXPECT_EQ(level->GetGameplaySfxClip("peaNoSuchClip.ogg"), nullptr);
    EXPECT_EQ(h->errors().size(), before + 1) << "the failed load is tried once";
}

TEST_F(PeasTest, TheSolutionPopsEveryPea) {
    ASSERT_TRUE(Solve("Peas"));
    EXPECT_EQ(completions, 1);
    // Three pods of three peas make nine pops, one for each pea.
    EXPECT_EQ(Pops(), 9);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
