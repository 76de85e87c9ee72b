// The 2D path component: length, points by distance and end behaviour, closest distance.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Path2D.h"

using namespace engine;

namespace {

// Builds a path component on a fresh engine and queries it by distance, by time and by nearest
// point. Distances are measured along the path from its first point, and a closed path also counts
// the edge back to the start. The tests set the public fields directly and then query, so results
// have to reflect the current points and transform.
class TweenPath2D : public ::testing::Test {
protected:
    Path2D* MakePath(std::vector<Vector2> points, PathType type, bool closed) {
        auto* p = GameObject::Create("Path")->AddComponent<Path2D>();
        p->points = std::move(points);
        p->pathType = type;
        p->closed = closed;
        return p;
    }
    static void ExpectNear(Vector2 a, Vector2 b, float tol = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
    }
    Engine engine;
};

TEST_F(TweenPath2D, ClosedSquare) {
    Path2D* p = MakePath({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, PathType::Linear, true);
    // Four sides of 2 units, the closing one included.
    EXPECT_FLOAT_EQ(p->length(), 8);
    ExpectNear(p->PointAtDistance(3), {2, 1});
    // On a length of 8, distance 9 wraps to 1 and -1 wraps to 7, which lies on the closing edge.
    ExpectNear(p->PointAtDistance(9, PathEnd::Loop), {1, 0});
    ExpectNear(p->PointAtDistance(-1, PathEnd::Loop), {0, 1});
    // Going 1 past the end turns back to distance 7, while Stop stays at 8, which is the start
    // point of a closed path.
    ExpectNear(p->PointAtDistance(9, PathEnd::Reverse), {0, 1});
    ExpectNear(p->PointAtDistance(9, PathEnd::Stop), {0, 0});
    ExpectNear(p->PointAtTime(0.5f), {2, 2});
    ExpectNear(p->DirectionAtDistance(3), {0, 1});
    // ClosestDistance returns the position along the path, not the gap to it: (2.5, 1) projects
    // onto (2, 1), which is 2 + 1 = 3 from the start.
    EXPECT_NEAR(p->ClosestDistance({2.5f, 1}), 3, 1e-4f);
    EXPECT_NEAR(p->ClosestDistance({1, -1}), 1, 1e-4f);
    // Nearest is (0, 1.5) on the closing edge: 6 units for three sides plus 0.5.
    EXPECT_NEAR(p->ClosestDistance({-0.5f, 1.5f}), 6.5f, 1e-4f);
}

TEST_F(TweenPath2D, OpenPathClampsAndPingPongs) {
    Path2D* p = MakePath({{0, 0}, {4, 0}}, PathType::Linear, false);
    ExpectNear(p->PointAtDistance(5, PathEnd::Stop), {4, 0});
    ExpectNear(p->PointAtDistance(5, PathEnd::Reverse), {3, 0});
    ExpectNear(p->PointAtDistance(-1, PathEnd::Stop), {0, 0});
    // The nearest point is the open end (4, 0), so the result is the full length.
    EXPECT_NEAR(p->ClosestDistance({10, 3}), 4, 1e-5f);
}

TEST_F(TweenPath2D, CatmullRomPassesThroughItsPointsAndIsLongerThanTheChords) {
    const std::vector<Vector2> pts{{0, 0}, {1, 1}, {2, 0}, {3, 1}};
    Path2D* p = MakePath(pts, PathType::CatmullRom, false);
    for (const Vector2& q : pts) {
        // The two queries must be inverses at each waypoint: its distance, fed back, returns the
        // waypoint.
        const float d = p->ClosestDistance(q);
        ExpectNear(p->PointAtDistance(d), q, 1e-4f);
    }
    // The three chords are each the square root of 2 long; the upper bound catches a curve that
    // swings far out.
    EXPECT_GT(p->length(), 3 * std::sqrt(2.0f));
    EXPECT_LT(p->length(), 3 * std::sqrt(2.0f) * 1.3f);
}

TEST_F(TweenPath2D, LocalPointsFollowTheTransformAndChangesAreSeen) {
    Path2D* p = MakePath({{0, 0}, {1, 0}}, PathType::Linear, false);
    p->useLocalSpace = true;
    p->transform()->SetLocalPosition({10, 5, 0});
    p->transform()->SetLocalScale(Vector3(2));
    // Length is in world units: the local length 1 is doubled by the scale.
    EXPECT_FLOAT_EQ(p->length(), 2);
    // World distance 1 is local 0.5, which maps to 10 + 2 * 0.5 = 11 in x.
    ExpectNear(p->PointAtDistance(1), {11, 5});
    // Only the transform changes here, then only the points, so neither change may be hidden by an
    // earlier result.
    p->transform()->SetLocalPosition({0, 0, 0});
    ExpectNear(p->PointAtDistance(1), {1, 0});
    p->points.push_back({1, 3});
    EXPECT_FLOAT_EQ(p->length(), 2 + 6);
}

}  // namespace
