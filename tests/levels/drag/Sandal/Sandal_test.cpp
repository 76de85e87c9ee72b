// The sandal level: each sandal is judged only against its own side's foot, a wrong sandal shakes
// and goes home, a worn one sits under its foot, and the second right sandal completes at once.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/Sandal/SandalLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::Sandal::SandalLevelController;
using Velmora::Trickset::Sandal::SandalOption;

// Each test gets a freshly played level. The fatal assert in SetUp keeps a test body from running
// without a controller, so the tests use the pointer unchecked.
class SandalTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Sandal");
        controller = h->levelObject()->GetComponent<SandalLevelController>();
        ASSERT_NE(controller, nullptr);
    }
    // The argument is the foot's side, not the sandal's: Foot(false) with a left sandal is the
    // crossed case. The point is the Target child, which also becomes the parent of a worn sandal.
    engine::Vector3 Foot(bool left) const { return Pos(left ? "Feet/LeftFoot/Target" : "Feet/RightFoot/Target"); }
    engine::SpriteRenderer* Renderer(const std::string& path) const {
        return Obj(path)->GetComponent<engine::SpriteRenderer>();
    }
    SandalLevelController* controller = nullptr;
};

TEST_F(SandalTest, ASandalOnTheOtherSidesFootSlidesHomeSilently) {
    const engine::Vector3 home = Pos("LeftBig");
    ASSERT_TRUE(h->drag("LeftBig", Foot(false), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(Pos("LeftBig"), home), 0.0f, 1e-3f);
    // An empty list rules out a pick-up or landing clip too, not just "sandalWrong".
    EXPECT_EQ(h->sounds().size(), 0u);
    EXPECT_EQ(controller->correctCount, 0);
}

TEST_F(SandalTest, AWrongSandalOnItsOwnFootShakesFlashesThenSlidesHomeAtItsSize) {
    const engine::Vector3 home = Pos("LeftTiny");
    const engine::Vector3 scale = Obj("LeftTiny")->transform()->localScale();
    ASSERT_TRUE(h->drag("LeftTiny", Foot(true), 0.3f));
    // Checked before any Advance, so the clip has to start with the drop itself and not after the
    // shake.
    EXPECT_EQ(h->soundsPlayed("sandalWrong"), 1);
    // The checks fall about 0.1, 0.3 and 0.8 s after the drop: two inside the 0.35 s shake, the
    // last just past 0.35 + 0.4 = 0.75 s.
    h->Advance(0.1f);
    EXPECT_GT(Renderer("Sandals/LeftTiny/Flash")->color.a, 0.3f);
    h->Advance(0.2f);  // still shaking, near the foot
    EXPECT_LT(glm::distance(Pos("LeftTiny"), Foot(true)), 0.5f);
    h->Advance(0.5f);  // 0.35 s shake + 0.4 s home
    EXPECT_NEAR(glm::distance(Pos("LeftTiny"), home), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(Obj("LeftTiny")->transform()->localScale(), scale), 0.0f, 1e-4f);
    EXPECT_EQ(controller->correctCount, 0);
}

TEST_F(SandalTest, AWornSandalSitsUnderItsFootAndHidesItsMat) {
    ASSERT_TRUE(h->drag("LeftBig", Foot(true), 0.3f));
    ASSERT_TRUE(h->WaitUntilIdle());
    engine::SpriteRenderer* foot = Renderer("Feet/LeftFoot/Picture");
    // Child pictures count as well as the sandal's own: one left at its old order could be drawn
    // over the foot.
    for (engine::SpriteRenderer* r : Obj("LeftBig")->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        EXPECT_EQ(r->sortingLayerName, foot->sortingLayerName);
        EXPECT_EQ(r->sortingOrder, foot->sortingOrder - 1);
    }
    EXPECT_EQ(Obj("LeftBig")->transform()->parent(), Obj("Feet/LeftFoot/Target")->transform());
    EXPECT_FALSE(Obj("Mats/Mat3")->activeSelf());
    EXPECT_NEAR(Renderer("Feet/LeftFoot/Glow")->color.a, 1.0f, 1e-4f);
    EXPECT_NEAR(Renderer("Feet/RightFoot/Glow")->color.a, 0.0f, 1e-4f);
}

// The win starts at the second right drop, while that sandal is still flying.
TEST_F(SandalTest, TheSecondRightSandalCompletesAtItsDrop) {
    ASSERT_TRUE(h->drag("LeftBig", Foot(true), 0.3f));
    // The first landing must be over, so that what follows is timed from the second drop alone.
    ASSERT_TRUE(h->WaitUntilIdle());
    ASSERT_TRUE(h->drag("RightBig", Foot(false), 0.3f));
    const float dropped = Now();
    EXPECT_TRUE(controller->isComplete);
    EXPECT_NEAR(uiHiddenAt, dropped, 0.02f);
    // Runs 0.2 s past the expected 0.8 s, so a repeated request in that time would show in the
    // count.
    h->Advance(1.0f);
    ASSERT_GE(completedAt, 0.0f);
    EXPECT_NEAR(completedAt - dropped, 0.8f, 0.035f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
