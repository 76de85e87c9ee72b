// The balloon-popping level: each balloon the dragged pin touches pops at once, once; any release
// sends the pin back in 0.2 s; the third pop completes the level 1 s later. Its clip names are
// reachable from the namespace for another level.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/events/GameBase.h"
#include "levels/drag/BalloonPopping/BalloonDragManager.h"
#include "levels/drag/BalloonPopping/SoundFx.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::BalloonPopping;

class BalloonPoppingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BalloonPopping");
        manager = h->levelObject()->GetComponent<BalloonDragManager>();
        ASSERT_NE(manager, nullptr);
        home = Obj("Pin")->transform()->localPosition();
    }
    float DistanceHome() const { return glm::distance(Obj("Pin")->transform()->localPosition(), home); }
    BalloonDragManager* manager = nullptr;
    engine::Vector3 home{0.0f};
};

TEST_F(BalloonPoppingTest, TheClipNamesAreReadByName) {
    EXPECT_EQ(SoundFxName(SoundFx::balloonPop), "balloonPop");
    EXPECT_EQ(SoundFxName(SoundFx::pick), "pick");
    EXPECT_EQ(SoundFxName(SoundFx::None), "");
}

// Every release sends the pin back in 0.2 s, over a popped balloon or over nothing; every press
// plays the pick clip; a popped balloon stays popped and counts once.
TEST_F(BalloonPoppingTest, EveryReleaseSendsThePinBack) {
    struct Case { const char* name; harness::Target to; int popped; };
    const Case cases[] = {{"over nothing", engine::Vector3(-4.0f, -2.0f, 0.0f), 0},
                          {"over a balloon", "Balloons/Balloon1", 1},
                          {"where the popped one was", engine::Vector3(-3.0f, 3.3f, 0.0f), 1}};
    int presses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(h->drag("Pin", c.to, 0.3f));
        ++presses;
        EXPECT_EQ(h->soundsPlayed("pick"), presses);
        h->Advance(0.1f);
        EXPECT_GT(DistanceHome(), 0.05f) << "still on its way";
        h->Advance(0.15f);
        EXPECT_NEAR(DistanceHome(), 0.0f, 1e-3f);
        EXPECT_EQ(manager->counter, c.popped);
    }
    EXPECT_FALSE(Obj("Balloons/Balloon1")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("balloonPop"), 1);
    EXPECT_FALSE(GameBase::isInputDisabled);
}

// One stroke over all three: each pops as it is touched (pulse, clip, its effect gone 0.3 s
// later), the third stops input with the pin left where it is and completes 1 s later, once.
TEST_F(BalloonPoppingTest, OneStrokePopsAllThreeAndCompletes) {
    ASSERT_TRUE(h->touchDown(0, "Pin"));
    h->Step();
    for (const char* balloon : {"Balloons/Balloon1", "Balloons/Balloon2", "Balloons/Balloon3"}) {
        ASSERT_TRUE(h->touchMove(0, balloon));
        h->Step(3);
    }
    EXPECT_EQ(manager->counter, 3);
    EXPECT_TRUE(GameBase::isInputDisabled);
    const float thirdPop = Now();
    EXPECT_EQ(h->soundsPlayed("balloonPop"), 3);
    EXPECT_EQ(h->haptics().size(), 3u);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_GT(DistanceHome(), 1.0f) << "the pin stays where input stopped";
    h->Advance(0.35f);
    for (const char* pop : {"Balloons/Pop1", "Balloons/Pop2", "Balloons/Pop3"}) EXPECT_EQ(Obj(pop), nullptr) << pop;
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - thirdPop, 1.0f, 0.1f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
