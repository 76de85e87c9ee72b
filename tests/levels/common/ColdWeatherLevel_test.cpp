// The activity counter: the third activity makes the cup usable; the count of activities
// completes the level once, 1 s later, with input held and the interface hidden; calls beyond it
// do nothing more; a level without a cup counts all the same.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/LevelTypes.h"
#include "levels/common/counters/ColdWeatherLevel.h"
#include "tools/harness/Harness.h"

namespace {

using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;

// Counts the static completion and hide-interface events while a level built from JSON is driven
// by direct calls to UpdateAndComplete().
class ColdWeatherLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        EventsManager::levelComplete.Add(this, [this] {
            ++completions;
            // Keeps the frame of the first completion only, so that a repeat raises the count
            // without shifting the measured delay.
            if (completedFrame < 0) completedFrame = h.frame();
        });
        EventsManager::disableUI.Add(this, [this] { ++hidden; });
    }
    // The events and the input flag are static and outlive the fixture. The handlers capture this,
    // so leaving them would call into a destroyed object, and a flag left set would reach the next
    // test.
    void TearDown() override {
        EventsManager::levelComplete.Remove(this);
        EventsManager::disableUI.Remove(this);
        GameBase::isInputDisabled = false;
    }
    // The Cup object is always in the scene with its collider off. The cup argument only decides
    // whether the level refers to it, so CupUsable() works in both cases.
    ColdWeatherLevel* Load(int activities, bool cup) {
        const std::string json = std::string(R"({"name": "Level", "components": [{"type": "ColdWeatherLevel", "activityCounter": )") +
                                 std::to_string(activities) + (cup ? R"(, "coffeCup": {"ref": "Cup"})" : "") +
                                 R"(}], "children": [{"name": "Cup", "components": [{"type": "BoxCollider2D", "enabled": false}]}]})";
        engine::GameObject* root = h.LoadJson(json, "cold.json");
        if (!root) return nullptr;
        h.Step();
        return root->GetComponent<ColdWeatherLevel>();
    }
    bool CupUsable() const { return h.Find("Cup")->GetComponent<engine::Collider2D>()->enabled(); }

    harness::Harness h;
    int completions = 0, hidden = 0, completedFrame = -1;
};

TEST_F(ColdWeatherLevelTest, TheThirdActivityFreesTheCupAndTheLastCompletesOnceASecondLater) {
    ColdWeatherLevel* level = Load(5, true);
    ASSERT_NE(level, nullptr);
    // Four of five activities: the cup is off after calls 1 and 2, on after 3 and still on after
    // 4.
    for (int i = 1; i <= 4; ++i) {
        level->UpdateAndComplete();
        EXPECT_EQ(CupUsable(), i >= 3) << i;
    }
    // Waits longer than the one-second delay, so a completion started too early would show up
    // here.
    h.Advance(2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(GameBase::isInputDisabled);
    level->UpdateAndComplete();
    const int last = h.frame();
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(hidden, 1);
    // A sixth call, made while the completion is still pending, must neither start a second one
    // nor hide the interface again.
    level->UpdateAndComplete();
    h.Advance(2.0f);
    EXPECT_EQ(completions, 1);
    // Frames times seconds per frame gives the delay, with 0.05 s allowed for rounding to whole
    // frames.
    EXPECT_NEAR((completedFrame - last) * h.config().frameSeconds, 1.0f, 0.05f);
    EXPECT_EQ(hidden, 1) << "calls beyond the count do nothing more";
}

// Here the count equals the cup's threshold of three, so a single call has to do both jobs.
TEST_F(ColdWeatherLevelTest, ThreeActivitiesBothFreeTheCupAndComplete) {
    ColdWeatherLevel* level = Load(3, true);
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < 3; ++i) level->UpdateAndComplete();
    EXPECT_TRUE(CupUsable());
    h.Advance(1.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ColdWeatherLevelTest, WithoutACupItCountsAllTheSame) {
    ColdWeatherLevel* level = Load(4, false);
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < 4; ++i) level->UpdateAndComplete();
    EXPECT_FALSE(CupUsable()) << "a cup the level does not name is left alone";
    h.Advance(1.2f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
