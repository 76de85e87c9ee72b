// The swipe rotators: the angle arithmetic (wrap at +-180, the shortest signed turn, the step's
// direction); on a small level of two parts, a part follows only the finger that pressed it,
// snaps when let go within its window and stays put outside it, counts once toward the
// completion; and every level of the rotate family played by its solver completes once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/LevelTypes.h"
#include "levels/rotate/CircleRotate/CircleRotateManager.h"
#include "levels/rotate/CircleRotate/CircleSwipeRotator2D.h"
#include "levels/rotate/templates/rotate/RotateSolving.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"
#include "levels/rotate/templates/rotate/SwipePart.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::CircleRotate::CircleSwipeRotator2D;
namespace R = Velmora::Trickset::Rotate;

// ---- the angle arithmetic ----

struct AngleCase {
    float in, out;
};

// Both -180 and 180 come back unchanged although they are the same direction. Larger angles lose
// whole turns: 540 - 360 is 180, and 725 - 720 is 5.
TEST(RotatorAngles, NormalizeWrapsIntoPlusMinus180KeepingBothEnds) {
    for (const AngleCase c : {AngleCase{190, -170}, {-190, 170}, {180, 180}, {-180, -180}, {540, 180}, {725, 5}, {0, 0}})
        EXPECT_FLOAT_EQ(R::NormalizeAngle(c.in), c.out) << c.in;
}

struct DeltaCase {
    float from, to, delta;
};

// From 170 to -170 the plain difference is -340, and adding a turn gives 20. A half turn comes out
// as +180 whichever sign the target has, unlike in NormalizeAngle, which keeps -180.
TEST(RotatorAngles, DeltaIsTheShortestSignedTurn) {
    for (const DeltaCase c : {DeltaCase{170, -170, 20}, {-170, 170, -20}, {0, 180, 180}, {0, -180, 180},
                              {10, 10, 0}, {0, 750, 30}, {810, 90, 0}, {0, -90, -90}})
        EXPECT_NEAR(R::DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " -> " << c.to;
}

// `from` and `to` are directions from the pivot, and `step` is the signed angle between them in
// degrees.
struct StepCase {
    engine::Vector2 from, to;
    float step;
};

// The step from (-1, 0) to (0, -1) crosses the seam at 180, where plain subtraction of the angles
// would give -270 instead of 90. A zero vector has no direction, so it yields no turn.
TEST(RotatorAngles, AStepIsPositiveCounterClockwiseAndZeroFromNowhere) {
    const float s = std::sqrt(0.5f);
    for (const StepCase c : {StepCase{{1, 0}, {0, 1}, 90}, {{0, 1}, {1, 0}, -90}, {{1, 0}, {s, -s}, -45},
                             {{-1, 0}, {0, -1}, 90}, {{1, 0}, {0, 0}, 0}, {{1, 0}, {1, 0}, 0}})
        EXPECT_NEAR(R::SignedStepAngle(c.from, c.to), c.step, 1e-3f) << c.step;
}

// ---- the rotator and its counter on a small level ----

const char* const kPrefab = R"({
  "name": "Kit",
  "components": [{"type": "CircleRotateManager", "targetCount": 2}],
  "children": [
    {"name": "Left", "transform": {"position": [-3, 0, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=100;fill=#3070ff"},
                    {"type": "CircleCollider2D", "radius": 1},
                    {"type": "Velmora.Trickset.CircleRotate.CircleSwipeRotator2D", "targetRotation": 90,
                     "onCompleted": [{"target": ".", "component": "CircleRotateManager", "method": "CompleteLevel"}]}]},
    {"name": "Right", "transform": {"position": [3, 0, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=100;fill=#ff7030"},
                    {"type": "CircleCollider2D", "radius": 1},
                    {"type": "Velmora.Trickset.CircleRotate.CircleSwipeRotator2D", "targetRotation": -60,
                     "onCompleted": [{"target": ".", "component": "CircleRotateManager", "method": "CompleteLevel"}]}]}
  ]
})";

// Loads the two-part kit with no level around it. Both parts start at 0 with right angles of 90
// and -60, far outside their windows, so neither snaps by itself, and the counter needs both.
class RotatorKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        // The flag is static and blocks presses, so it is cleared before the test as well as after
        // it.
        GameBase::isInternetPanel = false;
        root = h.LoadJson(kPrefab, "kit.json");
        ASSERT_NE(root, nullptr);
        h.Step();
        left = h.Find("Left")->GetComponent<CircleSwipeRotator2D>();
        right = h.Find("Right")->GetComponent<CircleSwipeRotator2D>();
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    void TearDown() override { GameBase::isInternetPanel = false; }

    // `degrees` is where the finger stands around the pivot, with 0 to the right, not the part's
    // own angle. The default radius keeps it inside the collider of radius 1 and well away from
    // the pivot.
    static engine::Vector3 OnCircle(const CircleSwipeRotator2D* part, float degrees, float radius = 0.7f) {
        const float a = degrees * engine::math::Deg2Rad;
        return part->transform()->position() + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * radius;
    }
    /// Moves a finger that is down on `part` along its circle in `steps` frames.
    void TurnFinger(int finger, const CircleSwipeRotator2D* part, float from, float to, int steps = 20) {
        // Small steps keep the direction of each turn clear: 45 degrees in 20 frames is 2.25 a
        // frame, far from the half turn where the shorter way flips.
        for (int i = 1; i <= steps; ++i) {
            ASSERT_TRUE(h.touchMove(finger, OnCircle(part, from + (to - from) * static_cast<float>(i) / steps)));
            h.Step();
        }
    }
    // The angle on screen, wrapped to +-180. `desiredRotationZ` keeps whole turns, so the two can
    // differ by multiples of 360.
    float Shown(const CircleSwipeRotator2D* part) const {
        return R::NormalizeAngle(part->transform()->eulerAngles().z);
    }

    harness::Harness h;
    engine::GameObject* root = nullptr;
    CircleSwipeRotator2D* left = nullptr;
    CircleSwipeRotator2D* right = nullptr;
};

struct ReleaseCase {
    const char* name;
    float turn;  // degrees swiped from the starting angle 0 (right angle 90)
    bool snaps;
};

class RotatorRelease : public RotatorKitTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Let go within 5 degrees of the right angle (a finger lands on whole pixels, so 4.9) the part snaps exactly there; at 5.1 it stays where
// it was set; a clockwise swipe turns it clockwise; whole turns on top of the way still count.
TEST_P(RotatorRelease, SnapsWithinTheWindowAndStaysOutsideIt) {
    const ReleaseCase& c = GetParam();
    harness::CompletionWatch watch(h);
    // The finger is held to at most 300 degrees a second: 810 degrees take 2.7 s, while turns
    // under 90 keep the 0.3 s minimum.
    ASSERT_TRUE(h.arc(left->gameObject(), 0.7f, 90.0f, 90.0f + c.turn, std::max(0.3f, std::abs(c.turn) / 300.0f)));
    // Longer than the 0.2 s snap, so a part that was going to lock has done so by now.
    h.Advance(0.6f);
    EXPECT_EQ(left->isCompleted, c.snaps);
    EXPECT_FALSE(left->isDragging);
    if (c.snaps) {
        EXPECT_NEAR(Shown(left), 90.0f, 1e-3f);
        // With its collider off, a locked part can no longer be pressed.
        EXPECT_FALSE(left->touchCollider->enabled());
    } else {
        EXPECT_NEAR(left->desiredRotationZ, c.turn, 0.05f);
        // Compared as a turn, so a whole turn between the shown and the set angle would not count
        // as a difference.
        EXPECT_NEAR(R::DeltaAngle(Shown(left), c.turn), 0.0f, 0.1f);
    }
    // One part of two is not enough, so the level must stay open even when this one snaps.
    EXPECT_EQ(root->GetComponent<CircleRotateManager>()->CurrentCount(), c.snaps ? 1 : 0);
    EXPECT_FALSE(watch.completed());
}

// The long swipes end on the right angle once whole turns are taken off: 810 - 720 is 90, and -270
// + 360 is 90.
INSTANTIATE_TEST_SUITE_P(Table, RotatorRelease,
                         ::testing::Values(ReleaseCase{"ShortBy4_9", 85.1f, true}, ReleaseCase{"PastBy4_9", 94.9f, true},
                                           ReleaseCase{"ShortBy5_1", 84.9f, false},
                                           ReleaseCase{"Clockwise", -30.0f, false},
                                           ReleaseCase{"TwoTurnsMore", 810.0f, true},
                                           ReleaseCase{"ClockwiseTheLongWay", -270.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The point lies inside the collider, but so close to the pivot that a tiny move would be a large
// turn: 0.1 sideways is 45 degrees here and about 8 at radius 0.7.
TEST_F(RotatorKitTest, APressNearThePivotStartsNoTurn) {
    ASSERT_TRUE(h.touchDown(0, left->transform()->position() + engine::Vector3(0.1f, 0.0f, 0.0f)));
    h.Step();
    EXPECT_FALSE(left->isDragging);
    ASSERT_TRUE(h.touchUp(0));
    h.Step();
}

TEST_F(RotatorKitTest, TwoFingersTurnTwoPartsEachOnlyItsOwn) {
    ASSERT_TRUE(h.touchDown(0, OnCircle(left, 0.0f)));
    ASSERT_TRUE(h.touchDown(1, OnCircle(right, 90.0f)));
    h.Step();
    ASSERT_TRUE(left->isDragging);
    ASSERT_TRUE(right->isDragging);
    EXPECT_EQ(left->activeFingerId, 0);
    EXPECT_EQ(right->activeFingerId, 1);
    // Both fingers move in the same frames, by different amounts and in opposite directions, so a
    // part that followed the wrong finger would end at the wrong angle.
    for (int i = 1; i <= 20; ++i) {
        ASSERT_TRUE(h.touchMove(0, OnCircle(left, 40.0f * static_cast<float>(i) / 20.0f)));
        ASSERT_TRUE(h.touchMove(1, OnCircle(right, 90.0f - 30.0f * static_cast<float>(i) / 20.0f)));
        h.Step();
    }
    EXPECT_NEAR(left->desiredRotationZ, 40.0f, 0.05f);
    EXPECT_NEAR(right->desiredRotationZ, -30.0f, 0.05f);
    ASSERT_TRUE(h.touchUp(0));
    ASSERT_TRUE(h.touchUp(1));
    // At 40 and -30 the parts are still 50 and 30 degrees short, so letting go of both must lock
    // neither.
    h.Advance(0.5f);
    EXPECT_FALSE(left->isCompleted);
    EXPECT_FALSE(right->isCompleted);
}

// A finger lifted mid-turn leaves the part where it was set and silent; the next press takes it
// on from there, and the second part's snap completes the level once, 0.5 s later.
TEST_F(RotatorKitTest, AFingerLiftedMidTurnLeavesThePartAndTheNextPressGoesOn) {
    // Created before either part locks, so that it sees any completion that comes too early.
    harness::CompletionWatch watch(h);
    ASSERT_TRUE(h.touchDown(0, OnCircle(left, 0.0f)));
    h.Step();
    TurnFinger(0, left, 0.0f, 45.0f);
    ASSERT_TRUE(h.touchUp(0));
    h.Advance(0.5f);
    EXPECT_FALSE(left->isDragging);
    EXPECT_FALSE(left->isRotationSoundPlaying);
    EXPECT_FALSE(left->isCompleted);
    EXPECT_NEAR(Shown(left), 45.0f, 0.1f);

    // The finger starts at 0 again although the part stands at 45. Only its travel counts, so 45 +
    // 45 reaches the right angle.
    ASSERT_TRUE(h.arc(left->gameObject(), 0.7f, 0.0f, 45.0f, 0.3f));
    h.Advance(0.5f);
    EXPECT_TRUE(left->isCompleted);
    ASSERT_TRUE(h.arc(right->gameObject(), 0.7f, 90.0f, 30.0f, 0.3f));
    // `arc` lifts the finger at its end, so this is the frame of the release.
    const int released = h.frame();
    ASSERT_TRUE(h.AdvanceUntil([this] { return right->isCompleted; }, 1.0f));
    const int snapped = h.frame();
    // 0.2 s is 12 frames; the lower bound of 10 allows for rounding and still fails if the part
    // jumps straight to its angle.
    EXPECT_GE(snapped - released, 10);  // the 0.2 s snap at 60 frames a second
    ASSERT_TRUE(watch.Await(1.0f));
    EXPECT_NEAR(static_cast<float>(watch.frame() - snapped) * h.config().frameSeconds, 0.5f, 0.05f);
    // A part's extra call counts nothing and asks for nothing again.
    auto* manager = root->GetComponent<CircleRotateManager>();
    manager->CompleteLevel();
    // The count stays at `targetCount` however often the handler is called after that.
    EXPECT_EQ(manager->CurrentCount(), 2);
}

TEST_F(RotatorKitTest, TheNoNetworkNoticeHoldsThePress) {
    GameBase::isInternetPanel = true;
    // The same press starts a drag in the other tests, so only the flag can be what holds it back.
    ASSERT_TRUE(h.touchDown(0, OnCircle(left, 0.0f)));
    h.Step();
    EXPECT_FALSE(left->isDragging);
    ASSERT_TRUE(h.touchUp(0));
    h.Step();
}

// No finger is involved: the part starts at 3 degrees, within the window of its default right
// angle. It still has to go through the snap and `onCompleted`, or a level with such a part could
// never reach its count.
TEST(RotatorStart, APartStartingInsideItsWindowSnapsOnTheFirstFrameAndCounts) {
    RegisterLevelTypes();
    harness::Harness h;
    engine::GameObject* root = h.LoadJson(R"({"name": "Kit",
      "components": [{"type": "CircleRotateManager", "targetCount": 1, "levelCompleteDelay": 0}],
      "children": [{"name": "Part", "transform": {"rotation": [0, 0, 3]},
        "components": [{"type": "CircleCollider2D", "radius": 1},
                       {"type": "Velmora.Trickset.CircleRotate.CircleSwipeRotator2D",
                        "onCompleted": [{"target": ".", "component": "CircleRotateManager", "method": "CompleteLevel"}]}]}]})",
                                          "start.json");
    ASSERT_NE(root, nullptr);
    // The watch has to exist before the first frame, because the snap starts there and the zero
    // delay lets the completion follow the lock closely.
    harness::CompletionWatch watch(h);
    h.Step();
    EXPECT_TRUE(h.Find("Part")->GetComponent<CircleSwipeRotator2D>()->isCompleting);
    ASSERT_TRUE(watch.Await(0.5f));
    EXPECT_EQ(root->GetComponent<CircleRotateManager>()->CurrentCount(), 1);
}

// ---- the family's levels ----

struct FamilyCase {
    // Has to match the project's name for the level exactly, since rows are looked up by it.
    const char* level;
    /// Parts the level has to turn.
    int parts;
    /// Seconds from the last part's lock to the completion request.
    float completionAfterLock;
};

// GoogleTest finds this by argument lookup and prints the level's name in failures instead of the
// bytes of the struct.
void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.level; }

const FamilyCase kCases[] = {
    {"CircleRotate", 3, 0.5f},
    {"Pigeons", 4, 0.5f},
    {"Gramophone", 1, 0.5f},
};

// Keeps the rows whose level the project lists, in the project's order. A row for an unlisted
// level is dropped quietly; a listed level without a row adds nothing here and is caught by the
// last test.
std::vector<FamilyCase> ListedCases() {
    std::vector<FamilyCase> out;
    for (const std::string& level : harness::ProjectFamily("rotate"))
        for (const FamilyCase& c : kCases)
            if (level == c.level) out.push_back(c);
    return out;
}

class RotateFamilyTest : public level_test::GameplayLevelTest, public ::testing::WithParamInterface<FamilyCase> {
protected:
    // SwipePart is not itself a component type that can be searched for, so every component below
    // the level is tried with a cast. This finds the parts of each level whatever their own class
    // is.
    std::vector<R::SwipePart*> Parts() const {
        std::vector<R::SwipePart*> out;
        for (engine::Component* c : h->levelObject()->GetComponentsInChildren<engine::Component>())
            if (auto* p = dynamic_cast<R::SwipePart*>(c)) out.push_back(p);
        return out;
    }
};

// A part turned the wrong way and let go locks nothing; the solver's swipes lock every part and
// the completion comes once, on time after the last lock.
TEST_P(RotateFamilyTest, WrongTurnsLockNothingAndTheSolverCompletesOnce) {
    const FamilyCase& c = GetParam();
    Play(c.level);
    ASSERT_TRUE(h->WaitForLevelReady());
    const std::vector<R::SwipePart*> parts = Parts();
    // Checked before `front()` is used, which needs at least one part.
    ASSERT_EQ(static_cast<int>(parts.size()), c.parts);
    // TurnPart takes the part both as a component and as a SwipePart, so the pointer is cast back
    // across.
    auto* first = dynamic_cast<engine::Component*>(parts.front());
    // The sign is the opposite of the turn still to go: a part that needs +120 is swiped by -40
    // and ends no nearer its right angle.
    const float away = parts.front()->TurnToGo() > 0.0f ? -40.0f : 40.0f;
    ASSERT_TRUE(levels::rotate::TurnPart(*h, *first, *parts.front(), away));
    h->Advance(0.6f);
    EXPECT_FALSE(parts.front()->Locked());
    // `completedAt` is negative until the level has completed.
    EXPECT_LT(completedAt, 0.0f);

    ASSERT_TRUE(Solve(c.level));
    for (R::SwipePart* p : parts) EXPECT_TRUE(p->Locked());
    // Leaves time for a second completion to show up, so that the count below means exactly one.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    // The latest `onCompleted` among all parts marks the last lock. If none was raised, -1 remains
    // and the assertion stops the test before a meaningless time is computed.
    int lastLock = -1;
    for (const harness::EventRaise& e : h->sceneEvents())
        if (e.field == "onCompleted") lastLock = std::max(lastLock, e.frame);
    ASSERT_GE(lastLock, 0);
    // The lock is recorded as a frame number and the completion in seconds, so the frame is
    // converted first: at 60 frames a second, frame 120 is 2.0 s.
    EXPECT_NEAR(completedAt - static_cast<float>(lastLock) * h->config().frameSeconds, c.completionAfterLock,
                2.5f * h->config().frameSeconds);
}

INSTANTIATE_TEST_SUITE_P(Rotate, RotateFamilyTest, ::testing::ValuesIn(ListedCases()),
                         [](const auto& info) { return std::string(info.param.level); });
// If the project lists none of the levels in the table, the suite has no cases, which GoogleTest
// would otherwise report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RotateFamilyTest);

// Covers what ListedCases passes over: a level added to the family without a row fails here by
// name instead of going untested.
TEST(RotateFamily, EveryLevelOfTheFamilyIsInTheTable) {
    for (const std::string& level : harness::ProjectFamily("rotate"))
        EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases), [&](const auto& c) { return level == c.level; }))
            << level;
}

}  // namespace
