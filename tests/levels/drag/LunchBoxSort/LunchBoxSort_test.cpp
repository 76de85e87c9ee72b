// LunchBoxSort: food dragged onto its outlines; the completion event is raised at once when the
// count of landings equals the list's.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "levels/LevelTypes.h"
#include "levels/drag/LunchBoxSort/LunchBoxDragManager.h"
#include "tools/harness/GameplayHarness.h"

namespace {

using engine::Vector3;
using Velmora::Trickset::EventsManager;

// Plays the level through the gameplay harness and judges drags by what they leave behind:
// positions, angles, sorting, clip counts and the frames of completion. SetUp loads the level and
// starts listening to the static completion event; each test then drags pieces, advances time and
// reads objects back by name. Place runs on past a landing, while tests that time a landing or
// miss on purpose drag directly.
class LunchBoxSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        ASSERT_TRUE(h.PlayLevel("LunchBoxSort"));
        h.Advance(0.5f);  // the scene's opening overlay takes the pointer for its first frames
        // Frame numbers are stored rather than a flag, so a test can count the completions and
        // also measure how long after a release they came.
        EventsManager::levelComplete.Add(this, [this] { completions.push_back(h.frame()); });
    }
    // The event is static and outlives the fixture; left subscribed, the lambda would keep a
    // dangling this for the next level's completion.
    void TearDown() override { EventsManager::levelComplete.Remove(this); }

    engine::Transform* T(const std::string& name) { return h.Find(name)->transform(); }
    engine::SpriteRenderer* Renderer(const std::string& name) {
        return h.Find(name)->GetComponent<engine::SpriteRenderer>();
    }
    // The result says only that the drag was carried out, as a miss returns true too. The 0.55 s
    // covers the half-second landing, so callers see its end state.
    bool Place(const std::string& piece) {
        const bool ok = h.drag(piece, piece + "Outline", 0.3f);
        h.Advance(0.55f);
        return ok;
    }

    harness::GameplayHarness h;
    std::vector<int> completions;
};

TEST_F(LunchBoxSortTest, TheLastLandingRaisesTheCompletionAtOnce) {
    for (const char* p : {"Donut", "Apple", "Sandwich"}) ASSERT_TRUE(Place(p));
    EXPECT_TRUE(completions.empty());
    ASSERT_TRUE(h.drag("Spoon", "SpoonOutline", 0.3f));
    const int released = h.frame();
    // The two advances bracket the landing: nothing at 0.45 s after the release, one completion by
    // 0.55 s.
    h.Advance(0.45f);
    EXPECT_TRUE(completions.empty());
    h.Advance(0.1f);
    ASSERT_EQ(completions.size(), 1u);
    // Frames become seconds at 60 per second: 30 frames give 0.5, and the tolerance accepts 28 to
    // 32.
    EXPECT_NEAR((completions[0] - released) / 60.0f, 0.5f, 0.04f);
    EXPECT_TRUE(h.AdvanceUntil([&] { return h.endCardShown(); }, 2.0f));
}

TEST_F(LunchBoxSortTest, EachPieceLandsWithItsOwnClipThreeStepsLowerOnItsOldLayer) {
    struct Case { const char* piece; const char* clip; };
    const Case cases[] = {{"Donut", "donutDrop"}, {"Apple", "drop1"}, {"Sandwich", "drop2"}, {"Spoon", "spoonDrop"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        // Read before the drag, because the landing itself lowers the order: a piece that starts
        // at 10 must end at 7.
        const int order = Renderer(c.piece)->sortingOrder;
        const Vector3 outline = T(std::string(c.piece) + "Outline")->position();
        const float angle = T(std::string(c.piece) + "Outline")->eulerAngles().z;
        ASSERT_TRUE(Place(c.piece));
        EXPECT_EQ(h.soundsPlayed(c.clip), 1);
        EXPECT_FALSE(h.Find(std::string(c.piece) + "Outline")->activeSelf());
        EXPECT_EQ(Renderer(c.piece)->sortingOrder, order - 3);
        EXPECT_EQ(Renderer(c.piece)->sortingLayerName, "Default");  // the spoon is lifted too
        EXPECT_NEAR(T(c.piece)->position().x, outline.x, 1e-3f);
        EXPECT_NEAR(T(c.piece)->position().y, outline.y, 1e-3f);
        // Compared as a wrapped difference, since 359.995 and 0 degrees are nearly the same angle
        // but far apart as numbers.
        EXPECT_NEAR(engine::math::DeltaAngle(T(c.piece)->eulerAngles().z, angle), 0.0f, 0.01f);
        EXPECT_NEAR(T(c.piece)->localScale().x, 1.0f, 1e-4f);
    }
    EXPECT_EQ(h.soundsPlayed("pick"), 4);
}

TEST_F(LunchBoxSortTest, AMissPlaysThePickClipAndLeavesThePieceTilted) {
    const Vector3 drop = T("DonutOutline")->position() + Vector3(0.6f, 0.0f, 0.0f);  // just beyond 0.5
    ASSERT_TRUE(h.drag("Donut", drop, 0.3f));
    h.Advance(0.5f);
    EXPECT_EQ(h.soundsPlayed("pick"), 1);
    EXPECT_EQ(h.soundsPlayed("donutDrop"), 0);
    EXPECT_NEAR(T("Donut")->position().x, drop.x, 0.02f);
    EXPECT_NEAR(T("Donut")->position().y, drop.y, 0.02f);
    EXPECT_NEAR(T("Donut")->eulerAngles().z, 10.0f, 0.01f);
    EXPECT_NEAR(T("Donut")->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Renderer("Donut")->sortingLayerName, "Default");
    EXPECT_TRUE(h.Find("DonutOutline")->activeSelf());
    // On another piece's outline: a miss as well.
    ASSERT_TRUE(h.drag("Donut", "AppleOutline", 0.3f));
    h.Advance(0.5f);
    // Clip counts add up over the whole test, so 2 means one pick clip for each of the two drags.
    EXPECT_EQ(h.soundsPlayed("pick"), 2);
    EXPECT_TRUE(h.Find("AppleOutline")->activeSelf());
    EXPECT_TRUE(completions.empty());
}

TEST_F(LunchBoxSortTest, TheGoalIsReachedOnlyWhenTheCountEqualsTheList) {
    auto* manager = h.levelObject()->GetComponent<Velmora::Trickset::LunchBoxSort::LunchBoxDragManager>();
    ASSERT_NE(manager, nullptr);
    // With two records left, Donut brings the count to 1 and Apple to 2, which completes the level
    // while Sandwich and Spoon are still unplaced.
    manager->lunchBoxInfos.resize(2);  // more pieces in the scene than records
    ASSERT_TRUE(Place("Donut"));
    EXPECT_TRUE(completions.empty());
    ASSERT_TRUE(Place("Apple"));
    EXPECT_EQ(completions.size(), 1u);
}

}  // namespace
