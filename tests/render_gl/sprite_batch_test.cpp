// The sprite batch: order, stencil masks, the masked material, slicing, flipping, texture offset
// and how quads merge into draw calls.
#include "GlFixture.h"
#include "engine/core/Log.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"

namespace gltest {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

// A picture from rows of colours given top row first, as one reads them.
Image FromRows(std::initializer_list<std::initializer_list<Color>> rows) {
    // The width is taken from the first row alone, so the list must hold at least one row, and the
    // rows must be equally long for each pixel to get a colour.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.begin()->size());
    Image img(w, h);
    // Image row 0 is the bottom of the picture, so the first row given goes to the highest y and y
    // counts down: three rows land on 2, 1 and 0.
    int y = h - 1;
    for (auto& r : rows) {
        int x = 0;
        for (Color c : r) img.SetPixel(x++, y, c);
        --y;
    }
    return img;
}

// Nearest filtering keeps each texel a solid block when stretched over many pixels, so a probe
// inside a block reads that texel's own colour with no blend from its neighbour.
std::shared_ptr<Texture> Nearest(Image img, WrapMode wrap = WrapMode::Clamp) {
    return Texture::FromImage(std::move(img), {FilterMode::Nearest, wrap});
}

class SpriteBatchTest : public GlTest {
protected:
    // Runs `draws` inside one pass, so a test's lambda must not call Begin or End itself. The
    // clear comes before the pass and the read-back after End, when quads still waiting in the
    // batch have been drawn.
    Image DrawFrame(const std::function<void()>& draws, Color background = kBlack) {
        device->screen().Clear(background);
        batch->Begin(device->screen(), PixelSpace());
        draws();
        batch->End();
        return device->screen().ReadPixels();
    }
    // A white texture leaves the draw's own colour as what shows, so a test sets what it expects
    // through SpriteDraw alone.
    SpriteFrame white() { return PixelSprite(device->whiteTexture()); }
};

TEST_F(SpriteBatchTest, LaterQuadsCoverEarlierOnesWhereTheyOverlap) {
    const Image img = DrawFrame([&] {
        batch->Draw(white(), At(0, 0, 40, 64, kRed));
        batch->Draw(white(), At(20, 0, 44, 64, kGreen));
        batch->Draw(white(), At(30, 0, 4, 64, {0, 0, 1, 0.5f}));  // half-transparent on top
    });
    EXPECT_TRUE(PixelIs(img, 10, 32, kRed));
    EXPECT_TRUE(PixelIs(img, 25, 32, kGreen));
    // The last quad spans x 30 to 34 over green: half of blue plus half of green gives (0, 0.5,
    // 0.5). Pixel 25 lies where red (0 to 40) and green (20 to 64) overlap, so green there shows
    // that the later quad wins.
    EXPECT_TRUE(PixelIs(img, 31, 32, {0, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(PixelIs(img, 50, 32, kGreen));
}

TEST_F(SpriteBatchTest, OrthoViewProjectionCentresTheCamera) {
    device->screen().Clear(kBlack);
    // Camera at (100, 50) seeing 2 units up and down: a 1x1 quad there covers the middle quarter.
    batch->Begin(device->screen(), SpriteBatch::OrthoViewProjection({100, 50}, 2.0f, 1.0f));
    SpriteFrame f = white();
    // With the pivot in the middle, the translation below puts the quad's centre, not its corner,
    // on the camera's position.
    f.pivot = {0.5f, 0.5f};
    SpriteDraw d;
    d.world = glm::translate(Matrix4(1.0f), Vector3(100, 50, 0));
    d.size = {1, 1};
    d.color = kRed;
    batch->Draw(f, d);
    batch->End();
    const Image img = device->screen().ReadPixels();
    // The view is 4 units tall, so on the 64-pixel screen a unit is 16 pixels and the quad spans
    // 24 to 40. Pixel 26 is just inside its left edge and 20 just outside, which pins the scale as
    // well as the centre.
    EXPECT_TRUE(PixelIs(img, 32, 32, kRed));
    EXPECT_TRUE(PixelIs(img, 26, 32, kRed));
    EXPECT_TRUE(PixelIs(img, 20, 32, kBlack));
}

struct StencilCase {
    const char* name;
    StencilMode mode;
    Color left, right;  // the mask covers the left half
};
// GoogleTest finds this overload by argument type and prints the case's name in a failure, where
// it would otherwise dump the struct's bytes.
inline void PrintTo(const StencilCase& c, std::ostream* os) { *os << c.name; }

class StencilTest : public SpriteBatchTest, public ::testing::WithParamInterface<StencilCase> {};

TEST_P(StencilTest, MaskClipsTheSprite) {
    const StencilCase& c = GetParam();
    // The mask picture: opaque left texel, transparent right one, drawn over the whole screen, so
    // the clip comes from the mask's alpha, not its quad.
    auto mask = PixelSprite(Nearest(FromRows({{Color::white(), Color::clear()}})));
    const Image img = DrawFrame([&] {
        SpriteDraw m = At(0, 0, kWidth, kHeight);
        // The mask has to be drawn before the sprite, whose stencil test reads what the mask left
        // behind. Both carry the same 1 as their second stencil value.
        m.stencil = {StencilMode::WriteMask, 1, 0.2f};
        batch->Draw(mask, m);
        SpriteDraw s = At(0, 0, kWidth, kHeight, kBlue);
        s.stencil = {c.mode, 1};
        batch->Draw(white(), s);
    });
    // White is expected nowhere, though the mask's left texel is opaque white: writing a mask must
    // leave the colours alone. The visibleOutside case shows it, with the black background still
    // on the left.
    EXPECT_TRUE(PixelIs(img, 10, 32, c.left));
    EXPECT_TRUE(PixelIs(img, 54, 32, c.right));
}

INSTANTIATE_TEST_SUITE_P(Modes, StencilTest,
                         ::testing::Values(StencilCase{"visibleInside", StencilMode::VisibleInside, kBlue, kBlack},
                                           StencilCase{"visibleOutside", StencilMode::VisibleOutside, kBlack, kBlue},
                                           StencilCase{"unmasked", StencilMode::None, kBlue, kBlue}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteBatchTest, ClearingTheStencilRemovesTheMask) {
    const Image img = DrawFrame([&] {
        SpriteDraw m = At(0, 0, 32, kHeight);
        m.stencil.mode = StencilMode::WriteMask;
        batch->Draw(white(), m);
        // The mask quad may still be waiting in the batch. Without this flush the stencil would be
        // cleared first and the mask written afterwards, and the blue sprite would show at pixel
        // 10.
        batch->Flush();
        device->screen().ClearStencil();
        SpriteDraw s = At(0, 0, kWidth, kHeight, kBlue);
        s.stencil.mode = StencilMode::VisibleInside;
        batch->Draw(white(), s);
    });
    EXPECT_TRUE(PixelIs(img, 10, 32, kBlack));
}

struct MaskCase {
    const char* name;
    PixelFormat format;
    float left, right;  // mask values
    bool invert;
    float expectLeft, expectRight;  // white sprite over black: the grey that shows
};
inline void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class MaskedMaterialTest : public SpriteBatchTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskedMaterialTest, MaskMultipliesAlpha) {
    const MaskCase& c = GetParam();
    Image maskPixels(2, 1, c.format);
    // An R8 picture keeps only red, so the mask value goes there. For RGBA8 it goes into alpha and
    // the colour stays white, so a shader that read red by mistake would show white in both halves
    // and fail the rgbaAlpha case.
    if (c.format == PixelFormat::R8) {
        maskPixels.SetPixel(0, 0, {c.left, 0, 0, 1});
        maskPixels.SetPixel(1, 0, {c.right, 0, 0, 1});
    } else {
        maskPixels.SetPixel(0, 0, {1, 1, 1, c.left});
        maskPixels.SetPixel(1, 0, {1, 1, 1, c.right});
    }
    auto mask = Nearest(std::move(maskPixels));
    const Image img = DrawFrame([&] {
        SpriteDraw d = At(0, 0, kWidth, kHeight);
        d.material.mask = mask;
        d.material.invertMask = c.invert;
        batch->Draw(white(), d);
    });
    // White drawn at the mask's alpha over black gives a grey equal to that alpha. In r8Inverted,
    // the mask's 1 becomes 0 and its 0.25 becomes 1 - 0.25 = 0.75.
    const float l = c.expectLeft, r = c.expectRight;
    EXPECT_TRUE(PixelIs(img, 10, 32, {l, l, l, 1}));
    EXPECT_TRUE(PixelIs(img, 54, 32, {r, r, r, 1}));
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskedMaterialTest,
                         ::testing::Values(MaskCase{"r8", PixelFormat::R8, 1.0f, 0.0f, false, 1.0f, 0.0f},
                                           MaskCase{"r8Half", PixelFormat::R8, 0.5f, 0.25f, false, 0.5f, 0.25f},
                                           MaskCase{"r8Inverted", PixelFormat::R8, 1.0f, 0.25f, true, 0.0f, 0.75f},
                                           MaskCase{"rgbaAlpha", PixelFormat::RGBA8, 1.0f, 0.0f, false, 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteBatchTest, MaskFromARenderTargetFollowsTheSprite) {
    // A scratch-style surface: an R8 target as the mask, drawn into with a brush.
    auto mask = RenderTarget::Create(4, 4, PixelFormat::R8);
    mask->Clear(Color::clear());
    // The brush is a batch of its own, and its pass ends before DrawFrame starts, so the mask is
    // finished when the sprite samples it.
    SpriteBatch brush;
    brush.Begin(*mask, PixelSpace(4, 4));
    // Covers the left two of the mask's four columns. Added to the cleared 0, white makes them 1,
    // while the other two stay 0.
    SpriteDraw stamp = At(0, 0, 2, 4);
    stamp.material.blend = BlendMode::Additive;
    brush.Draw(white(), stamp);
    brush.End();
    const Image img = DrawFrame([&] {
        SpriteDraw d = At(32, 0, 32, kHeight, kRed);  // right half of the screen
        d.material.mask = mask->texture();
        batch->Draw(white(), d);
    });
    // The sprite starts at x 32, so pixel 40 is about a quarter of the way across it and falls in
    // the mask's painted half. Were the mask stretched over the screen instead, the same pixel
    // would fall past its middle, on 0, and show black.
    EXPECT_TRUE(PixelIs(img, 40, 32, kRed));    // left half of the sprite: mask 1
    EXPECT_TRUE(PixelIs(img, 60, 32, kBlack));  // right half: mask 0
    EXPECT_TRUE(PixelIs(img, 10, 32, kBlack));  // outside the sprite
}

TEST_F(SpriteBatchTest, SubtractBlendTakesFromTheTarget) {
    auto target = RenderTarget::Create(2, 2, PixelFormat::R8);
    target->Clear({1, 0, 0, 1});
    batch->Begin(*target, PixelSpace(2, 2));
    SpriteDraw d = At(0, 0, 1, 2, {0.25f, 0.25f, 0.25f, 0.25f});
    d.material.blend = BlendMode::Subtract;
    batch->Draw(white(), d);
    batch->End();
    const Image img = target->ReadPixels();
    // The brush colour is multiplied by its alpha before it is subtracted: 0.25 * 0.25 = 0.0625,
    // leaving about 0.94. A plain subtraction would leave 0.75, far outside the tolerance. The
    // quad is one pixel wide, so column 1 keeps its 1.
    EXPECT_NEAR(img.GetPixel(0, 0).r, 1.0f - 0.25f * 0.25f, 0.02f);  // premultiplied brush
    EXPECT_NEAR(img.GetPixel(1, 0).r, 1.0f, 0.02f);
}

TEST_F(SpriteBatchTest, FlipMirrorsAboutThePivot) {
    auto tex = Nearest(FromRows({{kRed, kBlue}}));
    // The pivot is the middle of the frame, so a flip leaves the quad over the same pixels and
    // only the picture turns round. With the pivot at an edge, the mirrored quad would swing off
    // to the other side of it.
    SpriteFrame f = SpriteFrame::FromTexture(tex, {0, 0, 2, 1}, {0.5f, 0.5f}, 1.0f);
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "plain");
        const Image img = DrawFrame([&] {
            SpriteDraw d;
            d.world = glm::translate(Matrix4(1.0f), Vector3(32, 32, 0));
            d.size = {64, 64};
            d.flipX = flip;
            batch->Draw(f, d);
        });
        EXPECT_TRUE(PixelIs(img, 10, 32, flip ? kBlue : kRed));
        EXPECT_TRUE(PixelIs(img, 54, 32, flip ? kRed : kBlue));
    }
}

TEST_F(SpriteBatchTest, RepeatingTextureScrollsWithUvOffset) {
    // Without Repeat, the part past the texture's right edge, from pixel 16 on, would hold the
    // last texel and stay blue.
    auto tex = Nearest(FromRows({{kRed, kBlue}}), WrapMode::Repeat);
    const Image img = DrawFrame([&] {
        SpriteDraw d = At(0, 0, kWidth, kHeight);
        d.uvOffset = {0.5f, 0.0f};
        d.uvScale = {2.0f, 1.0f};  // two repeats: blue red blue red
        batch->Draw(PixelSprite(tex), d);
    });
    // The offset is added after the scale: u = 2 * x / 64 + 0.5. Pixel 8 gives about 0.77, the
    // blue half; pixel 24 gives about 1.27, which wraps to 0.27, the red half. An offset scaled
    // along with x would start at u = 1, on red.
    EXPECT_TRUE(PixelIs(img, 8, 32, kBlue));
    EXPECT_TRUE(PixelIs(img, 24, 32, kRed));
    EXPECT_TRUE(PixelIs(img, 40, 32, kBlue));
    EXPECT_TRUE(PixelIs(img, 56, 32, kRed));
}

struct SliceCase {
    const char* name;
    float size;  // drawn square, pixels
    // Pixel positions count from the bottom left of the screen, where the sprite's own corner
    // lies.
    struct Probe { int x, y; Color color; };
    std::vector<Probe> probes;
};
inline void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }

class SlicedTest : public SpriteBatchTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(SlicedTest, CornersKeepTheirSizeAndTheCentreStretches) {
    // 3x3 texels: red corners, green edges, blue centre; 1-texel border at 0.1 texels per pixel,
    // so each border is 10 pixels on screen.
    auto tex = Nearest(FromRows({{kRed, kGreen, kRed}, {kGreen, kBlue, kGreen}, {kRed, kGreen, kRed}}));
    SpriteFrame f = SpriteFrame::FromTexture(tex, {0, 0, 3, 3}, {0, 0}, 0.1f, Vector4(1.0f));
    const SliceCase& c = GetParam();
    const Image img = DrawFrame([&] {
        SpriteDraw d = At(0, 0, c.size, c.size);
        d.mode = SpriteDrawMode::Sliced;
        batch->Draw(f, d);
    });
    // At size 60 the borders cover 0 to 10 and 50 to 60, and the middle texels stretch over the 40
    // pixels between, so 30 is centre, 54 border and 62 past the sprite. At size 10 each border
    // shrinks to 5 and nothing is left for edges or centre, so (7, 7) is already the opposite
    // corner.
    for (const auto& p : c.probes) EXPECT_TRUE(PixelIs(img, p.x, p.y, p.color));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SlicedTest,
    ::testing::Values(SliceCase{"large", 60, {{5, 5, kRed}, {30, 5, kGreen}, {5, 30, kGreen}, {30, 30, kBlue},
                                              {54, 54, kRed}, {54, 30, kGreen}, {62, 62, kBlack}}},
                      // Smaller than both borders: the corners shrink to half the size each.
                      SliceCase{"smallerThanBorders", 10, {{2, 2, kRed}, {7, 7, kRed}, {2, 7, kRed}, {12, 5, kBlack}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    const char* name;
    std::string pattern;  // one letter per quad: A, B textures; m masked A; s stencil-tested A
    int drawCalls;
};
inline void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class DrawCallTest : public SpriteBatchTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(DrawCallTest, ConsecutiveQuadsWithTheSameStateMerge) {
    auto a = Texture::FromImage(Solid(2, 2, kRed));
    auto b = Texture::FromImage(Solid(2, 2, kBlue));
    auto mask = Texture::FromImage(Solid(1, 1, {1, 1, 1, 1}, PixelFormat::R8));
    // Counting starts afresh here, so the numbers below belong to this frame alone.
    batch->ResetStats();
    DrawFrame([&] {
        int i = 0;
        for (char ch : GetParam().pattern) {
            // Each quad is 4 pixels wide but only 1 pixel further on, so neighbours overlap.
            // Grouping them by texture would change the picture, which is why alternating textures
            // must cost a call per quad.
            SpriteDraw d = At(static_cast<float>(i++), 0, 4, 4);
            if (ch == 'm') d.material.mask = mask;
            if (ch == 's') d.stencil.mode = StencilMode::VisibleInside;
            // The m and s quads use texture a as well, so a break in their patterns can come only
            // from the mask or the stencil state.
            batch->Draw(PixelSprite(ch == 'B' ? b : a), d);
        }
    });
    // Read after DrawFrame, whose End sends off the last run; before that the run would be missing
    // from the count.
    EXPECT_EQ(batch->stats().drawCalls, GetParam().drawCalls);
    EXPECT_EQ(batch->stats().quads, static_cast<int>(GetParam().pattern.size()));
}

// A run joins only with its direct neighbour: in "runs" the final AA does not go back to the first
// AAAA, which makes 3 calls and not 2.
INSTANTIATE_TEST_SUITE_P(Patterns, DrawCallTest,
                         ::testing::Values(CountCase{"sameTexture", "AAAAAAAAAA", 1},
                                           CountCase{"alternating", "ABABABABAB", 10},
                                           CountCase{"runs", "AAAABBBBAA", 3},
                                           CountCase{"materialBreaksRun", "AAmmAA", 3},
                                           CountCase{"stencilBreaksRun", "AAsAA", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteBatchTest, SlicedSpriteIsOneDrawCall) {
    auto tex = Texture::FromImage(Solid(3, 3, kRed));
    SpriteFrame f = SpriteFrame::FromTexture(tex, {0, 0, 3, 3}, {0, 0}, 0.1f, Vector4(1.0f));
    batch->ResetStats();
    DrawFrame([&] {
        SpriteDraw d = At(0, 0, 60, 60);
        d.mode = SpriteDrawMode::Sliced;
        batch->Draw(f, d);
    });
    // The border cuts the frame into 3 by 3 parts, hence 9 quads. They share one texture and
    // state, so they merge like any other run.
    EXPECT_EQ(batch->stats().quads, 9);
    EXPECT_EQ(batch->stats().drawCalls, 1);
}

TEST_F(SpriteBatchTest, ClearWithAViewportClearsOnlyIt) {
    device->screen().Clear(kBlack);
    // The rectangle is the right half of the screen. OpenGL's own clear ignores the viewport, so
    // the target has to confine the clear itself.
    device->screen().Bind({32, 0, 32, 64});
    device->screen().Clear(kRed);
    // Binds the whole screen again, so the partial rectangle does not stay in force for the
    // read-back.
    device->screen().Bind();
    const Image img = device->screen().ReadPixels();
    EXPECT_TRUE(PixelIs(img, 10, 10, kBlack));
    EXPECT_TRUE(PixelIs(img, 50, 10, kRed));
}

TEST_F(SpriteBatchTest, DrawOutsideAPassIsDroppedWithOneError) {
    // The capture has to exist before the first draw to count its error. No Begin is called in
    // this test, so both draws fall outside a pass; the second adds neither an error nor a quad.
    LogCapture log;
    batch->Draw(white(), At(0, 0, 4, 4));
    batch->Draw(white(), At(0, 0, 4, 4));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(batch->stats().quads, 0);
}

// A level's first masked sprite must not compile its program during the level's entry: programs
// nobody has drawn with yet are built one per presented frame, in order.
TEST_F(SpriteBatchTest, ProgramsAreCompiledAheadOnePerPresentedFrame) {
    // The test needs a device that has drawn nothing yet: a program already built would leave the
    // Present calls below with nothing to prove.
    ASSERT_FALSE(device->programReady(ProgramKind::Sprite));
    ASSERT_FALSE(device->programReady(ProgramKind::Masked));
    device->Present();
    EXPECT_TRUE(device->programReady(ProgramKind::Sprite));
    EXPECT_FALSE(device->programReady(ProgramKind::Masked)) << "one compile a frame";
    device->Present();
    EXPECT_TRUE(device->programReady(ProgramKind::Masked));
    device->Present();  // nothing left to do
    EXPECT_TRUE(device->programReady(ProgramKind::Sprite));
}

}  // namespace
}  // namespace gltest
