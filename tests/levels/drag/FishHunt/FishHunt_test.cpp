// The fish-hunt level: only the dragged hook catches, one fish at a time; a right fish fills a
// sixth of the bar, a wrong one is reeled out for nothing; the sixth right fish completes it.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/drag/FishHunt/FishHuntManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::FishHunt::FishHuntManager;

// A clear spot right under the hook, where a fish is put for a catch that crosses no other.
const engine::Vector3 kClearSpot{0.0f, 3.4f, 0.0f};

class FishHuntTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FishHunt");
        manager = h->levelObject()->GetComponent<FishHuntManager>();
        ASSERT_NE(manager, nullptr);
        home = Obj("Hook")->transform()->localPosition();
    }
    float Fill() const { return manager->progressImage->fillAmount; }
    float HookDistanceHome() const { return glm::distance(Obj("Hook")->transform()->localPosition(), home); }
    FishHuntManager* manager = nullptr;
    engine::Vector3 home{0.0f};
};

// A press anywhere but the hook picks nothing, a fish included.
TEST_F(FishHuntTest, OnlyTheHookIsPicked) {
    struct Case { const char* name; harness::Target at; };
    const Case cases[] = {{"a right fish", "fish 1"}, {"a wrong fish", "fish 8"},
                          {"open water", engine::Vector3(4.0f, -5.0f, 0.0f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(h->press(c.at));
        EXPECT_FALSE(manager->isDragging);
        EXPECT_FALSE(manager->selectedGameObject);
        ASSERT_TRUE(h->release());
    }
}

// A release without a catch sends the hook home in 0.25 s; a fish it meets on its way home on
// its own is not caught.
TEST_F(FishHuntTest, OnlyADraggedHookCatches) {
    const engine::Vector3 sky{-4.4f, 8.0f, 0.0f};
    ASSERT_TRUE(h->drag("Hook", sky, 0.3f));
    Obj("fish 7")->transform()->SetPosition((sky + Obj("Hook")->transform()->position()) * 0.5f);
    h->Advance(0.3f);
    EXPECT_NEAR(HookDistanceHome(), 0.0f, 1e-3f);
    EXPECT_NE(Obj("fish 7")->transform()->parent(), Obj("Hook")->transform());
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_EQ(h->soundsPlayed("fishSelect"), 0);
}

// One catch of each kind: the fish hangs turned (fish 3 the other way), is removed, the bar and
// the count grow for a right one only, and input is back 1.75 s and a frame after the contact.
TEST_F(FishHuntTest, ACatchReelsTheFishOutAndCountsOnlyRightOnes) {
    struct Case { const char* fish; float turn; int counted; };
    const Case cases[] = {{"fish 8", 90.0f, 0}, {"fish 3", -90.0f, 1}, {"fish 5", 90.0f, 1}};
    int counter = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fish);
        const float fillBefore = Fill();
        Obj(c.fish)->transform()->SetPosition(kClearSpot);
        ASSERT_TRUE(h->touchDown(0, "Hook"));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, c.fish));
        ASSERT_TRUE(h->AdvanceUntil([] { return GameBase::isInputDisabled; }, 1.0f));
        const float contact = Now();
        ASSERT_TRUE(h->touchUp(0));
        engine::GameObject* fish = Obj(c.fish);
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->transform()->parent(), Obj("Hook")->transform());
        h->Advance(0.6f);
        EXPECT_NEAR(std::remainder(fish->transform()->localEulerAngles().z - c.turn, 360.0f), 0.0f, 0.5f);
        ASSERT_TRUE(h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 3.0f));
        EXPECT_NEAR(Now() - contact, 1.75f, 0.05f);
        EXPECT_EQ(Obj(c.fish), nullptr) << "removed";
        counter += c.counted;
        EXPECT_EQ(manager->counter, counter);
        EXPECT_NEAR(Fill() - fillBefore, 0.166f * c.counted, 1e-3f);
        EXPECT_NEAR(HookDistanceHome(), 0.0f, 1e-3f);
    }
    EXPECT_EQ(h->soundsPlayed("fishSelect"), 3);
    EXPECT_EQ(h->haptics().size(), 3u);
    EXPECT_EQ(completions, 0);
}

// The six right fish complete the level once, half a second after the last is reeled out, with
// the bar exactly full.
TEST_F(FishHuntTest, TheSixthRightFishCompletes) {
    ASSERT_TRUE(Solve("FishHunt"));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_EQ(manager->counter, FishHuntManager::kRightFish);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_NE(Obj("fish 7"), nullptr) << "the wrong fish are still swimming";
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
