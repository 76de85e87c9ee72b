// The cotton-candy level: the stick only moves up and down between heights -3 and 5; a release
// 1.0 or more from the water springs it back to the top; each dip dissolves one candy and fetches
// the next, the third completes the level 1.5 s and a frame later; travel ticks the haptics; fewer
// candies than tinted-water pictures is reported at load and the dips still finish.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/ChannelState.h"
#include "levels/drag/CottonCandy/CottonCandyManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::CottonCandy::CottonCandyManager;

class CottonCandyTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CottonCandy");
        manager = h->levelObject()->GetComponent<CottonCandyManager>();
        ASSERT_NE(manager, nullptr);
    }
    /// Presses the stick, moves the finger to `to` (world) and holds it there for `seconds`.
    void HoldAt(engine::Vector3 to, float seconds = 0.1f) {
        ASSERT_TRUE(h->touchMove(0, to));
        h->Advance(seconds);
    }
    void Grab() {
        ASSERT_TRUE(h->touchDown(0, "Stick"));
        h->Step();
    }
    /// A dip: the stick pulled into the glass and let go, then the next candy waited for.
    void Dip() {
        ASSERT_TRUE(h->drag("Stick", "Glass", 0.4f));
        h->AdvanceUntil([] { return !GameBase::isInputDisabled; }, 3.0f);
    }
    float Alpha(const std::string& name) const { return Obj(name)->GetComponent<engine::SpriteRenderer>()->color.a; }
    CottonCandyManager* manager = nullptr;
};

// Sideways the stick never moves; down it stops at -3 and up at 5.
TEST_F(CottonCandyTest, TheStickOnlyMovesUpAndDownBetweenItsHeights) {
    struct Case {
        engine::Vector3 finger;
        float y;
    };
    const Case cases[] = {{{4.0f, 3.0f, 0.0f}, 3.0f}, {{-3.0f, -8.0f, 0.0f}, -3.0f}, {{2.0f, 8.5f, 0.0f}, 5.0f}};
    Grab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finger.y);
        HoldAt(c.finger);
        EXPECT_NEAR(Pos("Stick").x, 0.0f, 1e-4f);
        EXPECT_NEAR(Pos("Stick").y, c.y, 1e-3f);
    }
    ASSERT_TRUE(h->touchUp(0));
}

// At 1.0 from the water spot and beyond a release springs the stick back to 5 in 0.25 s with the
// channel stopped; nothing dissolves.
TEST_F(CottonCandyTest, AReleaseOutOfReachSpringsBack) {
    const float spot = Pos("DipSpot").y;
    for (const float distance : {1.0f, 4.0f}) {
        SCOPED_TRACE(distance);
        Grab();
        HoldAt({0.0f, spot + distance, 0.0f});
        EXPECT_FALSE(manager->isMoveBack);
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
        EXPECT_FALSE(Velmora::Trickset::Common::GameplayChannelPlaying(Velmora::Core::AudioSources::gameplaySounds));
        EXPECT_FALSE(GameBase::isInputDisabled);
        h->Advance(0.25f);
        EXPECT_NEAR(Pos("Stick").y, 5.0f, 1e-3f);
    }
    EXPECT_EQ(manager->cottonCounter, 0);
    EXPECT_EQ(h->soundsPlayed("candyDip"), 0);
    EXPECT_FLOAT_EQ(Alpha("Glass/Tint1"), 0.0f);
}

// A dip dissolves the candy into the water, and the stick comes back from the right with the
// next; the third dip hides the buttons and completes 1.5 s and a frame after its release, once.
TEST_F(CottonCandyTest, EachDipDissolvesOneCandyAndTheThirdCompletes) {
    EXPECT_FALSE(Obj("Stick/Candy2")->activeSelf());
    Dip();
    EXPECT_EQ(manager->cottonCounter, 1);
    EXPECT_FLOAT_EQ(Alpha("Stick/Candy1"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Glass/Tint1"), 1.0f);
    EXPECT_TRUE(Obj("Stick/Candy2")->activeSelf());
    EXPECT_NEAR(glm::distance(Pos("Stick"), engine::Vector3(0.0f, 5.0f, 0.0f)), 0.0f, 1e-3f);
    Dip();
    ASSERT_TRUE(h->drag("Stick", "Glass", 0.4f));
    const float released = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - released, 1.5f + 1.0f / 60.0f, 0.02f);
    EXPECT_NEAR(uiHiddenAt - released, 0.5f + 1.0f / 60.0f, 0.02f);
    EXPECT_EQ(h->soundsPlayed("candyDip"), 3);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(GameBase::isInputDisabled) << "input stays off after the last dip";
}

// One soft pulse for every 1.25 of travel, counted from the pick.
TEST_F(CottonCandyTest, TravelTicksTheHaptics) {
    Grab();
    const size_t before = h->haptics().size();
    for (const auto& [y, pulses] : {std::pair{4.0f, 0}, {3.7f, 1}, {3.0f, 1}, {2.4f, 2}}) {
        SCOPED_TRACE(y);
        HoldAt({0.0f, y, 0.0f}, 0.05f);
        EXPECT_EQ(h->haptics().size() - before, static_cast<size_t>(pulses));
    }
    ASSERT_TRUE(h->touchUp(0));
}

// Fewer candies than tinted-water pictures is one error naming the field when the level starts;
// a dip without its candy still tints the water, so the level can be finished.
TEST_F(CottonCandyTest, MissingCandiesAreReportedAtLoad) {
    ASSERT_TRUE(h->PlayLevel("CottonCandy"));
    manager = h->levelObject()->GetComponent<CottonCandyManager>();
    manager->cottonCandy.resize(1);
    h->Advance(0.4f);
    int named = 0;
    for (const std::string& e : h->errors()) named += e.find("CottonCandyManager.cottonCandy") != std::string::npos;
    EXPECT_EQ(named, 1);
    Dip();
    Dip();
    Dip();
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_EQ(manager->cottonCounter, 3);
}

// Without the gameplay controller there is no camera to convert the pointer: nothing is picked.
TEST_F(CottonCandyTest, NoControllerNoPick) {
    const engine::Ref<Velmora::Trickset::GameManager> controller = Velmora::Trickset::GameManager::instance;
    Velmora::Trickset::GameManager::instance = nullptr;
    const float y = Pos("Stick").y;
    Grab();
    HoldAt({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(manager->isDragging);
    EXPECT_FLOAT_EQ(Pos("Stick").y, y);
    ASSERT_TRUE(h->touchUp(0));
    Velmora::Trickset::GameManager::instance = controller;
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
