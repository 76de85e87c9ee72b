// Ray casts, overlaps, distances and bounds; the 3D ray cast against boxes.
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"

namespace physics_test {
namespace {

using PhysicsQueryTest = PhysicsTest;

std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject()->name);
    return out;
}
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.collider->gameObject()->name);
    return out;
}

struct MaskCase {
    const char* name;
    int mask;
    std::vector<std::string> expected;  // in hit order
};

class PhysicsMasks : public PhysicsQueryTest, public ::testing::WithParamInterface<MaskCase> {
protected:
    void SetUp() override {
        PhysicsQueryTest::SetUp();
        // Three overlapping boxes on the x axis at x = 1, 2, 3, on layers 0, 2 (ignore ray cast) and 8.
        Box("OnDefault", {1, 0, 0}, {1.5f, 1}, false, 0);
        Box("OnIgnore", {2, 0, 0}, {1.5f, 1}, false, LayerMask::IgnoreRaycastLayer);
        Box("OnPieces", {3, 0, 0}, {1.5f, 1}, false, 8);
    }
};

TEST_P(PhysicsMasks, EveryQueryHonoursTheMask) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, Physics2D::kInfinity, c.mask)), c.expected);
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2, 0}, {6, 0.5f}, 0, c.mask)), c.expected) << "same z: creation order";
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 0}, 3, c.mask)), c.expected);
    const RaycastHit2D first = Physics2D::Raycast({-5, 0}, {1, 0}, Physics2D::kInfinity, c.mask);
    EXPECT_EQ(static_cast<bool>(first), !c.expected.empty());
    if (first) {
        EXPECT_EQ(first.collider->gameObject()->name, c.expected.front());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layers, PhysicsMasks,
    ::testing::Values(MaskCase{"Default", LayerMask::DefaultRaycastLayers, {"OnDefault", "OnPieces"}},
                      MaskCase{"EmptyOrDefault", LayerMask::OrDefault(0), {"OnDefault", "OnPieces"}},
                      MaskCase{"Empty", 0, {}},
                      MaskCase{"Everything", LayerMask::Everything, {"OnDefault", "OnIgnore", "OnPieces"}},
                      MaskCase{"PiecesOnly", 1 << 8, {"OnPieces"}},
                      MaskCase{"IgnoreOnly", 1 << LayerMask::IgnoreRaycastLayer, {"OnIgnore"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueryTest, ZeroLengthRayIsAPointQueryNearestZFirstThenOldestFirst) {
    Box("Back", {0, 0, 2});
    Box("FrontOld", {0, 0, -1});
    Circle("Middle", {0.2f, 0, 0}, 0.5f, true);
    Box("FrontNew", {0, 0, -1});
    Box("Elsewhere", {5, 0, -3});
    const std::vector<std::string> order{"FrontOld", "FrontNew", "Middle", "Back"};

    // The orthographic camera pick: a ray whose direction has no x or y.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 0})), order);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 0)), order) << "zero distance";
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), order);
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "FrontOld");
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, Vector2(0, 0));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject()->name, "FrontOld");
    EXPECT_EQ(Physics2D::OverlapPoint({9, 9}), nullptr);
}

TEST_F(PhysicsQueryTest, RayHitsInDistanceOrderWithFaceNormals) {
    Box("Far", {6, 0, 0});
    Circle("Near", {3, 0, 0}, 0.5f);
    Box("Start", {0, 0, 0}, {2, 2});
    const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Start", "Near", "Far"}));
    EXPECT_EQ(hits[0].distance, 0) << "starting inside a collider hits it at once";
    EXPECT_EQ(hits[0].normal, Vector2(-1, 0));
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[1].point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4f);
    EXPECT_NEAR(hits[1].fraction, 0.25f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-4f);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 2.4f)), std::vector<std::string>{"Start"});
}

TEST_F(PhysicsQueryTest, TriggersCountUnlessSwitchedOff) {
    Box("Zone", {0, 0, 0}, {1, 1}, true);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}));
}

TEST_F(PhysicsQueryTest, QueriesSeeCollidersWhereTheirTransformsAreNow) {
    BoxCollider2D* piece = Box("Piece", {0, 0, 0});
    Step();
    piece->transform()->SetPosition({4, 0, 0});  // no physics step in between
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), piece);
    EXPECT_TRUE(piece->OverlapPoint({4.4f, 0.4f}));
    piece->transform()->SetLocalScale({2, 1, 1});
    EXPECT_NEAR(piece->bounds().size().x, 2, 1e-5f) << "size scales with the transform";
    EXPECT_NEAR(piece->bounds().center.x, 4, 1e-5f);
    piece->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), nullptr);
    EXPECT_FALSE(piece->OverlapPoint({4, 0}));
}

TEST_F(PhysicsQueryTest, DistanceBetweenCollidersIsNegativeWhenOverlapping) {
    CircleCollider2D* a = Circle("A", {0, 0, 0}, 0.5f);
    CircleCollider2D* b = Circle("B", {2, 0, 0}, 0.5f);
    ColliderDistance2D d = a->Distance(b);
    ASSERT_TRUE(d.isValid);
    EXPECT_FALSE(d.isOverlapped);
    EXPECT_NEAR(d.distance, 1, 1e-4f);
    EXPECT_NEAR(d.pointA.x, 0.5f, 1e-4f);
    EXPECT_NEAR(d.pointB.x, 1.5f, 1e-4f);
    EXPECT_NEAR(d.normal.x, 1, 1e-4f);

    b->transform()->SetPosition({0.8f, 0, 0});
    d = Physics2D::Distance(a, b);
    EXPECT_TRUE(d.isOverlapped);
    EXPECT_NEAR(d.distance, -0.2f, 1e-3f);
    EXPECT_NEAR(d.normal.x, 1, 1e-3f);

    b->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Distance(a, b).isValid);
}

struct ShapeCase {
    const char* name;
    std::function<Collider2D*(GameObject*)> make;  // on an object at the origin scaled (2, 1)
    std::vector<Vector2> inside, outside;
    Vector2 boundsSize;
};

class PhysicsShapes : public PhysicsQueryTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(PhysicsShapes, ShapesScaleWithTheirTransform) {
    GameObject* go = Object("Shape");
    go->transform()->SetLocalScale({2, 1, 1});
    Collider2D* c = GetParam().make(go);
    for (Vector2 p : GetParam().inside) EXPECT_TRUE(c->OverlapPoint(p)) << "(" << p.x << ", " << p.y << ") inside";
    for (Vector2 p : GetParam().outside) EXPECT_FALSE(c->OverlapPoint(p)) << "(" << p.x << ", " << p.y << ") outside";
    EXPECT_NEAR(c->bounds().size().x, GetParam().boundsSize.x, 1e-4f);
    EXPECT_NEAR(c->bounds().size().y, GetParam().boundsSize.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PhysicsShapes,
    ::testing::Values(
        ShapeCase{"BoxWithOffset",
                  [](GameObject* go) -> Collider2D* {
                      auto* b = go->AddComponent<BoxCollider2D>();
                      b->SetSize({1, 2});
                      b->SetOffset({1, 0});
                      return b;
                  },
                  {{1.1f, 0.9f}, {2.9f, -0.9f}},
                  {{0.9f, 0}, {3.1f, 0}},
                  {2, 2}},
        ShapeCase{"RoundedBox",
                  [](GameObject* go) -> Collider2D* {
                      auto* b = go->AddComponent<BoxCollider2D>();
                      b->SetSize({1, 1});
                      b->SetEdgeRadius(0.25f);
                      return b;
                  },
                  {{0.9f, 0.4f}},
                  {{1.1f, 0}},
                  {2.5f, 1.5f}},
        ShapeCase{"CircleTakesTheLargerScale",
                  [](GameObject* go) -> Collider2D* { return go->AddComponent<CircleCollider2D>(); },
                  {{0, 0.9f}, {0.9f, 0}},
                  {{0, 1.1f}},
                  {2, 2}},
        ShapeCase{"VerticalCapsule",
                  [](GameObject* go) -> Collider2D* {
                      auto* c = go->AddComponent<CapsuleCollider2D>();
                      c->SetSize({0.5f, 2});  // scaled: 1 wide, 2 tall, ends of radius 0.5
                      return c;
                  },
                  {{0, 0.95f}, {0.45f, 0}, {0, -0.95f}},
                  {{0.45f, 0.95f}, {0.55f, 0}},
                  {1, 2}},
        ShapeCase{"HorizontalCapsule",
                  [](GameObject* go) -> Collider2D* {
                      auto* c = go->AddComponent<CapsuleCollider2D>();
                      c->SetSize({2, 1});  // scaled: 4 long, 1 high
                      c->SetDirection(CapsuleDirection2D::Horizontal);
                      return c;
                  },
                  {{1.95f, 0}, {0, 0.45f}},
                  {{1.95f, 0.45f}, {2.05f, 0}},
                  {4, 1}},
        ShapeCase{"EdgeHasNoInside",
                  [](GameObject* go) -> Collider2D* {
                      auto* e = go->AddComponent<EdgeCollider2D>();
                      e->SetPoints({{-1, 0}, {0, 1}, {1, 0}});
                      return e;
                  },
                  {},
                  {{0, 0.5f}, {0, 0}},
                  {4, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueryTest, BallRollsOffAnEdgeChain) {
    auto* slope = Object("Slope")->AddComponent<EdgeCollider2D>();
    slope->SetPoints({{-3, 3}, {0, 0}, {3, 0}});
    CircleCollider2D* ball = Circle("Ball", {-2.5f, 4, 0}, 0.25f);
    Body(ball, RigidbodyType2D::Dynamic);
    Recorder* log = Record(ball);
    Step(100);
    EXPECT_EQ(log->Count("collision-enter Slope"), 1);
    EXPECT_GT(ball->transform()->position().x, 0) << "rolled down the slope";
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.05f) << "resting on the flat part";
    EXPECT_TRUE(Physics2D::Raycast({1, 2}, {0, -1}));
}

struct Ray3Case {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    int mask;
    bool hits;
    float distance;
};

class PhysicsRay3 : public PhysicsQueryTest, public ::testing::WithParamInterface<Ray3Case> {
protected:
    void SetUp() override {
        PhysicsQueryTest::SetUp();
        auto* floor = Object("Floor", {0, -2, 0}, 9);
        floor->transform()->SetLocalScale({10, 1, 10});
        floor->AddComponent<BoxCollider>()->size = Vector3(1, 1, 1);  // 10 x 1 x 10 in the world
        auto* turned = Object("Turned", {20, 0, 0}, 0);
        turned->transform()->SetRotation(math::AngleZ(45));
        turned->AddComponent<BoxCollider>();
    }
};

TEST_P(PhysicsRay3, SlabTestAgainstBoxes) {
    const Ray3Case& c = GetParam();
    RaycastHit hit;
    const bool got = Physics::Raycast(Ray{c.origin, c.direction}, hit, c.maxDistance, c.mask);
    EXPECT_EQ(got, c.hits);
    EXPECT_EQ(static_cast<bool>(hit), c.hits);
    if (got) {
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
    EXPECT_EQ(Physics::Raycast(Ray{c.origin, c.direction}, c.maxDistance, c.mask), c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsRay3,
    ::testing::Values(Ray3Case{"DownOntoTheFloor", {0, 5, 0}, {0, -1, 0}, Physics::kInfinity, 1 << 9, true, 6.5f},
                      Ray3Case{"MaskWithoutItsLayer", {0, 5, 0}, {0, -1, 0}, Physics::kInfinity, 1 << 8, false, 0},
                      Ray3Case{"TooShort", {0, 5, 0}, {0, -2, 0}, 6.4f, -1, false, 0},
                      Ray3Case{"StartingInside", {0, -2, 0}, {0, -1, 0}, Physics::kInfinity, -1, false, 0},
                      Ray3Case{"PastTheEdge", {6, 5, 0}, {0, -1, 0}, Physics::kInfinity, -1, false, 0},
                      Ray3Case{"TurnedBoxCorner", {20, 5, 0}, {0, -1, 0}, Physics::kInfinity, -1, true,
                               5 - 0.70710678f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueryTest, DisabledBoxIsNotHit) {
    auto* wall = Object("Wall", {0, 0, 5})->AddComponent<BoxCollider>();
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
    EXPECT_EQ(hit.collider.get(), wall);
    wall->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(forward));
}

}  // namespace
}  // namespace physics_test
