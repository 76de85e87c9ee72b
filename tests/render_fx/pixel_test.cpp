// What each effects renderer puts on the screen (headless GL under SDL_VIDEODRIVER=offscreen):
// one check per kind, opaque colours away from edges, with a tolerance.
#include <gtest/gtest.h>

#include "engine/render/fx/LineRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/render/fx/TextMesh.h"
#include "engine/render/fx/TrailRenderer.h"
#include "tests/render_fx/FxFixture.h"

using namespace engine;
using namespace fxtest;

namespace {

// Fully opaque colours with channels at 0 or 1, so the expected pixel is the colour itself whether
// alpha is premultiplied or not.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

class FxPixelTest : public GpuFxTest {};

TEST_F(FxPixelTest, ALineIsDrawnAcrossItsWidth) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // An L-shaped path. At width 1 the legs cover y -0.5 to 0.5 and x 3.5 to 4.5, so (2, 2) lies
    // in the open corner, which a filled path would colour.
    line->SetPositions({{-4, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    line->startWidth = line->endWidth = 1.0f;
    line->startColor = line->endColor = kRed;
    const gl::Image img = Frame();
    EXPECT_TRUE(WorldIs(img, 0, 0, kRed));
    EXPECT_TRUE(WorldIs(img, 4, 2, kRed));
    EXPECT_TRUE(WorldIs(img, 0, 1.5f, kBlack));
    EXPECT_TRUE(WorldIs(img, 2, 2, kBlack));
}

TEST_F(FxPixelTest, ATrailIsLeftBehindAMovingObject) {
    auto* trail = GameObject::Create("Coin")->AddComponent<TrailRenderer>();
    trail->transform()->SetPosition({-4, 0, 0});
    trail->time = 10.0f;
    trail->startWidth = trail->endWidth = 1.0f;
    trail->startColor = trail->endColor = kGreen;
    // Sixteen steps of 0.25 carry the object from x = -4 to x = 0, with a frame run after each.
    // That puts -2 in the middle of the trail and 2 ahead of the object.
    for (int i = 0; i < 16; ++i) {
        trail->transform()->Translate({0.25f, 0, 0});
        Frames(1);
    }
    const gl::Image img = Frame();
    EXPECT_TRUE(WorldIs(img, -2, 0, kGreen));
    EXPECT_TRUE(WorldIs(img, 0, 1.5f, kBlack));
    EXPECT_TRUE(WorldIs(img, 2, 0, kBlack)) << "nothing ahead of the object";
}

TEST_F(FxPixelTest, ParticlesAreDrawnAsTintedSprites) {
    auto* ps = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 3.0f;
    ps->main.startColor = kBlue;
    ps->shape.enabled = false;
    ps->emission.rateOverTime = 0.0f;
    // With the continuous rate at zero, this burst of one at time 0 is the only source of
    // particles.
    ps->emission.SetBursts({{0.0f, 1}});
    ps->Play();
    const gl::Image img = Frame();
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_TRUE(WorldIs(img, 0, 0, kBlue));
    // A sprite of size 3 centred on the origin reaches 1.5 units each way, so 0.8 is inside it and
    // (3, 3) is outside.
    EXPECT_TRUE(WorldIs(img, 0.8f, 0.0f, kBlue));
    EXPECT_TRUE(WorldIs(img, 3, 3, kBlack));
}

TEST_F(FxPixelTest, TextIsDrawnInItsColourAroundItsAnchor) {
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->text = "HH";
    text->fontSize = 64;
    text->characterSize = 0.5f;  // 64 px type is 3.2 units tall
    text->anchor = TextAnchor::MiddleCenter;
    text->color = kRed;
    const gl::Image img = Frame();
    int red = 0, other = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Color c = img.GetStraightPixel(x, y);
            if (c.a < 0.9f || c.r + c.g + c.b < 0.5f) continue;  // background
            // An edge pixel of (0.7, 0, 0) is bright enough to count but not red enough, so it
            // goes to `other`; one of (0.4, 0, 0) was already skipped as background.
            if (c.r > 0.9f && c.g < 0.1f && c.b < 0.1f) ++red;
            else ++other;
            EXPECT_LT(std::abs(x - kSize / 2), 35) << "text far from the anchor at " << x;
            EXPECT_LT(std::abs(y - kSize / 2), 20) << "text far from the anchor at " << y;
        }
    EXPECT_GT(red, 100);
    // The test above requires some red pixels first, since this ratio alone says little about an
    // almost empty picture.
    EXPECT_LT(other, red / 4) << "only anti-aliased edges differ";
}

}  // namespace
