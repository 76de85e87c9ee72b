// Concave outlines split into convex pieces; colliders that fit their sprite.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

using Outline = std::vector<Vector2>;

// Even-odd point-in-polygon test on the outline itself.
bool Inside(const Outline& poly, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

bool NearEdge(const Outline& poly, Vector2 p, float eps) {
    for (size_t i = 0; i < poly.size(); ++i)
        if (SegmentDistance(p, poly[i], poly[(i + 1) % poly.size()]) < eps) return true;
    return false;
}

Outline Star(int points, float outer, float inner) {
    Outline o;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        o.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return o;
}

Outline RegularPolygon(int n, float r) {
    Outline o;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        o.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return o;
}

// A disc of `n` corners, every other one pulled inward far enough to turn inward.
Outline RaggedDisc(int n) {
    Outline o;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        const float r = i % 2 == 0 ? 1.0f : 0.97f;
        o.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return o;
}

struct OutlineCase {
    const char* name;
    Outline outline;
};

class PhysicsDecomposition : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(PhysicsDecomposition, ConvexPiecesOfAtMostEightCornersCoverTheOutlineExactly) {
    const Outline& outline = GetParam().outline;
    const auto pieces = convex::Decompose(outline);
    ASSERT_FALSE(pieces.empty());
    float area = 0;
    for (const auto& piece : pieces) {
        ASSERT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), static_cast<size_t>(convex::kMaxPieceVertices));
        for (size_t i = 0; i < piece.size(); ++i) {
            const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            EXPECT_GE((b - a).x * (c - b).y - (b - a).y * (c - b).x, -1e-5f) << "convex, counter-clockwise";
        }
        area += convex::SignedArea2(piece) / 2;
    }
    EXPECT_NEAR(area, std::fabs(convex::SignedArea2(outline)) / 2, 1e-3f) << "no overlap, no gap";

    Vector2 lo(1e9f), hi(-1e9f);
    for (auto p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
    for (int iy = 0; iy <= 40; ++iy)
        for (int ix = 0; ix <= 40; ++ix) {
            const Vector2 p = lo + (hi - lo) * Vector2(ix / 40.0f, iy / 40.0f);
            if (NearEdge(outline, p, 1e-3f)) continue;
            bool inPiece = false;
            for (const auto& piece : pieces) inPiece = inPiece || Inside(piece, p);
            EXPECT_EQ(inPiece, Inside(outline, p)) << "at (" << p.x << ", " << p.y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, PhysicsDecomposition,
    ::testing::Values(OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                      OutlineCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
                      OutlineCase{"UShapeClockwise", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}}},
                      OutlineCase{"Star", Star(7, 2, 0.8f)},
                      OutlineCase{"TwelveSidedConvex", RegularPolygon(12, 1)},
                      OutlineCase{"RaggedDisc", RaggedDisc(40)},
                      OutlineCase{"Comb", {{0, 0}, {5, 0}, {5, 2}, {4.5f, 2}, {4.5f, 1}, {3.5f, 1}, {3.5f, 2},
                                           {3, 2}, {3, 1}, {2, 1}, {2, 2}, {1.5f, 2}, {1.5f, 1}, {0.5f, 1},
                                           {0.5f, 2}, {0, 2}}},
                      OutlineCase{"DuplicateAndCollinearCorners",
                                  {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 1}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsDecompositionEdges, RaggedOutlinesSplitIntoTheFewestPieces) {
    // Twenty inward corners need at least eleven convex pieces; cutting each piece as the longest
    // run of outward corners reaches that (merged ear triangles left twenty, and every extra
    // piece is more contacts for the physics step).
    EXPECT_LE(convex::Decompose(RaggedDisc(40)).size(), 11u);
    EXPECT_EQ(convex::Decompose(RegularPolygon(8, 1)).size(), 1u) << "a convex outline of eight corners stays whole";
}

TEST(PhysicsDecompositionEdges, DegenerateOutlinesGiveNoPieces) {
    EXPECT_TRUE(convex::Decompose({}).empty());
    EXPECT_TRUE(convex::Decompose({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(convex::Decompose({{0, 0}, {1, 1}, {2, 2}}).empty()) << "collinear";
    EXPECT_TRUE(convex::Decompose({{0, 0}, {1, 0}, {NAN, 1}}).empty());
    EXPECT_TRUE(convex::Decompose({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).empty()) << "a bow tie of no net area";
    EXPECT_FALSE(convex::Decompose({{0, 0}, {4, 4}, {4, 0}, {0, 2}}).empty()) << "a crossing outline still gives pieces";
}

class PhysicsPolygonTest : public PhysicsTest {
protected:
    void TearDown() override {
        Collider2D::SetSpriteShapeProvider({});
        PhysicsTest::TearDown();
    }
};

TEST_F(PhysicsPolygonTest, ConcaveColliderContainsItsArmsButNotItsNotch) {
    auto* cup = Object("Cup")->AddComponent<PolygonCollider2D>();
    cup->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    cup->transform()->SetLocalScale({2, 1, 1});
    EXPECT_TRUE(cup->OverlapPoint({1, 2.5f})) << "left arm (scaled: x 0..2)";
    EXPECT_TRUE(cup->OverlapPoint({5, 2.5f})) << "right arm";
    EXPECT_TRUE(cup->OverlapPoint({3, 0.5f})) << "bottom";
    EXPECT_FALSE(cup->OverlapPoint({3, 2})) << "inside the notch";
    EXPECT_EQ(Physics2D::OverlapPoint({3, 2}), nullptr);
    EXPECT_NEAR(Physics2D::Raycast({3, 2.5f}, {1, 0}).point.x, 4.0f, 1e-4f) << "the notch's right wall";
}

enum class Provider { None, BoundsOnly, Outline };

struct FitCase {
    const char* name;
    Provider provider;
    bool hasSprite;
    Vector2 boxSize, boxOffset;
    Outline polygon;  // empty: the default pentagon
};

class PhysicsFit : public PhysicsPolygonTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PhysicsFit, CollidersAddedAtRunTimeTakeTheirSpritesShape) {
    const FitCase& c = GetParam();
    const Outline traced{{-1, -1}, {1, -1}, {0, 2}};
    if (c.provider != Provider::None)
        Collider2D::SetSpriteShapeProvider([&c, traced](const GameObject& go, SpriteShape& out) {
            if (!c.hasSprite || go.name != "Utensil") return false;
            out.center = {0.5f, 0};
            out.size = {3, 4};
            if (c.provider == Provider::Outline) out.outlines = {traced};
            return true;
        });
    auto* go = Object("Utensil");
    auto* box = go->AddComponent<BoxCollider2D>();
    auto* poly = go->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(box->size(), c.boxSize);
    EXPECT_EQ(box->offset(), c.boxOffset);
    ASSERT_EQ(poly->pathCount(), 1);
    if (c.polygon.empty()) {
        const Outline path = poly->GetPath(0);
        ASSERT_EQ(path.size(), 5u);
        EXPECT_NEAR(path[0].x, 0, 1e-6f);
        EXPECT_NEAR(path[0].y, 0.5f, 1e-6f) << "a pentagon pointing up";
    } else {
        EXPECT_EQ(poly->GetPath(0), c.polygon);
    }
    // A shape that was given before the collider woke is kept.
    auto* other = GameObject::Create("Utensil");
    other->SetActive(false);
    auto* preset = other->AddComponent<BoxCollider2D>();
    preset->SetSize({0.5f, 0.5f});
    other->SetActive(true);
    EXPECT_EQ(preset->size(), Vector2(0.5f, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, PhysicsFit,
    ::testing::Values(FitCase{"NoProvider", Provider::None, true, {1, 1}, {0, 0}, {}},
                      FitCase{"NoSprite", Provider::Outline, false, {1, 1}, {0, 0}, {}},
                      FitCase{"SpriteBounds", Provider::BoundsOnly, true, {3, 4}, {0.5f, 0},
                              {{-1, -2}, {2, -2}, {2, 2}, {-1, 2}}},
                      FitCase{"TracedOutline", Provider::Outline, true, {3, 4}, {0.5f, 0}, {{-1, -1}, {1, -1}, {0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
