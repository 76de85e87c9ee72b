// The hidden-gun scanner: a window resting 0.45 s on a scan point reveals the gun; leaving early
// or lifting the finger throws the dwell away; the scanner keeps its distance to the finger inside
// its box; the last gun's exit completes the level 1.1 s later.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "levels/tap/HidingGun/HidingGunLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::HidingGun::HidingGunLevelController;
using Velmora::Trickset::HidingGun::HidingGunSuspect;

class HidingGunTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HidingGun");
        level = h->levelObject()->GetComponent<HidingGunLevelController>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->suspects.size(), 3u);
    }
    engine::Vector3 WindowCentre() const { return level->scanWindow->bounds().center; }
    /// Presses on the scanner and moves the finger so the window's centre lies on `world`.
    void HoldWindowOn(engine::Vector3 world) {
        ASSERT_TRUE(h->touchDown(0, "Scanner"));
        h->Step();
        finger = Pos("Scanner") - level->dragOffset;
        MoveWindowTo(world);
    }
    void MoveWindowTo(engine::Vector3 world) {
        finger += world - WindowCentre();
        finger.z = 0.0f;
        ASSERT_TRUE(h->touchMove(0, finger));
        h->Step();
    }
    /// Whole frames within `seconds`.
    int Frames(float seconds) const { return static_cast<int>(seconds / h->config().frameSeconds); }
    engine::Vector3 PointOf(size_t i) const { return level->suspects[i].scanPoint->position(); }
    HidingGunLevelController* level = nullptr;
    engine::Vector3 finger{0.0f};
};

// The dwell counts only while the window stays on the point: 0.44 s then away earns nothing and
// the next visit starts from 0; a lift while dwelling clears every unscanned dwell; 0.45 s scans.
TEST_F(HidingGunTest, OnlyAWholeDwellScans) {
    struct Case { const char* name; float first; bool liftBetween; float second; bool scanned; };
    const Case cases[] = {{"0.44 s, away, 0.2 s", 0.44f, false, 0.2f, false},
                          {"0.3 s, lifted, 0.3 s", 0.3f, true, 0.3f, false},
                          {"0.5 s at once", 0.5f, false, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play("HidingGun");
        level = h->levelObject()->GetComponent<HidingGunLevelController>();
        HoldWindowOn(PointOf(1));
        h->Step(Frames(c.first) - 1);  // the hold's own frame counted already
        if (c.liftBetween) {
            ASSERT_TRUE(h->touchUp(0));
            h->Step();
            EXPECT_EQ(level->suspects[1].DwellTime(), 0.0f);
            HoldWindowOn(PointOf(1));
        } else {
            MoveWindowTo(PointOf(1) + engine::Vector3(0.0f, -2.5f, 0.0f));
            EXPECT_EQ(level->suspects[1].DwellTime(), 0.0f);
            MoveWindowTo(PointOf(1));
        }
        h->Step(Frames(c.second) - 1);
        EXPECT_EQ(level->suspects[1].IsScanned(), c.scanned);
        EXPECT_EQ(level->scannedCount, c.scanned ? 1 : 0);
        EXPECT_FALSE(level->suspects[0].IsScanned());
        EXPECT_FALSE(level->suspects[2].IsScanned());
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
}

// A press beside the scanner does not jump it to the finger, and with the finger at the view's
// corners the scanner stays in x -3.9..3.9, y -5.1..5.1.
TEST_F(HidingGunTest, TheScannerKeepsItsDistanceInsideItsBox) {
    const engine::Vector3 start = Pos("Scanner");
    ASSERT_TRUE(h->touchDown(0, engine::Vector3(start.x + 2.0f, start.y - 1.0f, 0.0f)));
    h->Step(2);
    EXPECT_TRUE(level->isDragging);
    EXPECT_NEAR(glm::distance(Pos("Scanner"), start), 0.0f, 1e-3f);
    struct Case { float x, y, wantX, wantY; };
    const Case cases[] = {{6.0f, 7.5f, 3.9f, 5.1f}, {-6.0f, -10.0f, -3.9f, -5.1f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(h->touchMove(0, engine::Vector3(c.x, c.y, 0.0f)));
        h->Step();
        EXPECT_NEAR(Pos("Scanner").x, c.wantX, 1e-3f);
        EXPECT_NEAR(Pos("Scanner").y, c.wantY, 1e-3f);
    }
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

// Each scan: three beeps, the found sound, the gun shown then gone above the top; the last one
// completes the level once, 1.1 s after its gun left (about 1.95 s after the scan).
TEST_F(HidingGunTest, TheLastGunsExitCompletes) {
    float lastScan = 0.0f;
    HoldWindowOn(PointOf(0));
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MoveWindowTo(PointOf(i));
        ASSERT_TRUE(h->AdvanceUntil([&] { return level->suspects[i].IsScanned(); }, 1.0f));
        lastScan = Now();
        EXPECT_FALSE(level->suspects[i].maskedGun->gameObject()->activeSelf());
        EXPECT_TRUE(level->suspects[i].revealedGun->gameObject()->activeSelf());
    }
    h->Advance(0.3f);
    EXPECT_EQ(h->soundsPlayed("Murderbeep"), 9);
    EXPECT_EQ(h->soundsPlayed("ItemFound"), 3);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - lastScan, 0.85f + 1.1f, 0.05f);
    EXPECT_EQ(h->soundsPlayed("metal1"), 3);
    EXPECT_TRUE(Obj("Siren")->activeSelf()) << "the completion's event is wired";
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
