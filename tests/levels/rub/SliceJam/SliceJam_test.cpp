// The jam level: the dip happens once, the level completes only after the release (then the
// knife returns and the slice folds), the spreading loop follows real progress, and the flags do
// not outlive the manager.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "framework/events/ScratchGates.h"
#include "levels/rub/SliceJam/JamManager.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace G = Velmora::Trickset::ScratchGates;
using Velmora::Trickset::SliceJam::JamManager;

class SliceJamTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("SliceJam");
        manager = h->levelObject()->GetComponent<JamManager>();
        ASSERT_NE(manager, nullptr);
    }
    engine::Vector3 Knife() const { return Obj("Knife")->transform()->position(); }
    engine::Vector3 Jar() const { return Obj("Jar/JamTop")->transform()->position(); }
    /// Zig-zags the held knife over the slice (4.6 x 4.2 about (0, 1.4)).
    void SpreadHeld() {
        for (float y = 3.2f; y >= -0.4f; y -= 0.6f)
            for (int k = 0; k <= 10; ++k) MoveTo({-2.1f + 4.2f * static_cast<float>(k) / 10.0f, y, 0.0f});
    }
    JamManager* manager = nullptr;
};

TEST_F(SliceJamTest, TheDipHappensOnce) {
    EXPECT_TRUE(G::JamManager_IsJamSlicer);
    EXPECT_FALSE(G::JamManager_isJamApplicable);
    Down(Knife());
    MoveTo(Jar(), 3);
    EXPECT_TRUE(G::JamManager_isJamApplicable);
    EXPECT_FALSE(Obj("Jar/JamTop")->GetComponent<engine::Collider2D>()->enabled()) << "the jar's collider is spent";
    EXPECT_EQ(G::JamManager_collidedObject.get(), Obj("Jar/JamTop"));
    Up();
}

TEST_F(SliceJamTest, TheLevelCompletesAfterTheReleaseThenTheKnifeReturnsAndTheSliceFolds) {
    const engine::Vector3 rest = Knife();
    Down(rest);
    MoveTo(Jar(), 3);
    SpreadHeld();
    ASSERT_TRUE(manager->isReadyToComplete);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 0) << "not while the finger is down";
    Up();
    h->Advance(0.9f);  // fade 0.25 s, the knife back in 0.5 s
    EXPECT_NEAR(glm::distance(Knife(), rest), 0.0f, 0.01f);
    EXPECT_FALSE(G::JamManager_IsJamSlicer);
    EXPECT_EQ(completions, 0);
    h->Advance(0.7f);  // 1 s after the return starts: frames 1 and 2, 0.1 s apart, then 0.1 s
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Obj("Jar/JamTop")->activeSelf());
}

TEST_F(SliceJamTest, TheSpreadingLoopFollowsRealProgressAndStopsWhenStill) {
    Down(Knife());
    MoveTo(Knife() + engine::Vector3(0.0f, 0.5f, 0.0f), 3);  // off the slice: no progress
    EXPECT_FALSE(manager->isScratchLoopPlaying);
    MoveTo({0.0f, 1.4f, 0.0f});
    MoveTo({0.5f, 1.4f, 0.0f});
    EXPECT_TRUE(manager->isScratchLoopPlaying);
    h->Advance(1.1f);  // still for a second
    EXPECT_FALSE(manager->isScratchLoopPlaying);
    Up();
}

TEST_F(SliceJamTest, TheFlagsGoWithTheManager) {
    manager->SetEnabled(false);
    EXPECT_FALSE(G::JamManager_IsJamSlicer);
}

}  // namespace
