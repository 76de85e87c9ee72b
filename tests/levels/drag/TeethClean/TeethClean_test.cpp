// The teeth-clean level: a release before the contact sends the tool back; the contact ends the
// drag while the finger still holds and plays the finish once, 3.3 s and a frame to completion.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/events/GameBase.h"
#include "levels/drag/TeethClean/TeethCleanManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::TeethClean::TeethCleanManager;

class TeethCleanTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("TeethClean");
        manager = h->levelObject()->GetComponent<TeethCleanManager>();
        ASSERT_NE(manager, nullptr);
        home = Obj("Brush")->transform()->localPosition();
    }
    TeethCleanManager* manager = nullptr;
    engine::Vector3 home{0.0f};
};

TEST_F(TeethCleanTest, AReleaseBeforeTheContactSendsTheToolBack) {
    struct Case { const char* name; engine::Vector3 drop; };
    const Case cases[] = {{"beside the face", {4.6f, 3.0f, 0.0f}}, {"low on the left", {-3.5f, -4.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(h->drag("Brush", c.drop, 0.3f));
        EXPECT_FALSE(manager->selectedGameObject);
        h->Advance(0.3f);
        EXPECT_NEAR(glm::distance(Obj("Brush")->transform()->localPosition(), home), 0.0f, 1e-3f);
    }
    EXPECT_FALSE(GameBase::isInputDisabled);
    h->Advance(4.0f);
    EXPECT_EQ(completions, 0);
}

// The contact: the brush snaps to its place whatever the finger does, the leaf slides out and
// falls, the clip plays once, and the level completes once.
TEST_F(TeethCleanTest, TheContactPlaysTheFinishOnce) {
    const engine::Vector3 leafStart = Obj("Face/Leaf")->transform()->localPosition();
    ASSERT_TRUE(h->touchDown(0, "Brush"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, "Face/Leaf"));
    ASSERT_TRUE(h->AdvanceUntil([] { return GameBase::isInputDisabled; }, 1.0f));
    const float contact = Now();
    ASSERT_TRUE(h->touchMove(0, engine::Vector3(4.0f, -7.0f, 0.0f)));
    h->Advance(0.25f);
    EXPECT_NEAR(glm::distance(Pos("Brush"), Pos("BrushPose")), 0.0f, 1e-3f);
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 5.0f));
    EXPECT_NEAR(completedAt - contact, 3.3f, 0.1f);
    EXPECT_NEAR(Obj("Face/Leaf")->transform()->localPosition().x - leafStart.x, 1.5f, 1e-3f);
    EXPECT_NEAR(Obj("Face/Leaf")->transform()->localPosition().y - leafStart.y, -30.0f, 1e-3f);
    EXPECT_EQ(h->soundsPlayed("leafdone"), 1);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
