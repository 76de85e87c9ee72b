// Line geometry (quads per segment, joins, caps, gradients), the line renderer's points and
// spaces, and the trail's point history (spacing, expiry, emitting).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/fx/LineGeometry.h"
#include "engine/render/fx/LineRenderer.h"
#include "engine/render/fx/TrailRenderer.h"
#include "tests/render_fx/FxFixture.h"

using namespace engine;
using namespace fxtest;

namespace {

::testing::AssertionResult Same(Vector2 a, Vector2 b, float tolerance = 1e-5f) {
    // The tolerance bounds the distance between the two points, not each coordinate on its own.
    // Returning an AssertionResult lets EXPECT_TRUE print both points when they differ.
    if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

// Gives all points one width and colour, so a test that needs a gradient builds its LinePoint list
// by hand.
std::vector<LinePoint> Points(std::initializer_list<Vector2> at, float width = 0.2f, Color color = Color::white()) {
    std::vector<LinePoint> out;
    for (Vector2 p : at) out.push_back({p, width, color});
    return out;
}

// ---- geometry ----

struct QuadCountCase {
    // Free text for failure messages; it holds spaces, so it cannot serve as a test name.
    const char* what;
    std::vector<Vector2> points;
    LineStyle style;
    // Expected total: segments, plus the join quads at each bend, plus the cap quads at both ends
    // of an open line.
    size_t quads;
};

// GoogleTest finds this operator when it prints a failing parameter. Without it the case would
// show up as a dump of raw bytes.
std::ostream& operator<<(std::ostream& os, const QuadCountCase& c) { return os << c.what; }

class LineQuadCountTest : public ::testing::TestWithParam<QuadCountCase> {};

// Width and colour are the same at all points, so no gradient splitting adds to the count. An open
// bend with round joins of 4 gives 2 segments + 1 join * 4 = 6 quads; looped with joins of 2 it
// gives 3 segments + 3 joins * 2 = 9.
TEST_P(LineQuadCountTest, BuildsOneQuadPerSegmentPlusJoinsAndCaps) {
    const QuadCountCase& c = GetParam();
    std::vector<LinePoint> pts;
    for (Vector2 p : c.points) pts.push_back({p, 0.2f, Color::white()});
    EXPECT_EQ(BuildLineQuads(pts, c.style).size(), c.quads);
}

// One left turn: 2 segments and 1 join when open, 3 segments and 3 joins when looped.
const std::vector<Vector2> kBend = {{0, 0}, {1, 0}, {1, 1}};

// The style fields are loop, quads per join and quads per cap, in that order. Repeated points add
// no segment: (0,0), (0,0), (1,0) builds one quad, and a loop whose last point equals its first
// builds 3 rather than 4. The lambda names the tests by index, because GoogleTest names may not
// contain the spaces found in the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Table, LineQuadCountTest,
    ::testing::Values(QuadCountCase{"two points", {{0, 0}, {1, 0}}, {}, 1},
                      QuadCountCase{"three points open", kBend, {}, 2},
                      QuadCountCase{"three points looped", kBend, {true, 0, 0}, 3},
                      QuadCountCase{"square looped", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {true, 0, 0}, 4},
                      QuadCountCase{"loop closed by a repeated first point", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, {true, 0, 0}, 3},
                      QuadCountCase{"round join of four", kBend, {false, 4, 0}, 2 + 4},
                      QuadCountCase{"round caps of three", kBend, {false, 0, 3}, 2 + 2 * 3},
                      QuadCountCase{"a loop has no caps", kBend, {true, 0, 3}, 3},
                      QuadCountCase{"looped round joins", kBend, {true, 2, 0}, 3 + 3 * 2},
                      QuadCountCase{"repeated point counts once", {{0, 0}, {0, 0}, {1, 0}}, {}, 1},
                      QuadCountCase{"two points cannot loop", {{0, 0}, {1, 0}}, {true, 0, 0}, 1},
                      QuadCountCase{"one point", {{0, 0}}, {}, 0},
                      QuadCountCase{"coincident points", {{2, 2}, {2, 2}}, {}, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(LineGeometryTest, AStraightSegmentIsItsWidthAcross) {
    const auto quads = BuildLineQuads(Points({{0, 0}, {2, 0}}, 0.5f), {});
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(Same(quads[0].corners[0], {0, -0.25f}));
    EXPECT_TRUE(Same(quads[0].corners[1], {2, -0.25f}));
    EXPECT_TRUE(Same(quads[0].corners[2], {2, 0.25f}));
    EXPECT_TRUE(Same(quads[0].corners[3], {0, 0.25f}));
}

// At a right-angle bend the mitre runs along the diagonal, with length 0.1 * sqrt(2) for a half
// width of 0.1. That is an offset of (0.1, -0.1) from the bend at (1, 0), giving (1.1, -0.1)
// outside and (0.9, 0.1) inside.
TEST(LineGeometryTest, MitredJoinsShareTheirCorners) {
    const auto quads = BuildLineQuads(Points({{0, 0}, {1, 0}, {1, 1}}, 0.2f), {});
    ASSERT_EQ(quads.size(), 2u);
    // The end of the first segment is the start of the second: no gap, no overlap.
    EXPECT_TRUE(Same(quads[0].corners[1], quads[1].corners[0]));
    EXPECT_TRUE(Same(quads[0].corners[2], quads[1].corners[3]));
    // Turning left, the outer corner lies right and below the bend.
    EXPECT_TRUE(Same(quads[0].corners[1], {1.1f, -0.1f}));
    EXPECT_TRUE(Same(quads[0].corners[2], {0.9f, 0.1f}));
}

// The line almost doubles back on itself, with about 0.01 radians between the two segments. An
// uncut mitre would reach roughly 0.1 / sin(0.005), or 20 units, past the bend; the limit is four
// half widths, here 0.4.
TEST(LineGeometryTest, ASharpTurnIsCutAtTheMitreLimit) {
    const auto quads = BuildLineQuads(Points({{0, 0}, {1, 0}, {0, 0.01f}}, 0.2f), {});
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_LE(glm::length(quads[0].corners[1] - Vector2(1, 0)), 0.1f * 4.0f + 1e-4f);
}

// A quad carries a single colour, so a blend from red to blue has to be stepped over several
// quads. The test leaves the exact number open and asks for more than 4, with the end pieces close
// to the end colours.
TEST(LineGeometryTest, AColourGradientIsSplitIntoTouchingQuads) {
    std::vector<LinePoint> pts = {{{0, 0}, 0.2f, {1, 0, 0, 1}}, {{1, 0}, 0.2f, {0, 0, 1, 1}}};
    const auto quads = BuildLineQuads(pts, {});
    ASSERT_GT(quads.size(), 4u);
    EXPECT_GT(quads.front().color.r, 0.9f);
    EXPECT_GT(quads.back().color.b, 0.9f);
    // The end of one piece must be the start of the next, or seams would show along the gradient.
    for (size_t i = 1; i < quads.size(); ++i) EXPECT_TRUE(Same(quads[i - 1].corners[1], quads[i].corners[0])) << i;
    EXPECT_TRUE(Same(quads.back().corners[1], {1, -0.1f}));
}

// With half a width of 0.1, a line from x 0 to x 1 must span -0.1 to 1.1. Starting both extremes
// at 0 does not disturb the result, since the line itself contains x 0.
TEST(LineGeometryTest, CapsReachHalfAWidthBeyondTheEnds) {
    const auto quads = BuildLineQuads(Points({{0, 0}, {1, 0}}, 0.2f), {false, 0, 4});
    float minX = 0, maxX = 0;
    for (const LineQuad& q : quads)
        for (Vector2 c : q.corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
        }
    EXPECT_NEAR(minX, -0.1f, 1e-5f);
    EXPECT_NEAR(maxX, 1.1f, 1e-5f);
}

// ---- line renderer ----

class LineRendererTest : public FxTest {
protected:
    // Sets both widths alike, so a test sees tapering only if it changes one of them. The new line
    // already has two points.
    LineRenderer* MakeLine() {
        auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
        line->startWidth = line->endWidth = 0.2f;
        return line;
    }
};

// The middle point is 1 unit along a line of length 3, so its width is 1 - 1/3 = 2/3. Blending by
// point index would give 1/2 there, which is why the points are spaced unevenly.
TEST_F(LineRendererTest, WidthBlendsByDistanceAlongTheLine) {
    LineRenderer* line = MakeLine();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    line->startWidth = 1.0f;
    line->endWidth = 0.0f;
    const auto quads = line->BuildQuads();
    ASSERT_EQ(quads.size(), 2u);
    // A third of the way along, the line is two thirds as wide.
    EXPECT_NEAR(quads[0].corners[2].y - quads[0].corners[1].y, 2.0f / 3.0f, 1e-5f);
}

// Scale 2 and the offset (5, 1) take the points to (5, 1) and (7, 1). The width stays in world
// units: the lower edge is at 1 - 0.1 = 0.9, where a scaled width would put it at 0.8.
TEST_F(LineRendererTest, LocalPositionsFollowTheTransform) {
    LineRenderer* line = MakeLine();
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->transform()->SetPosition({5, 1, 0});
    line->transform()->SetLocalScale({2, 2, 1});
    const auto quads = line->BuildQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(Same(quads[0].corners[0], {5, 0.9f}));
    EXPECT_TRUE(Same(quads[0].corners[1], {7, 0.9f}));
}

TEST_F(LineRendererTest, PositionCountResizesAndSetPositionFillsIn) {
    LineRenderer* line = MakeLine();
    EXPECT_EQ(line->positionCount(), 2);
    line->SetPositionCount(0);
    EXPECT_TRUE(line->BuildQuads().empty());
    // Point 0 is left as the resize made it. Two quads result only if it differs from point 1, as
    // coincident points build nothing.
    line->SetPositionCount(3);
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {1, 1, 0});
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 1, 0));
    EXPECT_EQ(line->BuildQuads().size(), 2u);
}

// With two points, index 2 is the first one past the end and -1 lies before the start. The write
// and the read log one error each, hence 2; the write does not grow the line, and the read returns
// a zero vector.
TEST_F(LineRendererTest, AnIndexOutsideThePointsIsOneErrorAndChangesNothing) {
    LineRenderer* line = MakeLine();
    LogCapture log;
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(-1), Vector3(0.0f));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(line->positionCount(), 2);
}

// Half the width, 0.1, is added around the points. The checks are one-sided, so looser bounds also
// pass, but bounds that cut into the line do not.
TEST_F(LineRendererTest, BoundsCoverThePointsAndTheWidth) {
    LineRenderer* line = MakeLine();
    line->SetPositions({{-1, 0, 0}, {3, 2, 0}});
    const Bounds b = line->bounds();
    EXPECT_LE(b.min().x, -1.1f);
    EXPECT_GE(b.max().x, 3.1f);
    EXPECT_GE(b.max().y, 2.1f);
}

// ---- trail renderer ----

class TrailTest : public FxTest {
protected:
    // A frame lasts 1/64 s, so the 0.5 s lifetime is 32 frames. Both settings are exact binary
    // fractions, which lets the tests below count points exactly at the limits.
    void SetUp() override {
        FxTest::SetUp();
        trail = GameObject::Create("Coin")->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 0.125f;
    }
    /// Moves the object by `step` along x before each of `frames` frames.
    void Move(int frames, float step) {
        // Moving before the step means the frame sees the new position, so the first point lies at
        // x = step and not at 0. A step of 0 just lets time pass.
        for (int i = 0; i < frames; ++i) {
            trail->transform()->Translate({step, 0, 0});
            engine.Step(kDt);
        }
    }
    TrailRenderer* trail = nullptr;
};

// The first 16 frames leave points at x 0.25 to 4.0. At frame 40 those from frames 1 to 8 have
// reached 32 frames of age, so 9 to 16 remain and index 0, the oldest, is at 2.25.
TEST_F(TrailTest, PointsExpireAfterTheirTime) {
    Move(16, 0.25f);  // a point each frame, left at frames 1..16
    EXPECT_EQ(trail->positionCount(), 16);
    Move(24, 0.0f);  // frame 40: points left 32 frames (0.5 s) ago or earlier are gone
    EXPECT_EQ(trail->positionCount(), 8);
    EXPECT_FLOAT_EQ(trail->GetPosition(0).x, 9 * 0.25f);
    Move(8, 0.0f);
    ASSERT_EQ(trail->positionCount(), 1) << "every moving point is gone; the resting object keeps one";
    EXPECT_FLOAT_EQ(trail->GetPosition(0).x, 16 * 0.25f);
    // The one point left coincides with the object, so there is no length to draw.
    EXPECT_TRUE(trail->BuildQuads().empty());
}

// Points fall on frames 1, 3, 5 and 7. Two moves of 0.0625 make exactly 0.125, so a distance equal
// to the minimum is enough.
TEST_F(TrailTest, APointIsLeftOnlyAfterTheMinimumDistance) {
    Move(8, 0.0625f);  // half the minimum distance per frame
    ASSERT_EQ(trail->positionCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(trail->GetPosition(i).x, 0.0625f * static_cast<float>(1 + 2 * i));
}

// The 8 frames take 1/8 s, so nothing expires. The ribbon ends at the last point, x 1.0, although
// the object has gone on to 2.0.
TEST_F(TrailTest, NotEmittingLeavesNoPointsAndDetachesTheRibbon) {
    Move(4, 0.25f);
    trail->emitting = false;
    Move(4, 0.25f);
    EXPECT_EQ(trail->positionCount(), 4);
    const auto quads = trail->BuildQuads();
    ASSERT_EQ(quads.size(), 3u) << "the four points only, not reaching the object";
    EXPECT_NEAR(quads.back().corners[1].x, 1.0f, 1e-5f);
}

// Eight points at x 0.25 to 2.0 give 7 pieces, and an eighth joins the last point to the object at
// 2.0625. No frame is stepped after the final move, so BuildQuads must read the object's current
// position. startWidth belongs to the object's end, the last quad; endWidth to the oldest point,
// the first quad.
TEST_F(TrailTest, TheNewestPieceReachesTheObjectAndIsWidest) {
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    Move(8, 0.25f);
    trail->transform()->Translate({0.0625f, 0, 0});  // moved less than the minimum: no new point
    const auto quads = trail->BuildQuads();
    ASSERT_EQ(quads.size(), 8u);
    const LineQuad& head = quads.back();
    EXPECT_NEAR(0.5f * (head.corners[1].x + head.corners[2].x), 2.0625f, 1e-5f);
    EXPECT_NEAR(head.corners[2].y - head.corners[1].y, 0.4f, 1e-5f);
    EXPECT_LT(quads.front().corners[3].y - quads.front().corners[0].y, 0.4f);
    EXPECT_LT(quads.front().color.a, head.color.a) << "the tail fades";
}

// The object moves on while the trail is disabled. Old points surviving that would be joined to
// the new ones by a long streak, so enabling must begin from none.
TEST_F(TrailTest, ClearAndReenablingStartAFreshTrail) {
    Move(4, 0.25f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    Move(4, 0.25f);
    trail->SetEnabled(false);
    Move(4, 0.25f);
    trail->SetEnabled(true);
    EXPECT_EQ(trail->positionCount(), 0);
    Move(1, 0.25f);
    EXPECT_EQ(trail->positionCount(), 1);
}

}  // namespace
