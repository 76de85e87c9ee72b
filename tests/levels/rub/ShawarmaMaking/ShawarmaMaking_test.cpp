// Shawarma: only downward strokes with the blade on the meat cut, one piece per 0.05 s at most; a
// stroke beside the meat stops its pulse; the cut picture's opacity changes at even counts only;
// a cut after the fiftieth landing completes once; no landing spots is one error at start.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/rub/ShawarmaMaking/KnifeController.h"
#include "levels/rub/ShawarmaMaking/ShawarmaManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::ShawarmaMaking;
using Velmora::Trickset::GameBase;

class ShawarmaTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ShawarmaMaking");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<ShawarmaManager>();
        knife = h->levelObject()->GetComponentInChildren<KnifeController>();
        ASSERT_TRUE(manager && knife);
        h->SetPointer(harness::PointerDevice::Touch);
    }
    /// Presses the knife and brings it to `at` (world) in 15 frames, finger held.
    void GrabTo(engine::Vector3 at) {
        ASSERT_TRUE(h->touchDown(0, harness::Target(knife->gameObject())));
        h->Step();
        finger = knife->transform()->position() - knife->_offset;
        MoveBy(at - knife->transform()->position(), 15);
    }
    void MoveBy(engine::Vector3 by, int frames) {
        for (int i = 0; i < frames; ++i) {
            finger += by * (1.0f / frames);
            ASSERT_TRUE(h->touchMove(0, harness::Target(finger)));
            h->Step();
        }
    }
    /// Pieces started so far: each takes the next sorting order from 6.
    int Started() const { return manager->sortingOrder - 5; }

    ShawarmaManager* manager = nullptr;
    KnifeController* knife = nullptr;
    engine::Vector3 finger{0.0f, 0.0f, 0.0f};
};

TEST_F(ShawarmaTest, TheSolutionCompletesOnceAfterFiftyLandedWithTheCutMeatOpaque) {
    ASSERT_TRUE(Solve("ShawarmaMaking"));
    EXPECT_GE(manager->spawnPiecesCount, ShawarmaManager::MaxPiecesForFullAlpha);
    EXPECT_FLOAT_EQ(manager->meatCutRender->alpha(), 1.0f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

struct StrokeCase {
    const char* name;
    float startX, startY;  // the knife's world point before the stroke
    float dx, dy;          // world units over the stroke
    int frames;
    int leastPieces, mostPieces;
};

class ShawarmaStroke : public ShawarmaTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(ShawarmaStroke, OnlyDownwardStrokesOnTheMeatCut) {
    const StrokeCase& c = GetParam();
    GrabTo(engine::Vector3(c.startX, c.startY, 0.0f));
    const int before = Started();
    MoveBy(engine::Vector3(c.dx, c.dy, 0.0f), c.frames);
    EXPECT_GE(Started() - before, c.leastPieces);
    EXPECT_LE(Started() - before, c.mostPieces);
}

// The meat spans x -2.5..0.5 and y -2.2..3.8; at 60 frames a second 0.05 s is 3 frames, so a cut
// comes every third frame at most (every fourth when the sum of frame times lands on 0.05).
INSTANTIATE_TEST_SUITE_P(Strokes, ShawarmaStroke,
                         ::testing::Values(StrokeCase{"DownOnTheMeat", 0.3f, 3.0f, 0.0f, -4.0f, 24, 6, 8},
                                           StrokeCase{"UpOnTheMeat", 0.3f, -1.5f, 0.0f, 4.0f, 24, 0, 0},
                                           StrokeCase{"SidewaysOnTheMeat", 0.3f, 1.0f, -1.5f, 0.0f, 24, 0, 0},
                                           StrokeCase{"DownBesideTheMeat", 3.2f, 3.0f, 0.0f, -4.0f, 24, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShawarmaTest, AStrokeBesideTheMeatStopsItsPulse) {
    GrabTo(engine::Vector3(0.3f, 3.0f, 0.0f));
    MoveBy(engine::Vector3(0.0f, -2.0f, 0.0f), 12);
    ASSERT_TRUE(knife->_isKnifeMoving);
    MoveBy(engine::Vector3(3.0f, 0.0f, 0.0f), 10);  // off the meat
    MoveBy(engine::Vector3(0.0f, -1.0f, 0.0f), 6);
    EXPECT_FALSE(knife->_isKnifeMoving);
    EXPECT_FALSE(knife->_poppingTween.IsActive());
    EXPECT_NEAR(knife->meat->localScale().x, 1.0f, 1e-4f);
}

TEST_F(ShawarmaTest, TheCutMeatChangesOpacityAtEvenCountsOnly) {
    const struct { int count; float alpha; } steps[] = {{1, 0.0f}, {2, 0.04f}, {3, 0.04f}, {4, 0.08f}, {50, 1.0f}, {51, 1.0f}, {60, 1.0f}};
    for (const auto& s : steps) {
        manager->spawnPiecesCount = s.count;
        manager->UpdateMeatCutAlpha();
        EXPECT_NEAR(manager->meatCutRender->alpha(), s.alpha, 1e-5f) << "after " << s.count;
    }
}

TEST_F(ShawarmaTest, TheCompletionWantsFiftyLandedAndComesOnce) {
    manager->spawnPiecesCount = ShawarmaManager::MaxPiecesForFullAlpha - 1;
    manager->OnGameComplete();
    EXPECT_FALSE(GameBase::isInputDisabled);
    manager->spawnPiecesCount = ShawarmaManager::MaxPiecesForFullAlpha;
    manager->OnGameComplete();
    manager->OnGameComplete();
    EXPECT_TRUE(GameBase::isInputDisabled);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ShawarmaTest, NoLandingSpotsIsOneErrorAndNoPiece) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ShawarmaManager>();
    bare->meatPiece = manager->meatPiece;
    const size_t before = h->errors().size();
    h->Step();
    const std::vector<std::string> errors = h->errors();
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_NE(errors[before].find("Bare: ShawarmaManager.meatPieceFallPoint is empty"), std::string::npos);
    bare->SpawnMeatPiece(engine::Vector3(0.0f, 0.0f, 0.0f));
    h->Advance(0.5f);
    EXPECT_EQ(bare->sortingOrder, 5);
    EXPECT_EQ(bare->spawnPiecesCount, 0);
    EXPECT_EQ(h->errors().size(), before + 1);
}

}  // namespace
