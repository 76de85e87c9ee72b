// The puppet-neck level: each tap closes the next joint, which clicks on its own audio source
// (silent with the sound switch off) and fits its collider to the closed picture (divided by the
// joint's scale: a joint scaled by 2 gets a collider half its drawn size); a joint listed twice
// closes once but the second turn still counts as a tap.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/tap/PuppetPop/PuppetPop.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::PuppetPop;

// Plays the level by tapping the background and then reads the joints and the recorded sounds. The
// tests never choose a joint: the manager's currentIndex decides which neckJoints entry a tap
// closes, so the order and number of Tap calls fix which joints are shut. SetUp requires four
// entries, on which the index arithmetic in the helpers and tests rests. Changes to the list or a
// joint's scale have to come before the tap they are meant to affect.
class PuppetPopTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PuppetPop");
        puppet = h->levelObject()->GetComponent<PuppetManager>();
        ASSERT_NE(puppet, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(puppet->neckJoints.size(), 4u);
    }
    void TearDown() override {
        // Both switches are static and outlive the level: a finished run leaves input disabled and
        // the silence test leaves sound off, which would leak into the next test.
        GameBase::isInputDisabled = false;
        SettingsState::SetSoundState(true);
        GameplayLevelTest::TearDown();
    }
    void Tap() {
        ASSERT_TRUE(h->tap("Background"));
        h->Step();
    }
    // Joints count from 1 here and from 0 in the list, so Joint(1) reads entry 0; n must be 1 to
    // 4.
    PuppetNeck* Joint(int n) const { return puppet->neckJoints[static_cast<size_t>(n - 1)].get(); }
    int ClicksFrom(const std::string& joint) const {
        return static_cast<int>(std::count_if(h->sounds().begin(), h->sounds().end(),
                                              [&](const auto& s) { return s.sourceName == joint; }));
    }

    PuppetManager* puppet = nullptr;
};

TEST_F(PuppetPopTest, EachJointClicksOnItsOwnSourceAndItsColliderFitsTheClosedPicture) {
    Tap();
    Tap();
    EXPECT_TRUE(Joint(1)->isClose);
    EXPECT_TRUE(Joint(2)->isClose);
    EXPECT_FALSE(Joint(3)->isClose);
    EXPECT_EQ(ClicksFrom("Joint1"), 1);
    EXPECT_EQ(ClicksFrom("Joint2"), 1);
    EXPECT_EQ(h->soundsPlayed("PuppetPopClick1"), 1);
    const engine::Vector3 closed = Joint(1)->neckRenderer->sprite->bounds().size();
    EXPECT_NEAR(Joint(1)->_boxCollider->size().x, closed.x, 1e-4f);
    EXPECT_NEAR(Joint(1)->_boxCollider->size().y, closed.y, 1e-4f);
    EXPECT_EQ(Joint(1)->neckRenderer->sprite.get(), Joint(1)->neckSprite.get());
}

TEST_F(PuppetPopTest, AJointScaledByTwoGetsAColliderOfHalfItsDrawnSize) {
    // Scaled before the tap because the collider is fitted on closing: a picture 3 units wide
    // should give a collider 1.5 wide.
    Joint(1)->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 1.0f));
    Tap();
    const engine::Vector3 closed = Joint(1)->neckRenderer->sprite->bounds().size();
    EXPECT_NEAR(Joint(1)->_boxCollider->size().x, closed.x / 2.0f, 1e-4f);
    EXPECT_NEAR(Joint(1)->_boxCollider->size().y, closed.y / 2.0f, 1e-4f);
}

TEST_F(PuppetPopTest, AJointListedTwiceClosesOnceButTheTurnStillCounts) {
    // The list is now joint 1, 1, 3, 4, so the second tap moves the index to 2 without a second
    // click.
    puppet->neckJoints[1] = puppet->neckJoints[0];
    Tap();
    Tap();
    EXPECT_EQ(puppet->currentIndex, 2);
    EXPECT_EQ(ClicksFrom("Joint1"), 1);
    Tap();
    Tap();
    EXPECT_TRUE(GameBase::isInputDisabled);
    // Looked up by path, because Joint(2) would now return the first joint.
    EXPECT_FALSE(Obj("Neck/Joint2")->GetComponent<PuppetNeck>()->isClose) << "never its turn";
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 1.5f));
}

TEST_F(PuppetPopTest, TheSoundSwitchSilencesTheJoints) {
    SettingsState::SetSoundState(false);
    Tap();
    EXPECT_TRUE(Joint(1)->isClose);
    EXPECT_EQ(ClicksFrom("Joint1"), 0);
}

}  // namespace
