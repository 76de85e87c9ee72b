// DuckBlock: a carried block's pivot stays above the banner line however low the finger goes; a
// miss flies back to where the block started, keeping its raised scale; pausing or leaving the
// app while holding a block lets it go there and then.
#include <optional>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraViewportHandler.h"
#include "levels/drag/DuckBlock/Block.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/PickPoint.h"

namespace {

using namespace Velmora::Trickset::DuckBlock;

// Carries blocks of the DuckBlock level with a held finger and compares where they end with their
// start and goal positions. Top picks the block to work on and Hold brings it to a point without
// letting go, so a test decides how the hold ends: a lifted finger, a pause or a lost focus. SetUp
// waits until the level is idle, so that the blocks are at rest before one is picked.
class DuckBlockTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("DuckBlock");
        manager = h->levelObject()->GetComponent<DuckBlockManager>();
        dragger = h->levelObject()->GetComponent<BlockDragManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_TRUE(h->WaitUntilIdle());
    }
    Block* Top() { return drag_test::TopPickable(manager->spawned, dragger->layerMask); }
    /// Puts finger 0 down on the block and carries it (held) so its position lands on `to`.
    void Hold(Block* b, engine::Vector3 to) {
        // The point the finger can pick the block at need not be its pivot. Without one the test
        // fails here, as there is nothing to grab.
        const auto at = harness::PickablePoint(*b->gameObject(), dragger->layerMask);
        ASSERT_TRUE(at);
        const engine::Vector3 from(*at, 0.0f);
        // Keeps the offset between finger and pivot: with the pivot at (2, 1) and the finger at
        // (2.5, 1.2), bringing the pivot to (0, 0) takes the finger to (0.5, 0.2).
        ASSERT_TRUE(drag_test::HoldMove(*h, from, to - (b->transform()->position() - from)));
    }
    DuckBlockManager* manager = nullptr;
    BlockDragManager* dragger = nullptr;
};

TEST_F(DuckBlockTest, ACarriedBlocksPivotStaysOnTheBannerLineWhileTheFingerGoesLower) {
    Block* b = Top();
    ASSERT_NE(b, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    const AdsManager* ads = AdsManager::instance.get();
    const auto* view = ::CameraViewportHandler::Instance.get();
    ASSERT_NE(view, nullptr);
    // Without an ads manager the inset counts as 0 and the line is view->_bc.y itself.
    const float line = (ads ? ads->GetBottomGameplayInsetWorld(camera, 16.0f) : 0.0f) + view->_bc.y;
    // Asks for a pivot 0.8 below the line with x unchanged, so a block that simply followed the
    // finger would miss the check by 0.8.
    Hold(b, engine::Vector3(b->transform()->position().x, line - 0.8f, 0.0f));
    EXPECT_NEAR(b->transform()->position().y, line, 1e-3f);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

TEST_F(DuckBlockTest, AMissFliesBackToWhereTheBlockStartedKeepingItsRaisedScale) {
    Block* b = Top();
    ASSERT_NE(b, nullptr);
    const engine::Vector3 start = b->startPosition;
    // A first miss far away, then one just outside the radius from the next pick point.
    const engine::Vector3 goal = b->finalPosition->position();
    ASSERT_TRUE(harness::CarryTo(*h, *b->gameObject(), goal + engine::Vector3(0.0f, -1.03f, 0.0f), dragger->layerMask));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_FALSE(b->isPlaced);
    EXPECT_NEAR(glm::distance(b->transform()->position(), start), 0.0f, 1e-3f);
    // The flight restores the position but not the scale, which stays at 1.1.
    EXPECT_NEAR(b->transform()->localScale().x, 1.1f, 1e-3f);
    EXPECT_EQ(b->pieceRenderer->sortingOrder, 2);
}

TEST_F(DuckBlockTest, PausingOrLeavingTheAppWhileHoldingABlockLetsItGoThere) {
    struct Case {
        const char* what;
        bool pause;
        bool onItsPoint;
    };
    for (const Case c : {Case{"paused on its point", true, true}, Case{"focus lost away from it", false, false}}) {
        // Asked for anew in each round, because the first one leaves its block placed.
        Block* b = Top();
        ASSERT_NE(b, nullptr) << c.what;
        const engine::Vector3 goal = b->finalPosition->position();
        // 0.3 beside the goal is close enough to place the block; 3.0 below is a clear miss, as
        // 1.03 already is one in the test above.
        Hold(b, c.onItsPoint ? goal + engine::Vector3(0.3f, 0.0f, 0.0f) : goal + engine::Vector3(0.0f, -3.0f, 0.0f));
        ASSERT_TRUE(dragger->held) << c.what;
        if (c.pause) engine::Application::NotifyPause(true);
        else engine::Application::NotifyFocus(false);
        // No step runs between the notification and these checks, so the drop must be decided
        // inside the notification itself.
        EXPECT_FALSE(dragger->held) << c.what;
        EXPECT_EQ(b->isClickable, !c.onItsPoint) << c.what;
        if (c.pause) engine::Application::NotifyPause(false);
        else engine::Application::NotifyFocus(true);
        // The harness finger is still down although the block is gone from it; lifting it now must
        // not change the outcome already decided.
        h->touchUp(0);
        h->Step();
        ASSERT_TRUE(h->WaitUntilIdle()) << c.what;
        EXPECT_EQ(b->isPlaced, c.onItsPoint) << c.what;
        if (!c.onItsPoint) {
            EXPECT_NEAR(glm::distance(b->transform()->position(), b->startPosition), 0.0f, 1e-3f) << c.what;
        }
    }
}

}  // namespace
