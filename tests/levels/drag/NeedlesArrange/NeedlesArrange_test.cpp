// NeedlesArrange: needles hop into their places on the cushion; the level asks for completion
// when the last one is in.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "levels/LevelTypes.h"
#include "tools/harness/GameplayHarness.h"

namespace {

using engine::Vector3;
using Velmora::Trickset::EventsManager;

class NeedlesArrangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        ASSERT_TRUE(h.PlayLevel("NeedlesArrange"));
        h.Advance(0.5f);  // the scene's opening overlay takes the pointer for its first frames
        EventsManager::levelComplete.Add(this, [this] { completions.push_back(h.frame()); });
    }
    void TearDown() override { EventsManager::levelComplete.Remove(this); }

    Vector3 Pos(const char* name) { return h.Find(name)->transform()->position(); }
    engine::SpriteRenderer* Renderer(const char* name) { return h.Find(name)->GetComponent<engine::SpriteRenderer>(); }

    harness::GameplayHarness h;
    std::vector<int> completions;
};

TEST_F(NeedlesArrangeTest, SolutionCompletesOneSecondAfterTheLastNeedleIsIn) {
    for (const char* c : {"Red", "Yellow", "Blue"}) {
        ASSERT_TRUE(h.drag(std::string(c) + "Needle", std::string(c) + "Place", 0.3f));
        h.Advance(0.8f);
    }
    ASSERT_TRUE(h.drag("GreenNeedle", "GreenPlace", 0.3f));
    const int released = h.frame();
    h.Advance(0.85f);  // the hop ends at 0.75 s and the goal pops the cushion (0.3 s)
    EXPECT_GT(h.Find("Cushion")->transform()->localScale().x, 1.0f);
    h.Advance(0.85f);  // hop 0.75 s + endDelay 1 s
    EXPECT_TRUE(completions.empty());
    h.Advance(0.15f);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR((completions[0] - released) / 60.0f, 1.75f, 0.05f);
    EXPECT_EQ(h.raised("onComplete"), 5);  // four needles, then the manager
    h.Advance(0.5f);
    EXPECT_TRUE(h.endCardShown());
}

TEST_F(NeedlesArrangeTest, TheNeedlesLieApartInTheTray) {
    const char* needles[] = {"BlueNeedle", "RedNeedle", "GreenNeedle", "YellowNeedle"};
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j)
            EXPECT_FALSE(Renderer(needles[i])->bounds().Intersects(Renderer(needles[j])->bounds()))
                << needles[i] << " touches " << needles[j];
}

TEST_F(NeedlesArrangeTest, ANeedleRisesTwoUnitsThenDropsIntoItsPlace) {
    const Vector3 place = Pos("RedPlace");
    ASSERT_TRUE(h.drag("RedNeedle", "RedPlace", 0.3f));
    EXPECT_EQ(h.soundsPlayed("shoeDrop"), 1);
    EXPECT_EQ(h.soundsPlayed("needleCushion"), 0);
    EXPECT_EQ(h.haptics().size(), 1u);
    h.Advance(0.3f);
    EXPECT_NEAR(Pos("RedNeedle").y, place.y + 2.0f, 0.01f);
    EXPECT_NEAR(Pos("RedNeedle").x, place.x, 0.01f);
    h.Advance(0.15f);  // still up there until 0.5 s
    EXPECT_NEAR(Pos("RedNeedle").y, place.y + 2.0f, 0.01f);
    h.Advance(0.35f);
    EXPECT_NEAR(Pos("RedNeedle").y, place.y, 0.001f);
    EXPECT_NEAR(h.Find("RedNeedle")->transform()->eulerAngles().z, h.Find("RedPlace")->transform()->eulerAngles().z, 0.01f);
    EXPECT_NEAR(h.Find("RedNeedle")->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(h.soundsPlayed("needleCushion"), 1);
    EXPECT_EQ(Renderer("RedNeedle")->sortingLayerName, "Default");
    EXPECT_TRUE(completions.empty());
}

// Drops that must not place: beyond the distance, and on another needle's place.
TEST_F(NeedlesArrangeTest, AMissLeavesTheNeedleWhereItWasDropped) {
    struct Case { const char* name; Vector3 offset; const char* place; };
    const Case cases[] = {
        {"just beyond the distance", {0.6f, 0.0f, 0.0f}, "RedPlace"},
        {"on another needle's place", {0.0f, 0.0f, 0.0f}, "BluePlace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 drop = Pos(c.place) + c.offset;
        ASSERT_TRUE(h.drag("RedNeedle", drop, 0.3f));
        h.Advance(1.0f);
        EXPECT_NEAR(Pos("RedNeedle").x, drop.x, 0.02f);
        EXPECT_NEAR(Pos("RedNeedle").y, drop.y, 0.02f);
        EXPECT_NEAR(h.Find("RedNeedle")->transform()->localScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(Renderer("RedNeedle")->sortingLayerName, "Default");
        EXPECT_EQ(h.soundsPlayed("shoeDrop"), 0);
    }
    // Still in play: it can be picked again and placed.
    ASSERT_TRUE(h.drag("RedNeedle", "RedPlace", 0.3f));
    EXPECT_EQ(h.soundsPlayed("shoeDrop"), 1);
}

}  // namespace
