// Carpet cleaning: each tool acts in its own phase only and always goes home; a stain reacts once
// per phase; a carried tool keeps to its bounds; late rinses complete the level once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/CarpetCleaning/CarpetCleaningManager.h"
#include "levels/rub/CarpetCleaning/SoapBubble.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/Manifest.h"

namespace {

using namespace Velmora::Trickset::CarpetCleaning;

// The fixture starts the level, keeps its manager, and lets the tests drive tools by strokes and
// then read phase and stain flags from that manager. A fatal assertion in SetUp makes gtest skip
// the test body, so tests may use `manager` without a null check.
class CarpetCleaningTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CarpetCleaning");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<CarpetCleaningManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->powderObjects.size(), 4u);
    }
    // Counts from 0 while the scene objects count from 1, so Stain(2) goes with Dirt/Spot3.
    SoapBubble* Stain(int i) const { return manager->powderObjects[static_cast<size_t>(i)].get(); }
    /// One stroke of a tool over the named objects (numbered 1..4 after `over`).
    bool Stroke(const char* tool, const std::string& over, std::vector<int> which = {1, 2, 3, 4}) {
        // The path starts on the tool itself so that the stroke picks it up: Tools/Detergent over
        // Dirt/Spot with {3} gives Tools/Detergent, Dirt/Spot3.
        std::vector<harness::Target> path{harness::Target(tool)};
        for (int i : which) path.emplace_back(over + std::to_string(i));
        return h->sweep(path, 12);
    }
    // Takes a pointer to a bool member, so one loop serves isPowderApplied, isRubbed and
    // isRemoved.
    int StainsWith(bool SoapBubble::*flag) const {
        int n = 0;
        for (const auto& s : manager->powderObjects) n += (s.get()->*flag) ? 1 : 0;
        return n;
    }

    CarpetCleaningManager* manager = nullptr;
};

TEST_F(CarpetCleaningTest, TheSolutionCleansEveryStainAndCompletesOnce) {
    ASSERT_TRUE(Solve("CarpetCleaning"));
    EXPECT_EQ(manager->currentProcess, CurrentProcess::Complete);
    EXPECT_EQ(StainsWith(&SoapBubble::isRemoved), 4);
    EXPECT_FALSE(Obj("Dirt")->activeSelf());
    EXPECT_GE(h->soundsPlayed("Surf"), 1);
    EXPECT_GE(h->soundsPlayed("WashingBrushRub"), 1);
    EXPECT_GE(h->soundsPlayed("Shower"), 1);
    EXPECT_EQ(completions, 1);
}

struct WrongToolCase {
    const char* name;
    const char* tool;
};

// Joins the fixture with gtest's parameter interface, so SetUp runs afresh for each tool and
// GetParam() names it.
class CarpetWrongTool : public CarpetCleaningTest, public ::testing::WithParamInterface<WrongToolCase> {};

TEST_P(CarpetWrongTool, InThePowderPhaseChangesNothingAndGoesHome) {
    // Read before the stroke, since the stroke moves the tool.
    const engine::Vector3 home = Pos(GetParam().tool);
    ASSERT_TRUE(Stroke(GetParam().tool, "Dirt/Spot"));
    EXPECT_FALSE(Obj("Tools/Shower/Spray")->activeSelf()) << "no spray before the washing phase";
    // Longer than the 2.2 s powder sequence, so a reaction started by mistake has time to show in
    // the flags below.
    h->Advance(2.5f);
    EXPECT_EQ(manager->currentProcess, CurrentProcess::ApplyPowder);
    // Counts can't be negative, so a sum of 0 means that each of the three is 0.
    EXPECT_EQ(StainsWith(&SoapBubble::isPowderApplied) + StainsWith(&SoapBubble::isRubbed) +
                  StainsWith(&SoapBubble::isRemoved),
              0);
    EXPECT_EQ(h->soundsPlayed("Shower"), 0);
    EXPECT_NEAR(Pos(GetParam().tool).x, home.x, 1e-3f);
    EXPECT_NEAR(Pos(GetParam().tool).y, home.y, 1e-3f);
    EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, CarpetWrongTool,
                         ::testing::Values(WrongToolCase{"Brush", "Tools/Brush"}, WrongToolCase{"Shower", "Tools/Shower"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarpetCleaningTest, AStainReachedAgainInItsPhaseDoesNotReactAgain) {
    // Spot 3 is the nearest: its stroke passes no other stain.
    ASSERT_TRUE(Stroke("Tools/Detergent", "Dirt/Spot", {3}));
    // This 1.0 s and the 1.4 s below put the check at least 2.4 s after the first touch. The first
    // 2.2 s sequence is over by then, so a tween still running could only come from the second
    // stroke.
    h->Advance(1.0f);
    ASSERT_TRUE(Stroke("Tools/Detergent", "Dirt/Spot", {3}));
    // The powder sequence is 2.2 s from the first touch: a second one would still run.
    h->Advance(1.4f);
    EXPECT_FALSE(engine::tweens::IsTweening(Stain(2)->transform()));
    EXPECT_EQ(StainsWith(&SoapBubble::isPowderApplied), 1);
    // One powdered stain out of four must not move the phase on.
    EXPECT_EQ(manager->currentProcess, CurrentProcess::ApplyPowder);
}

TEST_F(CarpetCleaningTest, ThePhasesFollowOneAnotherAndTheDirtGoesAfterTheBrush) {
    ASSERT_TRUE(Stroke("Tools/Detergent", "Dirt/Spot"));
    ASSERT_TRUE(h->AdvanceUntil([&] { return manager->currentProcess == CurrentProcess::Rubbing; }, 4.0f));
    // Dirt still shows here, so its absence in the washing phase is the brush's doing.
    EXPECT_TRUE(Obj("Dirt")->activeSelf());
    ASSERT_TRUE(Stroke("Tools/Brush", "Stains/Stain"));
    ASSERT_TRUE(h->AdvanceUntil([&] { return manager->currentProcess == CurrentProcess::Washing; }, 3.0f));
    EXPECT_FALSE(Obj("Dirt")->activeSelf());
    EXPECT_EQ(completions, 0);
}

// `name` becomes the test's suffix; only x and y of `expected` are compared.
struct BoundCase {
    const char* name;
    engine::Vector3 pointer;  // world
    engine::Vector3 expected;
};

class CarpetToolBounds : public CarpetCleaningTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(CarpetToolBounds, ACarriedToolStaysOnTheBorder) {
    const BoundCase& c = GetParam();
    h->SetPointer(harness::PointerDevice::Touch);
    const engine::Vector3 grip = Pos("Tools/Brush");
    ASSERT_TRUE(h->touchDown(0, harness::Target("Tools/Brush")));
    h->Step();
    // Adds the gap between the grip point and where the brush sits after pickup, so the brush
    // rather than the finger is aimed at the case's point. A brush that rose 0.5 on pickup gets a
    // finger target 0.5 lower.
    ASSERT_TRUE(h->touchMove(0, harness::Target(c.pointer + (grip - Pos("Tools/Brush")))));
    h->Step();
    // Read while the finger is still down, because a released tool goes home.
    const engine::Vector3 at = Pos("Tools/Brush");
    EXPECT_NEAR(at.x, c.expected.x, 0.05f);
    EXPECT_NEAR(at.y, c.expected.y, 0.05f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

// Each case passes one border and keeps the other coordinate inside: Left asks for x -5.9 and
// stops at -5.0 with y still 2.0. The vertical limits differ, 5.2 up and -5.5 down.
INSTANTIATE_TEST_SUITE_P(Borders, CarpetToolBounds,
                         ::testing::Values(BoundCase{"Top", {0.0f, 8.0f, 0.0f}, {0.0f, 5.2f, 0.0f}},
                                           BoundCase{"Bottom", {0.0f, -8.0f, 0.0f}, {0.0f, -5.5f, 0.0f}},
                                           BoundCase{"Left", {-5.9f, 2.0f, 0.0f}, {-5.0f, 2.0f, 0.0f}},
                                           BoundCase{"Right", {5.9f, 2.0f, 0.0f}, {5.0f, 2.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarpetCleaningTest, RinsesAfterTheLastStillCompleteTheLevelOnce) {
    ASSERT_TRUE(Solve("CarpetCleaning"));
    // A second burst ending after the phase became Complete starts the routine again.
    manager->GameComplete();
    h->Advance(2.0f);
    // Accepts more than one signal, as the routine ran again; the analytics count below is what
    // must stay at exactly one.
    EXPECT_GE(completions, 1);
    EXPECT_TRUE(h->gameManager()->IsFirstTime);
    EXPECT_EQ(h->analyticsCount("L" + std::to_string(harness::ProjectLevel("CarpetCleaning")->number) + "_Complete"), 1);
}

}  // namespace
