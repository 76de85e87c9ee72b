// Colliders added at run time fit the sprite of their object: bounds for a box, the opaque
// outline for a polygon.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteColliderShape.h"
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

}  // namespace
