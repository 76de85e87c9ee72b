// The pant-steal level: the hand grabs the moment it touches a garment's zone, waits out the
// pick-up clip (read from its channel; 0.2 s without sound), leaves with "take-it" and comes
// home; a release that touched nothing sends it home silently; the drag stays in its box, given
// in either corner order; two zones under the hand give the earlier garment; the last garment
// completes 0.5 s after the hand is home.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/SettingsState.h"
#include "levels/drag/PantSteal/PantStealController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::PantSteal::HandState;
using Velmora::Trickset::PantSteal::PantStealController;

class PantStealTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PantSteal");
        controller = h->levelObject()->GetComponent<PantStealController>();
        ASSERT_NE(controller, nullptr);
        home = Pos("ThiefHand");
    }
    void TearDown() override {
        Velmora::Core::SettingsState::SetSoundState(true);
        GameplayLevelTest::TearDown();
    }
    /// Presses the hand and moves the finger (world) there, a frame each.
    void Reach(engine::Vector3 to) {
        ASSERT_TRUE(h->touchDown(0, "ThiefHand"));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, to));
        h->Step();
    }
    float PickClipLength() const {
        const engine::AudioSource* source =
            Velmora::Core::ServiceManager::instance()->soundManager->GetAudioSource(AudioSources::gameplaySounds2);
        return source && source->clip ? source->clip->length() : 0.0f;
    }
    bool Taken(const char* garment) const { return !Obj(garment) || !Obj(garment)->activeInHierarchy(); }
    PantStealController* controller = nullptr;
    engine::Vector3 home{0.0f};
};

// The grab comes during the drag, without a release; the finger no longer moves the hand. The
// hand leaves once the pick-up clip is over (its length read from its channel), or 0.2 s after
// the grab with the sound off, "take-it" playing as it goes.
TEST_F(PantStealTest, TheGrabWaitsOutThePickUpClip) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        ASSERT_TRUE(h->PlayLevel("PantSteal"));
        h->Advance(0.4f);
        controller = h->levelObject()->GetComponent<PantStealController>();
        Velmora::Core::SettingsState::SetSoundState(sound);
        const int takeIts = h->soundsPlayed("take-it");
        Reach(Pos("Line/Sock"));
        EXPECT_EQ(controller->state, HandState::PickingUp);
        const float grabbed = Now() - h->config().frameSeconds;
        const float clip = sound ? PickClipLength() : 0.0f;
        if (sound) EXPECT_GT(clip, 0.3f);
        const engine::Vector3 held = Pos("ThiefHand");
        ASSERT_TRUE(h->touchMove(0, engine::Vector3(3.0f, -3.0f, 0.0f)));
        h->Step();
        EXPECT_EQ(Pos("ThiefHand"), held);
        ASSERT_TRUE(h->touchUp(0));
        ASSERT_TRUE(h->AdvanceUntil([&] { return controller->state == HandState::Exiting; }, 2.0f));
        EXPECT_NEAR(Now() - grabbed, std::max(clip, 0.2f), 0.04f);
        EXPECT_EQ(h->soundsPlayed("take-it") - takeIts, sound ? 1 : 0);
        ASSERT_TRUE(h->AdvanceUntil([&] { return controller->state == HandState::Ready; }, 2.0f));
        EXPECT_TRUE(Taken("Sock"));
        EXPECT_NEAR(glm::distance(Pos("ThiefHand"), home), 0.0f, 1e-3f);
    }
}

// A release that touched nothing brings the hand home in 0.55 s with no sound but the press's;
// it can be dragged again after that.
TEST_F(PantStealTest, AReleaseThatTouchedNothingSendsTheHandHome) {
    Reach(home + engine::Vector3(2.0f, 2.0f, 0.0f));
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_EQ(controller->state, HandState::Returning);
    h->Advance(0.55f);
    EXPECT_EQ(controller->state, HandState::Ready);
    EXPECT_NEAR(glm::distance(Pos("ThiefHand"), home), 0.0f, 1e-3f);
    EXPECT_EQ(h->soundsPlayed("key-collect-sfx") + h->soundsPlayed("take-it"), 0);
    Reach(home + engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(controller->state, HandState::Dragging);
    ASSERT_TRUE(h->touchUp(0));
}

// The dragged hand stays in its box; corners given in swapped order make the same box.
TEST_F(PantStealTest, TheHandStaysInItsBox) {
    struct Case {
        engine::Vector2 min, max;
    };
    for (const Case c : {Case{{-1.0f, -7.0f}, {1.0f, -4.0f}}, Case{{1.0f, -4.0f}, {-1.0f, -7.0f}}}) {
        controller->clampMin = c.min;
        controller->clampMax = c.max;
        Reach(home + engine::Vector3(3.0f, -3.0f, 0.0f));
        EXPECT_NEAR(Pos("ThiefHand").x, 1.0f, 1e-3f);
        EXPECT_NEAR(Pos("ThiefHand").y, -7.0f, 1e-3f);
        ASSERT_TRUE(h->touchUp(0));
        h->Advance(0.6f);
    }
}

// Two zones under the hand: the earlier garment of the list is taken.
TEST_F(PantStealTest, TwoZonesGiveTheEarlierGarment) {
    Obj("Line/Shirt")->transform()->SetPosition(Pos("Line/Pants") + engine::Vector3(0.2f, 0.0f, 0.0f));
    Reach(Pos("Line/Shirt"));
    ASSERT_EQ(controller->state, HandState::PickingUp);
    EXPECT_EQ(controller->activeItem, 0);
    ASSERT_TRUE(h->touchUp(0));
}

// The last garment completes the level 0.5 s after the hand is home, once; the solution takes
// all three.
TEST_F(PantStealTest, TheLastGarmentCompletesWhenTheHandIsHome) {
    ASSERT_TRUE(Solve("PantSteal"));
    ASSERT_TRUE(h->AdvanceUntil([&] { return controller->state == HandState::Complete; }, 3.0f));
    const float home_at = Now();
    EXPECT_NEAR(glm::distance(Pos("ThiefHand"), home), 0.0f, 1e-3f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - home_at, 0.5f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(controller->stolenCount, 3);
}

}  // namespace
