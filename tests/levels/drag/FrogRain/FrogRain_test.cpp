// The frog-rain level: the pointer, not the leaf's picture, decides a drop on the frog; a wrong
// leaf is tried once; raindrops never count as the frog; the rain stays within its pool and
// stops at leaves.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/FrogRain/FrogRainLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::FrogRain::FrogRainLeaf;
using Velmora::Trickset::FrogRain::FrogRainLevelController;
using Velmora::Trickset::FrogRain::RainDrop;

class FrogRainTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FrogRain");
        controller = h->levelObject()->GetComponent<FrogRainLevelController>();
        ASSERT_NE(controller, nullptr);
    }
    FrogRainLeaf* Leaf(const std::string& name) const { return Obj(name)->GetComponent<FrogRainLeaf>(); }
    /// A drop of the pool held still at `at`.
    RainDrop* StillDrop(engine::Vector3 at) const {
        RainDrop* drop = controller->rainManager->pool.back().get();
        drop->velocity = engine::Vector2(0.0f);
        drop->transform()->SetPosition(at);
        drop->gameObject()->SetActive(true);
        return drop;
    }
    FrogRainLevelController* controller = nullptr;
};

TEST_F(FrogRainTest, ThePointerNotThePictureDecidesADropOnTheFrog) {
    const engine::Vector3 frog = Pos("Frog"), leaf = Pos("DryLeaf");
    // Held by its right edge, let go with the pointer just beside the frog: the picture overlaps
    // the frog, but the leaf goes home.
    ASSERT_TRUE(h->drag(leaf + engine::Vector3(0.6f, 0.0f, 0.0f), frog + engine::Vector3(1.6f, 0.0f, 0.0f), 0.3f));
    h->Advance(0.4f);
    EXPECT_NEAR(glm::distance(Pos("DryLeaf"), leaf), 0.0f, 1e-3f);
    EXPECT_FALSE(Leaf("DryLeaf")->IsConsumed());
    // Held by its left edge, let go with the pointer on the frog's edge: the picture lies beside
    // it, but the frog takes the leaf.
    ASSERT_TRUE(h->drag(leaf + engine::Vector3(-0.6f, 0.0f, 0.0f), frog + engine::Vector3(1.2f, 0.0f, 0.0f), 0.3f));
    EXPECT_TRUE(Leaf("DryLeaf")->IsConsumed());
    EXPECT_EQ(h->soundsPlayed("frogCroak"), 1);
}

TEST_F(FrogRainTest, AWrongLeafIsTriedOnceAndIsGoneForGood) {
    ASSERT_TRUE(h->drag("Maple", "Frog", 0.3f));
    EXPECT_TRUE(Obj("Frog/Hand/MapleCopy")->activeSelf());
    h->Advance(0.3f);
    EXPECT_FALSE(Obj("Maple")->activeSelf());
    h->Advance(1.0f);  // 0.4 s, then the copy fades out in 0.4 s
    EXPECT_FALSE(Obj("Frog/Hand/MapleCopy")->activeSelf());
    EXPECT_FALSE(controller->isComplete);
    EXPECT_EQ(h->soundsPlayed("frogCroak"), 1);
}

// With every layer in the frog mask (the component's default) a raindrop under the pointer would
// count as the frog, and one under a press would hide a leaf: the level keeps the drops' layer out
// of both masks.
TEST_F(FrogRainTest, RaindropsAreOnALayerNeitherMaskSearches) {
    for (const auto& drop : controller->rainManager->pool) {
        const int layer = drop->gameObject()->layer();
        EXPECT_FALSE(controller->frogLayerMask.Contains(layer));
        EXPECT_FALSE(controller->leafLayerMask.Contains(layer));
    }
    EXPECT_TRUE(controller->frogLayerMask.Contains(Obj("Frog")->layer()));
}

TEST_F(FrogRainTest, TheRainKeepsToItsPoolAndStopsAtLeaves) {
    h->Advance(3.0f);
    int flying = 0;
    for (const auto& drop : controller->rainManager->pool) flying += drop->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(static_cast<int>(controller->rainManager->pool.size()), 35);
    EXPECT_GT(flying, 10);
    RainDrop* drop = StillDrop(Pos("Maple"));
    h->Step(3);
    EXPECT_FALSE(drop->gameObject()->activeSelf());
}

}  // namespace
