// The cat's trim: 1.4 s of holding anywhere finishes a line, in one hold or in several, and input
// waits out the jump to the second line; the snip sounds at the first held frame and every 0.12 s
// after; the cutting line fades in only at the first hold of a line; without a start point the
// scissors and the mask stay but the line still finishes; the second line's end sends the
// scissors off and the completion follows the flight, once.
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/CatHairCut/CatHairCutLevelController.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::CatHairCut::CatHairCutLevelController;

constexpr int kLineFrames = 84;  // 1.4 s at 60 frames a second

class CatHairCutTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("CatHairCut");
        cat = h->levelObject()->GetComponent<CatHairCutLevelController>();
        ASSERT_NE(cat, nullptr);
        ASSERT_TRUE(cat->scissorRoot && cat->mask1 && cat->mask2 && cat->helpingLine1 && cat->helpingLine2);
    }
    /// Holds the finger down for `frames` frames (the press frame included), then lifts it.
    void Hold(int frames) {
        const engine::Vector3 anywhere(-3.5f, -5.5f, 0.0f);  // the pointer's place plays no part
        Down(anywhere);
        MoveTo(anywhere, frames - 1);
        Up();
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const harness::SoundPlay& s : h->sounds()) n += s.clip == clip ? 1 : 0;
        return n;
    }
    CatHairCutLevelController* cat = nullptr;
};

TEST_F(CatHairCutTest, AThirdOfASecondShortOfTheLineInOneOrSeveralHoldsLeavesItUncutAndTheRestFinishesIt) {
    for (const std::vector<int> holds : {std::vector<int>{80}, {40, 40}, {20, 20, 20, 20}}) {
        SCOPED_TRACE(holds.size());
        Play("CatHairCut");
        cat = h->levelObject()->GetComponent<CatHairCutLevelController>();
        for (int frames : holds) Hold(frames);
        EXPECT_NEAR(cat->progress, 80.0f / kLineFrames, 1e-3f) << "progress stays while the finger is up";
        EXPECT_FALSE(cat->phaseFinishing);
        EXPECT_NEAR(cat->mask1->localScale().x, cat->progress, 1e-5f);
        Hold(6);
        ASSERT_EQ(cat->cutPhase, 0);
        EXPECT_TRUE(cat->phaseFinishing);
        EXPECT_FALSE(cat->helpingLine1->activeSelf());
        Hold(5);  // during the jump: ignored
        EXPECT_EQ(cat->cutPhase, 0);
        h->Advance(0.3f);
        EXPECT_EQ(cat->cutPhase, 1);
        EXPECT_EQ(cat->progress, 0.0f);
        EXPECT_FALSE(cat->phaseFinishing);
        EXPECT_TRUE(cat->helpingLine2->activeSelf());
        EXPECT_NEAR(glm::distance(cat->scissorRoot->position(), cat->scissorStartPoint2->position()), 0.0f, 1e-3f);
    }
}

TEST_F(CatHairCutTest, TheSnipSoundsAtTheFirstHeldFrameAndEvery012SecondsAfter) {
    Down({-3.5f, -5.5f, 0.0f});
    EXPECT_EQ(Plays(cat->snipSfxName), 1);
    EXPECT_TRUE(cat->legsOpen);
    Up();
    EXPECT_FALSE(cat->legsOpen) << "the release closes the blades";
    h->Advance(0.2f);
    // 30 frames: the first, then each 8th frame (0.12 s is 7.2 frames): frames 1, 9, 17 and 25.
    Hold(30);
    EXPECT_EQ(Plays(cat->snipSfxName), 1 + 4);
}

TEST_F(CatHairCutTest, TheCuttingLineFadesInOnlyAtTheFirstHoldOfALine) {
    Hold(10);
    h->Advance(0.2f);
    EXPECT_NEAR(cat->scissorLineRenderer->alpha(), 1.0f, 1e-4f);
    cat->scissorLineRenderer->SetAlpha(0.0f);
    Hold(10);
    h->Advance(0.2f);
    EXPECT_EQ(cat->scissorLineRenderer->alpha(), 0.0f) << "a later hold on the same line fades nothing";
}

TEST_F(CatHairCutTest, WithoutAStartPointTheScissorsAndMaskStayButTheLineFinishes) {
    cat->scissorStartPoint1 = {};
    const engine::Vector3 at = cat->scissorRoot->position();
    Hold(kLineFrames - 4);
    EXPECT_EQ(cat->scissorRoot->position(), at);
    EXPECT_EQ(cat->mask1->localScale().x, 0.0f);
    Hold(6);
    EXPECT_TRUE(cat->phaseFinishing);
    h->Advance(0.3f);
    EXPECT_EQ(cat->cutPhase, 1);
}

TEST_F(CatHairCutTest, TheEndOfTheSecondLineSendsTheScissorsOffAndCompletesOnceAfterTheFlight) {
    Hold(kLineFrames + 2);
    h->Advance(0.3f);
    ASSERT_EQ(cat->cutPhase, 1);
    Hold(kLineFrames + 2);
    EXPECT_TRUE(cat->phaseFinishing);
    EXPECT_FALSE(cat->helpingLine2->activeSelf());
    EXPECT_NEAR(cat->mask2->localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(Plays(cat->completeSfxName), 1);
    EXPECT_FALSE(cat->isComplete) << "the completion waits for the exit flight";
    h->Advance(0.45f);
    EXPECT_TRUE(cat->isComplete);
    EXPECT_NEAR(glm::distance(cat->scissorRoot->position(), cat->scissorExitPoint->position()), 0.0f, 1e-3f);
    EXPECT_EQ(completions, 0);
    h->Advance(0.9f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Plays(cat->completeSfxName), 1);
}

}  // namespace
