// WebRemoving: the first bone follows the pull from the press point, at most 3.5 from it; a pull
// of 4 pops the web; travel of 0.1 or less moves nothing; the stretch sound plays on a web's
// first press only; a falling web ignores presses, so it falls and counts once.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/WebRemoving/Web.h"
#include "tests/levels/drag/templates/HeldGesture.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::WebRemoving;

class WebRemovingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("WebRemoving");
        manager = h->levelObject()->GetComponent<WebRemovingManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        web = manager->webs[0].get();
        ASSERT_NE(web, nullptr);
        at = web->transform()->position();
        toward = -glm::normalize(at);  // toward the middle of the window
    }
    engine::Vector3 Bone() const { return web->bones[0]->position(); }
    /// Finger 0 down on the web, then held `pull` world units toward the middle.
    void Pull(float pull) {
        ASSERT_TRUE(drag_test::HoldMove(*h, at, at + toward * pull, 10));
    }
    void Release() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    WebRemovingManager* manager = nullptr;
    Web* web = nullptr;
    engine::Vector3 at{0.0f}, toward{0.0f};
};

TEST_F(WebRemovingTest, TheBoneFollowsThePullUpToItsThresholdAndAPullOfFourPops) {
    struct Case {
        float pull;
        float bone;  // from the press point
        bool pops;
    };
    for (const Case c : {Case{0.05f, 0.0f, false}, Case{2.0f, 2.0f, false}, Case{3.9f, 3.5f, false},
                         Case{4.05f, 3.5f, true}}) {
        Pull(c.pull);
        EXPECT_EQ(web->HasPopped(), c.pops) << c.pull;
        if (!c.pops) {
            EXPECT_NEAR(glm::distance(Bone(), at), c.bone, 0.02f) << c.pull;
        }
        Release();
        h->Advance(0.6f);
        if (!c.pops) {
            EXPECT_NEAR(glm::distance(Bone(), at), 0.0f, 1e-3f) << "springs back: " << c.pull;
        }
    }
    EXPECT_EQ(h->soundsPlayed("WebStretch"), 1) << "the first press of the web only";
    EXPECT_EQ(h->soundsPlayed("WebPop"), 1);
}

TEST_F(WebRemovingTest, AFallingWebIgnoresPressesAndCountsOnce) {
    Pull(4.5f);
    Release();
    ASSERT_TRUE(web->HasPopped());
    h->Step(3);
    const engine::Vector3 falling = web->transform()->position();
    ASSERT_TRUE(h->touchDown(0, falling));
    h->Step();
    EXPECT_FALSE(web->isDragging);
    for (int k = 1; k <= 10; ++k) {
        ASSERT_TRUE(h->touchMove(0, falling + toward * (0.5f * k)));
        h->Step();
    }
    Release();
    h->Advance(1.5f);
    EXPECT_EQ(manager->_removedWebCounter, 1);
    EXPECT_EQ(h->soundsPlayed("WebPop"), 1);
    EXPECT_EQ(completions, 0);
}

}  // namespace
