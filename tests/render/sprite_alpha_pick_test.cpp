// The picture pick: which texel a world point reads through a renderer's pose, the alpha
// threshold, the fail-open answer for pictures the CPU cannot read, and the draw rank's ties.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAlphaPick.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/Texture.h"
#include "tests/render/RenderFixture.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

/// A 4 x 2 texel picture at 1 texel per unit, pivot in the middle: the left column is clear, the
/// next one just under the threshold, the next just over it, the right one opaque; the top row
/// of the right column is clear too, so a flip in y shows.
std::shared_ptr<Sprite> Strip() {
    gl::Image img(4, 2);
    // 25 and 26 are neighbouring 8-bit values, so no storable alpha lies between the two columns
    // on either side of the 0.1 threshold.
    const float alphas[4] = {0.0f, 25.0f / 255.0f, 26.0f / 255.0f, 1.0f};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) img.SetPixel(x, y, Color(1, 0, 0, (x == 3 && y == 1) ? 0.0f : alphas[x]));
    // At 1 texel per unit with a centred pivot, the picture covers x -2..2 and y -1..1 before any
    // pose. The points in the tests are chosen from that.
    return Sprite::Create(gl::Texture::FromImage(std::move(img)), gl::RectInt{0, 0, 4, 2}, {0.5f, 0.5f}, 1.0f);
}

class SpriteAlphaPick : public RenderTest {
protected:
    // Accepts a null sprite, which gives a renderer with nothing to show. Pose and flips are left
    // to the caller.
    SpriteRenderer* Renderer(std::shared_ptr<Sprite> sprite, const std::string& name = "Rod") {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        return r;
    }
};

// Each row poses a fresh strip and asks about one world point. The answer comes from taking that
// point back through the pose to a texel.
TEST_F(SpriteAlphaPick, ReadsTheTexelUnderThePointThroughTheRenderersPose) {
    struct Case {
        const char* what;
        Vector3 position;
        float turnDegrees;
        float scale;
        bool flipX, flipY;
        Vector2 point;
        bool hit;
    };
    // Texel columns span x -2..-1 (clear), -1..0 (0.098), 0..1 (0.102), 1..2 (opaque, top clear).
    const Case cases[] = {
        {"clear texel", {0, 0, 0}, 0, 1, false, false, {-1.5f, -0.5f}, false},
        {"alpha just under 0.1", {0, 0, 0}, 0, 1, false, false, {-0.5f, -0.5f}, false},
        {"alpha just over 0.1", {0, 0, 0}, 0, 1, false, false, {0.5f, -0.5f}, true},
        {"opaque texel", {0, 0, 0}, 0, 1, false, false, {1.5f, -0.5f}, true},
        {"clear top of the opaque column", {0, 0, 0}, 0, 1, false, false, {1.5f, 0.5f}, false},
        {"outside the bounds", {0, 0, 0}, 0, 1, false, false, {2.5f, -0.5f}, false},
        {"moved: the opaque texel follows", {10, 5, 0}, 0, 1, false, false, {11.5f, 4.5f}, true},
        {"scaled twice: the opaque column is 2..4", {0, 0, 0}, 0, 2, false, false, {3.0f, -1.0f}, true},
        {"scaled twice: -1.5 is now under-threshold", {0, 0, 0}, 0, 2, false, false, {-1.5f, -1.0f}, false},
        {"turned 90: the opaque column stands above", {0, 0, 0}, 90, 1, false, false, {0.5f, 1.5f}, true},
        {"turned 90: the clear column below", {0, 0, 0}, 90, 1, false, false, {0.5f, -1.5f}, false},
        {"flipped in x: the opaque column is on the left", {0, 0, 0}, 0, 1, true, false, {-1.5f, -0.5f}, true},
        {"flipped in x: the clear column on the right", {0, 0, 0}, 0, 1, true, false, {1.5f, -0.5f}, false},
        {"flipped in y: the clear texel is at the bottom", {0, 0, 0}, 0, 1, false, true, {1.5f, -0.5f}, false},
    };
    for (const Case& c : cases) {
        SpriteRenderer* r = Renderer(Strip());
        r->transform()->SetPosition(c.position);
        // A positive turn is counter-clockwise: at 90 degrees the world point (0.5, 1.5) goes back
        // to (1.5, -0.5), the opaque texel.
        r->transform()->SetEulerAngles(Vector3(0, 0, c.turnDegrees));
        // At scale 2 the point (-1.5, -1) goes back to (-0.75, -0.5), which is in the column just
        // under the threshold.
        r->transform()->SetLocalScale(Vector3(c.scale, c.scale, 1));
        // Flips mirror about the pivot: with flipX, x -1.5 reads the texel at 1.5; with flipY, y
        // -0.5 reads the one at 0.5.
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        EXPECT_EQ(SpriteAlphaHit(*r, c.point), c.hit) << c.what;
        // No frame runs inside the loop, so the object is removed immediately and the next row
        // starts without it.
        engine.DestroyImmediate(r->gameObject());
    }
}

TEST_F(SpriteAlphaPick, APictureTheCpuCannotReadIsPickedInsideItsBoundsOnly) {
    auto gpuOnly = Sprite::Create(gl::Texture::CreateGpuOnly(4, 2, gl::PixelFormat::RGBA8), gl::RectInt{0, 0, 4, 2},
                                  {0.5f, 0.5f}, 1.0f);
    // The checks below mean something only if the pixels really are unreadable; otherwise the
    // alpha would decide them.
    ASSERT_FALSE(gpuOnly->HasPixels());
    SpriteRenderer* r = Renderer(gpuOnly);
    // Inside the bounds counts as a hit without alpha. The same point on the strip would read its
    // clear column.
    EXPECT_TRUE(SpriteAlphaHit(*r, {-1.5f, 0.5f}));
    EXPECT_FALSE(SpriteAlphaHit(*r, {2.5f, 0.0f}));
    // With no sprite there are no bounds to fall back on, so the answer is a miss, not the
    // fail-open hit.
    SpriteRenderer* none = Renderer(nullptr, "NoSprite");
    EXPECT_FALSE(SpriteAlphaHit(*none, {0.0f, 0.0f}));
}

// Fields compare in turn, and a later one matters only when the earlier ones are equal: {1, -5, 0}
// beats {0, 50, 9} on layer alone.
TEST_F(SpriteAlphaPick, TheRankComparesLayerThenOrderThenSibling) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        PickRank candidate, current;
        // Strict: equal ranks give false, so a search that replaces its current pick only when
        // outranked keeps the first one.
        bool outranks;
    };
    const Case cases[] = {
        {"higher layer beats a higher order", {1, -5, 0}, {0, 50, 9}, true},
        {"lower layer loses to a lower order", {0, 50, 9}, {1, -5, 0}, false},
        {"same layer: higher order", {0, 3, 0}, {0, 2, 7}, true},
        {"same layer and order: later sibling", {0, 2, 4}, {0, 2, 3}, true},
        {"earlier sibling loses", {0, 2, 3}, {0, 2, 4}, false},
        {"a full tie keeps the one met first", {0, 2, 3}, {0, 2, 3}, false},
        {"anything beats no renderer", {0, kLowest + 1, kLowest}, {kLowest, kLowest, kLowest}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Outranks(c.candidate, c.current), c.outranks) << c.what;
}

TEST_F(SpriteAlphaPick, TheRankOfARendererIsItsLayersRankItsOrderAndItsSiblingIndex) {
    GameObject* parent = GameObject::Create("Tower");
    SpriteRenderer* first = Renderer(Strip(), "First");
    SpriteRenderer* second = Renderer(Strip(), "Second");
    // Sibling indices follow the order of parenting here: First gets 0 and Second gets 1.
    first->transform()->SetParent(parent->transform());
    second->transform()->SetParent(parent->transform());
    // Picked ranks 1, one above the default layer's 0 that First keeps.
    second->sortingLayerName = "Picked";
    second->sortingOrder = 4;
    const PickRank a = PickRankOf(first), b = PickRankOf(second);
    EXPECT_EQ(a.layer, 0);
    EXPECT_EQ(a.sibling, 0);
    EXPECT_EQ(b.layer, 1);
    EXPECT_EQ(b.order, 4);
    EXPECT_EQ(b.sibling, 1);
    // A null renderer gets the lowest possible layer, so a search can start from it and any
    // renderer on a real layer will win.
    EXPECT_EQ(PickRankOf(nullptr).layer, std::numeric_limits<int>::min());
}

}  // namespace
