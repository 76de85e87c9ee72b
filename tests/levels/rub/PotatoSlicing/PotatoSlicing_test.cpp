// Potato slicing: only quick downward strokes inside the zone cut, one fry per 0.1 s at most; the
// potato moves in y only, within 0..4; missing references are logged and cut nothing; the level's
// 120 frames per second end with it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "levels/rub/PotatoSlicing/PotatoDrag.h"
#include "levels/rub/PotatoSlicing/SlicingManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::PotatoSlicing;

class PotatoTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PotatoSlicing");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<SlicingManager>();
        ASSERT_NE(manager, nullptr);
        potato = manager->potatoObject->gameObject();
        h->SetPointer(harness::PointerDevice::Touch);
    }
    /// Presses the potato, then moves the finger `perFrame` world units in y each frame, `frames` times.
    void Stroke(float perFrame, int frames, float startY) {
        potato->transform()->SetPosition(engine::Vector3(0.0f, startY, 0.0f));
        // Moved along with the potato, so that placing it at the start height is not taken for a
        // stroke by the manager.
        manager->lastY = startY;
        // A failed ASSERT here leaves only this helper, not the test that called it, so the
        // caller's own checks still run.
        ASSERT_TRUE(h->touchDown(0, harness::Target(potato)));
        h->Step();
        engine::Vector3 finger = potato->transform()->position();
        for (int i = 0; i < frames; ++i) {
            // The finger keeps its own running height and does not follow the potato, so a potato
            // stopped at a bound does not shorten the stroke.
            finger.y += perFrame;
            ASSERT_TRUE(h->touchMove(0, harness::Target(finger)));
            h->Step();
        }
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }

    /// The gameplay scene's own rate, which the level's cap replaces while it plays.
    static constexpr int kGameplayRate = 90;
    SlicingManager* manager = nullptr;
    engine::GameObject* potato = nullptr;
};

TEST_F(PotatoTest, TheSolutionFillsTheBowlAndTheFrameRateComesBack) {
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    ASSERT_TRUE(Solve("PotatoSlicing"));
    // The index has moved past the last fry of the bowl, which means that the bowl is full.
    EXPECT_EQ(manager->currentBowlIndex, static_cast<int>(manager->sliceInBowl.size()));
    for (const auto& fry : manager->sliceInBowl) EXPECT_TRUE(fry->activeSelf());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), kGameplayRate);
}

// The level is destroyed before it is completed, so the rate must come back through the teardown
// and not through the ending that the test above covers.
TEST_F(PotatoTest, LeavingTheLevelGivesTheFrameRateBack) {
    ASSERT_EQ(engine::Application::targetFrameRate(), 120);
    engine::Destroy(h->levelObject());
    h->Step();
    h->Step();
    EXPECT_EQ(engine::Application::targetFrameRate(), kGameplayRate);
}

// The cuts are given as a range because the exact count depends on where the 0.1 s intervals fall
// within the stroke.
struct StrokeCase {
    const char* name;
    float perFrame;  // world units, + up
    int frames;
    float startY;
    int mostCuts, leastCuts;
};

// Each case plays the level afresh, so the bowl index holds the cuts of that one stroke.
class PotatoStroke : public PotatoTest, public ::testing::WithParamInterface<StrokeCase> {};

// The quick stroke through the zone runs from 2.6 to 0.2 in 24 frames, inside the zone all the
// way: 24 / 6 gives 4 cuts at most, and 3 are enough. The one above the zone ends at 3.2, still
// over 2.7, so speed alone does not cut. The slow one stays in the zone from 2.5 to 0.5 but moves
// only 0.04 a frame.
TEST_P(PotatoStroke, CutsOnlyQuickDownwardStrokesInTheZone) {
    const StrokeCase& c = GetParam();
    Stroke(c.perFrame, c.frames, c.startY);
    EXPECT_LE(manager->currentBowlIndex, c.mostCuts);
    EXPECT_GE(manager->currentBowlIndex, c.leastCuts);
}

// The zone spans y -0.2..2.7; at 60 frames a second 0.1 s is 6 frames.
INSTANTIATE_TEST_SUITE_P(Strokes, PotatoStroke,
                         ::testing::Values(StrokeCase{"SlowDown", -0.04f, 50, 2.5f, 0, 0},
                                           StrokeCase{"QuickUp", 0.3f, 8, 0.1f, 0, 0},
                                           StrokeCase{"QuickDownAboveTheZone", -0.1f, 8, 4.0f, 0, 0},
                                           StrokeCase{"QuickDownThroughTheZone", -0.1f, 24, 2.6f, 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PotatoTest, ThePotatoMovesInYOnlyWithinItsBounds) {
    const float x = potato->transform()->position().x;
    ASSERT_TRUE(h->touchDown(0, harness::Target(potato)));
    h->Step();
    // One move goes past the upper bound and sideways together, so the height limit and the fixed
    // x are checked at once; the second move does the same for the lower bound and the other side.
    ASSERT_TRUE(h->touchMove(0, harness::Target(engine::Vector3(x + 2.0f, 7.0f, 0.0f))));
    h->Step();
    EXPECT_NEAR(potato->transform()->position().y, 4.0f, 1e-3f);
    EXPECT_NEAR(potato->transform()->position().x, x, 1e-3f);
    ASSERT_TRUE(h->touchMove(0, harness::Target(engine::Vector3(x - 2.0f, -6.0f, 0.0f))));
    h->Step();
    EXPECT_NEAR(potato->transform()->position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(potato->transform()->position().x, x, 1e-3f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(PotatoTest, MissingReferencesAreLoggedInOrderAndTheManagerStops) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<SlicingManager>();
    // With the potato given, exactly three references are left empty, which makes the three errors
    // counted below.
    bare->potatoObject = manager->potatoObject;
    // The error list keeps what was logged earlier, so the new entries are found from this index
    // on.
    const size_t before = h->errors().size();
    h->Step();
    const std::vector<std::string> errors = h->errors();
    // Must stop the test on a mismatch, since the lines below index up to before + 2 and would
    // read past the end of a shorter list.
    ASSERT_EQ(errors.size(), before + 3);
    EXPECT_NE(errors[before].find("Fry prefab is not assigned!"), std::string::npos);
    EXPECT_NE(errors[before + 1].find("Spawn point is not assigned!"), std::string::npos);
    EXPECT_NE(errors[before + 2].find("Slicing zone collider is not assigned!"), std::string::npos);
    EXPECT_FALSE(bare->isActiveAndEnabled());
}

}  // namespace
