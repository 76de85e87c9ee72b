// Colliders added at run time fit the sprite of their object: bounds for a box, the opaque
// outline for a polygon.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteColliderShape.h"
#include "engine/render/SpriteOutline.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

class SpriteShapeTest : public ::testing::Test {
protected:
    void SetUp() override { InstallSpriteColliderShapes(); }
    void TearDown() override { Collider2D::SetSpriteShapeProvider({}); }
    GameObject* WithSprite(const char* art, bool flipX = false) {
        auto* go = GameObject::Create("Piece");
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Load(art);
        r->flipX = flipX;
        return go;
    }
    Engine engine;
};

TEST_F(SpriteShapeTest, BoxTakesTheSpriteBounds) {
    // 64 x 32 px at 32 px per unit, pivot at the left edge: 2 x 1 units, centred at x = 1.
    auto* go = WithSprite("shape:rect;size=64x32;fill=#ffffff;ppu=32;pivot=0,0.5");
    auto* box = go->AddComponent<BoxCollider2D>();
    EXPECT_NEAR(box->size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(box->size().y, 1.0f, 1e-4f);
    EXPECT_NEAR(box->offset().x, 1.0f, 1e-4f);
    EXPECT_NEAR(box->offset().y, 0.0f, 1e-4f);
}

TEST_F(SpriteShapeTest, PolygonFollowsTheOpaquePixelsNotTheBox) {
    auto* go = WithSprite("shape:circle;r=32;fill=#ffffff;ppu=32");  // a disc 2 units across
    auto* poly = go->AddComponent<PolygonCollider2D>();
    ASSERT_EQ(poly->pathCount(), 1);
    EXPECT_TRUE(poly->OverlapPoint({0, 0}));
    EXPECT_TRUE(poly->OverlapPoint({0.9f, 0}));
    EXPECT_FALSE(poly->OverlapPoint({0.9f, 0.9f})) << "the box's corner lies outside the disc";
}

TEST_F(SpriteShapeTest, FlippedSpriteMirrorsTheShape) {
    auto* go = WithSprite("shape:rect;size=64x32;fill=#ffffff;ppu=32;pivot=0,0.5", /*flipX=*/true);
    auto* box = go->AddComponent<BoxCollider2D>();
    EXPECT_NEAR(box->offset().x, -1.0f, 1e-4f);
}

TEST_F(SpriteShapeTest, WithoutASpriteTheDefaultsStay) {
    auto* box = GameObject::Create("Bare")->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), Vector2(1, 1));
}

TEST_F(SpriteShapeTest, AConcaveSpriteKeepsItsNotchOutOfThePolygon) {
    // An L two units a side with arms half a unit thick, centred on the pivot.
    auto* go = WithSprite("shape:polygon;points=0,0 64,0 64,16 16,16 16,64 0,64;size=64;fill=#ffffff;ppu=32");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    ASSERT_GE(poly->pathCount(), 1);
    EXPECT_TRUE(poly->OverlapPoint({0.5f, -0.75f})) << "the bottom arm";
    EXPECT_TRUE(poly->OverlapPoint({-0.75f, 0.5f})) << "the left arm";
    EXPECT_FALSE(poly->OverlapPoint({0.1f, 0.1f})) << "the notch, which the hull covers";
}

TEST_F(SpriteShapeTest, AFlippedConcaveSpriteMirrorsItsNotch) {
    auto* go = WithSprite("shape:polygon;points=0,0 64,0 64,16 16,16 16,64 0,64;size=64;fill=#ffffff;ppu=32",
                          /*flipX=*/true);
    auto* poly = go->AddComponent<PolygonCollider2D>();
    EXPECT_TRUE(poly->OverlapPoint({-0.5f, -0.75f}));
    EXPECT_TRUE(poly->OverlapPoint({0.75f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({-0.1f, 0.1f}));
}

/// Grids drawn as text, top row first: '#' solid.
std::vector<uint8_t> Grid(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<uint8_t> g(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g[static_cast<size_t>(y) * w + x] = rows[h - 1 - y][x] == '#';
    return g;
}

TEST(SpriteOutlineTest, RegionsTouchingAtACornerAndHolesAndSpecks) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        size_t loops;
    };
    const std::vector<Case> cases{
        {"one square", {"###", "###", "###"}, 1},
        {"two squares touching at a corner are two loops", {"##..", "##..", "..##", "..##"}, 2},
        {"a ring is its outer loop only", {"#####", "#...#", "#...#", "#...#", "#####"}, 1},
        {"a speck under the minimum is left out", {"###.#", "###..", "###.."}, 1},
        {"nothing solid", {"...", "..."}, 0},
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        const auto loops = TraceOutlines(Grid(c.rows), w, h, 0.75f, 2);
        EXPECT_EQ(loops.size(), c.loops) << c.what;
        for (const auto& loop : loops) {
            EXPECT_TRUE(IsSimpleLoop(loop)) << c.what;
            float area2 = 0.0f;
            for (size_t i = 0; i < loop.size(); ++i) {
                const Vector2 a = loop[i], b = loop[(i + 1) % loop.size()];
                area2 += a.x * b.y - a.y * b.x;
            }
            EXPECT_GT(area2, 0.0f) << c.what << ": counter-clockwise";
        }
    }
}

TEST(SpriteOutlineTest, StairStepsAreSmoothedWithinTheTolerance) {
    // A 24-cell staircase triangle: the steps go, a few corners stay.
    std::vector<std::string> rows;
    for (int r = 0; r < 24; ++r) rows.push_back(std::string(24 - r, '#') + std::string(r, '.'));
    const auto loops = TraceOutlines(Grid(rows), 24, 24);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_LE(loops[0].size(), 6u);
}

TEST(SpriteOutlineTest, ShallowNotchesAreFilledDeepOnesKept) {
    // A 10 x 6 block with a notch 0.5 deep in its bottom and one 4 deep in its top.
    const std::vector<Vector2> block{{0, 0}, {4, 0}, {5, 0.5f}, {6, 0}, {10, 0}, {10, 6},
                                     {7, 6}, {6, 2}, {5, 2}, {4, 6}, {0, 6}};
    const auto filled = FillShallowNotches(block, 1.0f);
    EXPECT_TRUE(IsSimpleLoop(filled));
    EXPECT_EQ(std::count(filled.begin(), filled.end(), Vector2(5, 0.5f)), 0) << "the shallow notch is filled";
    EXPECT_TRUE(std::any_of(filled.begin(), filled.end(), [](Vector2 p) { return p.y == 2; }))
        << "the deep notch keeps its depth";
    EXPECT_GE(convex::SignedArea2(filled), convex::SignedArea2(block)) << "filling only grows the shape";

    // A wide gentle dip 3 deep, drawn with many corners each barely inward of its neighbours:
    // filled no deeper than 1 in all (fills measured against the outline as it was).
    std::vector<Vector2> dip{{0, 0}, {10, 0}, {10, 6}};
    for (int i = 19; i >= 1; --i) {
        const float x = 0.5f * static_cast<float>(i);
        dip.push_back({x, 6.0f - 3.0f * std::sin(3.14159265f * x / 10.0f)});
    }
    dip.push_back({0, 6});
    const auto gentle = FillShallowNotches(dip, 1.0f);
    EXPECT_TRUE(IsSimpleLoop(gentle));
    float lowest = 6.0f;
    for (Vector2 p : gentle)
        if (p.x > 0 && p.x < 10) lowest = std::min(lowest, p.y);
    EXPECT_LT(lowest, 4.0f) << "the dip keeps all but the last unit of its depth";

    // A shallow notch whose filling would swallow another corner stays: a bar below the block,
    // joined at the left, sends a thin spike up into the notch.
    const std::vector<Vector2> guarded{{0, 0},     {6, 0},       {6, 0.5f}, {5.1f, 0.5f}, {5.05f, 2.1f},
                                       {4.95f, 2.1f}, {4.9f, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {4, 2},
                                       {5, 2.5f},  {6, 2},       {10, 2},   {10, 6},      {0, 6}};
    ASSERT_TRUE(IsSimpleLoop(guarded));
    const auto safe = FillShallowNotches(guarded, 1.0f);
    EXPECT_TRUE(IsSimpleLoop(safe));
    EXPECT_EQ(std::count(safe.begin(), safe.end(), Vector2(5, 2.5f)), 1);
}

}  // namespace
