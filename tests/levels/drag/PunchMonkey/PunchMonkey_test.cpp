// The punch-monkey level: gloves onto the monkey's hands, scene-wired pops of the monkey at each
// landing and of the bag at the goal, and a counter that goes back to 0 at the goal.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "levels/drag/PunchMonkey/PuzzleDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using engine::Vector3;
using Velmora::Trickset::PunchMonkey::PuzzleDragManager;

class PunchMonkeyTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PunchMonkey");
        manager = h->levelObject()->GetComponent<PuzzleDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    float ScaleOf(const std::string& name) const { return Obj(name)->transform()->localScale().x; }
    /// Steps for `seconds` and returns the largest x scale the object had.
    float LargestScale(const std::string& name, float seconds) {
        float largest = ScaleOf(name);
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            h->Step();
            largest = std::max(largest, ScaleOf(name));
        }
        return largest;
    }
    PuzzleDragManager* manager = nullptr;
};

// A landing pops the monkey (scene-wired on the glove); the goal pops the bag (on the manager).
TEST_F(PunchMonkeyTest, LandingsPopTheMonkeyAndTheGoalPopsTheBag) {
    ASSERT_TRUE(h->drag("LeftGlove", "LeftHand", 0.3f));
    h->Advance(0.45f);
    EXPECT_FLOAT_EQ(ScaleOf("Monkey"), 1.0f);  // not before the landing ends
    EXPECT_NEAR(LargestScale("Monkey", 0.4f), manager->popScale, 0.02f);
    EXPECT_FLOAT_EQ(ScaleOf("Monkey"), 1.0f);  // exactly the old scale after the pop
    EXPECT_FLOAT_EQ(ScaleOf("Bag"), 1.0f);
    ASSERT_TRUE(h->drag("RightGlove", "RightHand", 0.3f));
    h->Advance(0.45f);
    EXPECT_NEAR(LargestScale("Bag", 0.4f), manager->popScale, 0.02f);
    EXPECT_FLOAT_EQ(ScaleOf("Bag"), 1.0f);
}

TEST_F(PunchMonkeyTest, PopDoesNothingForAMissingOrInactiveObject) {
    manager->PopObject(nullptr);
    Obj("Bag")->SetActive(false);
    manager->PopObject(Obj("Bag"));
    EXPECT_FLOAT_EQ(LargestScale("Bag", 0.4f), 1.0f);
}

// Each glove fits one hand only, so the two look different and each hand carries its own mark.
TEST_F(PunchMonkeyTest, TheGlovesLookDifferentAndEachHandCarriesItsOwnMark) {
    auto picture = [](const engine::GameObject* o) { return o->GetComponent<engine::SpriteRenderer>()->sprite.path(); };
    auto mark = [&](const std::string& hand) -> std::string {
        for (engine::SpriteRenderer* r : Obj(hand)->GetComponentsInChildren<engine::SpriteRenderer>())
            if (r->gameObject() != Obj(hand)) return r->sprite.path();
        return "";
    };
    EXPECT_NE(picture(Obj("LeftGlove")), picture(Obj("RightGlove")));
    EXPECT_NE(mark("LeftHand"), "");
    EXPECT_NE(mark("LeftHand"), mark("RightHand"));
}

TEST_F(PunchMonkeyTest, AHeldGloveGrowsAndIsLifted) {
    ASSERT_TRUE(h->press("RightGlove"));
    h->Advance(0.3f);
    EXPECT_TRUE(manager->isDragging);
    EXPECT_EQ(Layer("RightGlove"), "Picked");
    EXPECT_NEAR(ScaleOf("RightGlove"), 1.1f, 1e-3f);
    EXPECT_EQ(manager->activeRenderer.get(), Obj("RightHand"));
}

// Releases that must not place: the glove stays where it was dropped.
TEST_F(PunchMonkeyTest, AMissLeavesTheGloveWhereItWasDropped) {
    struct Case { const char* name; Vector3 offset; const char* place; };
    const Case cases[] = {
        {"just beyond the distance", {0.0f, -0.6f, 0.0f}, "LeftHand"},
        {"on the other glove's place", {0.0f, 0.0f, 0.0f}, "RightHand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 drop = Pos(c.place) + c.offset;
        ASSERT_TRUE(h->drag("LeftGlove", drop, 0.3f));
        h->Advance(0.4f);
        EXPECT_NEAR(Pos("LeftGlove").x, drop.x, 0.02f);
        EXPECT_NEAR(Pos("LeftGlove").y, drop.y, 0.02f);
        EXPECT_NEAR(ScaleOf("LeftGlove"), 1.0f, 1e-4f);
        EXPECT_EQ(Layer("LeftGlove"), "Default");
        EXPECT_FALSE(manager->activeRenderer);
    }
    EXPECT_EQ(manager->counter, 0);
    EXPECT_EQ(h->soundsPlayed("shoeDrop"), 0);
    EXPECT_FLOAT_EQ(LargestScale("Monkey", 0.5f), 1.0f);  // no landing, no pop
}

}  // namespace
