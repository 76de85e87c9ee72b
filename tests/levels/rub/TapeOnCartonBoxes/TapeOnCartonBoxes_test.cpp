// Tape on carton boxes: the roller only moves down and seals at its end, the rolling sound stops
// when it rests, presses wait for the next box, the strip keeps its own x, and the last seal
// completes the level 1.5 s after its release.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/common/ChannelState.h"
#include "levels/rub/TapeOnCartonBoxes/Box.h"
#include "levels/rub/TapeOnCartonBoxes/TapeOnCartonBoxManager.h"
#include "levels/rub/TapeOnCartonBoxes/TapeRoller.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::TapeOnCartonBoxes;
using Velmora::Trickset::GameBase;

class TapeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("TapeOnCartonBoxes");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<TapeOnCartonBoxManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->spawnboxes.size(), 3u);
        roller = manager->roller.get();
        ASSERT_NE(roller, nullptr);
        h->SetPointer(harness::PointerDevice::Touch);
    }
    float RollerY() const { return roller->transform()->position().y; }
    /// Presses the roller and moves the finger to world y (x of the roller), one frame each.
    void PressAndMoveTo(float y) {
        ASSERT_TRUE(h->touchDown(0, harness::Target("Roller")));
        h->Step();
        MoveTo(y);
    }
    void MoveTo(float y) {
        const engine::Vector3 at = roller->transform()->position();
        ASSERT_TRUE(h->touchMove(0, harness::Target(engine::Vector3(at.x, y, 0.0f))));
        h->Step();
    }
    void Release() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    Box* Current() const { return roller->currentBox.get(); }

    TapeOnCartonBoxManager* manager = nullptr;
    TapeRoller* roller = nullptr;
};

TEST_F(TapeTest, TheSolutionSealsEveryBoxAndCompletesOnce) {
    ASSERT_TRUE(Solve("TapeOnCartonBoxes"));
    for (const auto& box : manager->spawnboxes) EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(completions, 1);
}

struct ReleaseCase {
    const char* name;
    float y;  // world y the finger lets go at
    bool seals;
};

class TapeRelease : public TapeTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(TapeRelease, SealsOnlyAtTheEnd) {
    PressAndMoveTo(GetParam().y);
    Release();
    EXPECT_EQ(roller->_hasCompleted, GetParam().seals);
    EXPECT_EQ(GameBase::isInputDisabled, GetParam().seals);
    h->Advance(0.6f);
    EXPECT_EQ(manager->spawnboxes[0]->gameObject()->activeSelf(), !GetParam().seals);
}

INSTANTIATE_TEST_SUITE_P(Ends, TapeRelease,
                         // A touch lands on whole pixels (0.0115 units at 1080x1920): the cases stand
                         // two pixels either side of the end at -3.3.
                         ::testing::Values(ReleaseCase{"JustAbove", -3.277f, false}, ReleaseCase{"JustPastTheEnd", -3.323f, true},
                                           ReleaseCase{"FarBelow", -6.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapeTest, TheRollerOnlyMovesDownAndStopsAtItsEnd) {
    PressAndMoveTo(0.0f);
    EXPECT_NEAR(RollerY(), 0.0f, 1e-3f);
    MoveTo(2.0f);
    EXPECT_NEAR(RollerY(), 0.0f, 1e-3f) << "moving up leaves the roller where it is";
    MoveTo(-8.0f);
    EXPECT_NEAR(RollerY(), -3.35f, 1e-3f);
    Release();
}

TEST_F(TapeTest, AReleaseAboveTheEndKeepsTheTapeAndTheNextPressGoesOn) {
    PressAndMoveTo(0.0f);
    Release();
    const float scale = Current()->maskObject->transform()->localScale().y;
    EXPECT_GT(scale, 0.5f);
    PressAndMoveTo(1.0f);
    EXPECT_NEAR(RollerY(), 0.0f, 1e-3f);
    EXPECT_NEAR(Current()->maskObject->transform()->localScale().y, scale, 1e-3f);
    Release();
}

TEST_F(TapeTest, TheRollingSoundStopsOnceTheRollerRests) {
    PressAndMoveTo(1.0f);
    MoveTo(0.5f);
    EXPECT_TRUE(Velmora::Trickset::Common::GameplayChannelPlaying(Velmora::Core::AudioSources::gameplaySounds));
    h->Advance(0.05f);  // held still
    EXPECT_TRUE(roller->_isSoundPlaying);
    h->Advance(0.1f);
    EXPECT_FALSE(roller->_isSoundPlaying);
    EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(Velmora::Core::AudioSources::gameplaySounds));
    Release();
}

TEST_F(TapeTest, PressesWaitForTheNextBoxToArrive) {
    PressAndMoveTo(-4.0f);
    Release();
    // The box slides for 0.5 s, the roller rises for 0.4 s, the next box comes for 0.5 s.
    h->Advance(1.1f);
    ASSERT_EQ(manager->_currentBoxIndex, 1);
    ASSERT_TRUE(GameBase::isInputDisabled);
    ASSERT_TRUE(h->touchDown(0, harness::Target("Roller")));
    h->Step();
    EXPECT_FALSE(roller->_isDragging);
    Release();
    ASSERT_TRUE(h->AdvanceUntil([&] { return !GameBase::isInputDisabled; }, 1.0f));
    EXPECT_EQ(Current(), manager->spawnboxes[1].get());
    EXPECT_NEAR(Current()->transform()->position().y, 0.0f, 1e-3f);
}

TEST_F(TapeTest, TheStripKeepsItsOwnXWhereverTheBoxStands) {
    engine::Transform* box = Current()->transform();
    box->SetPosition(box->position() + engine::Vector3(1.5f, 0.0f, 0.0f));
    const float localX = Current()->maskObject->transform()->localPosition().x;
    PressAndMoveTo(-1.0f);
    EXPECT_NEAR(Current()->maskObject->transform()->localPosition().x, localX, 1e-4f);
    Release();
}

TEST_F(TapeTest, WithOneBoxTheFirstSealCompletes) {
    manager->spawnboxes.resize(1);
    manager->AssignNextBox();
    PressAndMoveTo(-4.0f);
    const float released = Now() + h->config().frameSeconds;
    Release();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completedAt >= 0; }, 3.0f));
    EXPECT_NEAR(completedAt - released, 1.5f, 2.5f * h->config().frameSeconds);
    EXPECT_EQ(completions, 1);
}

}  // namespace
