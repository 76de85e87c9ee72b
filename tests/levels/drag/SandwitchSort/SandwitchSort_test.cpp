// The sandwich level: what differs from the slot-drag family: a miss leaves the ingredient where
// it was dropped, straightened to its picked angle and scale 1; each ingredient takes only its own
// place; every press plays the pick clip; and after the third the sandwich pops up, waits for its
// pop to end, and is eaten bite by bite before the completion.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/SandwitchSort/SandwitchDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::SandwitchSort::SandwitchDragManager;

class SandwitchSortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SandwitchSort");
        manager = h->levelObject()->GetComponent<SandwitchDragManager>();
        ASSERT_NE(manager, nullptr);
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h->sounds()) n += s.clip == clip;
        return n;
    }
    SandwitchDragManager* manager = nullptr;
};

// Dropped 0.6 from its place, or onto another's place, an ingredient stays where it was let go,
// back to its picked angle and scale 1; each press plays the pick clip.
TEST_F(SandwitchSortTest, AMissStaysWhereItWasDroppedAndStraightens) {
    struct Case {
        const char* item;
        engine::Vector3 to;
    };
    const engine::Vector3 own = Pos("Board/TomatoPlace");
    const float angle = Obj("Tomato")->transform()->eulerAngles().z;
    for (const Case c : {Case{"Tomato", own + engine::Vector3(0.6f, 0.0f, 0.0f)}, Case{"Tomato", Pos("Board/CheesePlace")}}) {
        ASSERT_TRUE(h->drag(c.item, c.to, 0.3f));
        h->Advance(0.4f);
        EXPECT_NEAR(glm::distance(Pos(c.item), c.to), 0.0f, 0.02f);  // a pixel is 0.0115 units
        EXPECT_NEAR(Obj(c.item)->transform()->localScale().x, 1.0f, 1e-3f);
        EXPECT_NEAR(Obj(c.item)->transform()->eulerAngles().z, angle, 0.05f);
    }
    EXPECT_EQ(manager->counter, 0);
    EXPECT_EQ(Plays("SandwitchSort_pick"), 2);
    EXPECT_TRUE(Obj("Board/TomatoPlace")->activeSelf());
}

// After the third ingredient lands, the sandwich pops from scale 2 to 1 in 0.75 s; the routine
// waits for that pop, then 0.25 s, then shows each bite with its clip, and completes at the end.
TEST_F(SandwitchSortTest, TheSandwichIsEatenBiteByBiteAfterItsPop) {
    for (const char* item : {"Lettuce", "Tomato"}) {
        ASSERT_TRUE(h->drag(item, std::string("Board/") + item + "Place", 0.3f));
        h->Advance(0.6f);
    }
    EXPECT_FALSE(Obj("Sandwich")->activeSelf());
    ASSERT_TRUE(h->drag("Cheese", "Board/CheesePlace", 0.3f));
    const float released = Now();
    h->Advance(0.55f);  // landed; the sequence starts a frame later
    ASSERT_TRUE(Obj("Sandwich")->activeSelf());
    EXPECT_GT(Obj("Sandwich")->transform()->localScale().x, 1.5f);
    const auto* picture = Obj("Sandwich")->GetComponent<engine::SpriteRenderer>();
    const auto first = picture->sprite.get();
    h->Advance(0.9f);  // the pop is over, the 0.25 s wait is not
    EXPECT_NEAR(Obj("Sandwich")->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(picture->sprite.get(), first);
    EXPECT_EQ(Plays("SandwitchSort_bite"), 0);
    h->Advance(0.2f);
    EXPECT_NE(picture->sprite.get(), first);
    h->Advance(2.0f);
    EXPECT_EQ(Plays("SandwitchSort_bite"), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - released, 3.25f, 0.05f);  // 0.5 + 0.75 + 0.25 + 3 x 0.5 + 0.25
    EXPECT_NEAR(manager->CompletionSeconds() + manager->DataSequenceSeconds(), 3.25f, 1e-4f);
    EXPECT_FALSE(Obj("Sandwich")->activeSelf());
}

}  // namespace
