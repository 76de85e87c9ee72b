// The popcorn-clouds level beyond its family: the fade, the pop and the bob.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/PopcornClouds/CornCloudsHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

class PopcornCloudsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PopcornClouds");
        level = h->levelObject()->GetComponent<Velmora::Trickset::PopcornClouds::CornCloudsHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    Velmora::Trickset::PopcornClouds::CornCloudsHandler* level = nullptr;
};

// A tapped cloud fades out for good while it keeps bobbing; its popcorn pops 1.15 times and
// settles back at its resting scale; the clouds bob the two ways in turn.
TEST_F(PopcornCloudsTest, ATappedCloudFadesForGoodAndItsPopcornPopsBackToRest) {
    auto& item = level->items[0];
    const float rest = item.targetLocalScale.x;
    ASSERT_TRUE(h->tap(item.col->gameObject()));
    EXPECT_TRUE(item.targetSr->gameObject()->activeSelf());
    h->Advance(0.12f);
    EXPECT_GT(item.targetSr->transform()->localScale().x, rest * 1.1f);
    h->Advance(3.0f);
    EXPECT_NEAR(item.targetSr->transform()->localScale().x, rest, 1e-4f);
    EXPECT_EQ(item.sourceSr->color.a, 0.0f);
    EXPECT_TRUE(item.floatTween.IsActive()) << "the bob goes on behind the faded cloud";
    const float y0 = level->items[0].sourceSr->transform()->localPosition().y - level->items[0].sourceLocalY;
    const float y1 = level->items[1].sourceSr->transform()->localPosition().y - level->items[1].sourceLocalY;
    EXPECT_LE(std::abs(y0), level->floatHeight + 1e-4f);
    EXPECT_LT(y0 * y1, 0.0f) << "UpFirst and DownFirst clouds move apart";
}

}  // namespace
