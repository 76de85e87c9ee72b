// The scratch mask's maths: which texels a stamp covers, saturation in each blend, clipping at the
// edges, fills, the counted mean as an 8-bit target rounds it, and the dirty rectangle that
// reaches the texture.
#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ScratchBrush.h"
#include "engine/render/ScratchMask.h"
#include "engine/render/gl/Texture.h"

namespace {

using engine::Rect;
using engine::ScratchBlend;
using engine::ScratchBrush;
using engine::ScratchMask;

// A brush with the same value in every texel, so a stamp's result depends on the rectangle and the
// blend, not on where the brush is sampled.
ScratchBrush Solid(int w, int h, std::uint8_t value) {
    ScratchBrush b;
    b.width = w;
    b.height = h;
    b.coverage.assign(static_cast<size_t>(w * h), value);
    return b;
}

// Recounts the mask from its texels, as a check on the running sum. The 64-bit start value sets
// the type std::accumulate adds in; a byte there would wrap.
std::int64_t Sum(const ScratchMask& m) {
    return std::accumulate(m.texels().begin(), m.texels().end(), std::int64_t{0});
}

struct StampCase {
    const char* name;
    Rect rect;           // mask texels
    int covered;         // texels the stamp reaches
    engine::gl::RectInt dirty;
};

class StampCoverage : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampCoverage, CoversTexelsWhoseCentresLieInside) {
    const StampCase& c = GetParam();
    ScratchMask mask(16, 8);
    const bool any = mask.Stamp(Solid(4, 4, 255), c.rect, ScratchBlend::Add);
    // A stamp that reaches no texel returns false and, as the next checks show, leaves the sum at
    // zero and the dirty rectangle empty.
    EXPECT_EQ(any, c.covered > 0);
    EXPECT_EQ(Sum(mask), 255 * c.covered);
    EXPECT_EQ(mask.countedSum(), Sum(mask)) << "the running sum follows every stamp";
    EXPECT_EQ(mask.dirty(), c.dirty);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StampCoverage,
    ::testing::Values(StampCase{"aligned", {2, 2, 4, 4}, 16, {2, 2, 4, 4}},
                      // centres at 2.5..5.5 lie in [2.4, 6.4): the same four columns
                      StampCase{"offset", {2.4f, 2.0f, 4.0f, 4.0f}, 16, {2, 2, 4, 4}},
                      // centres 2.5, 3.5, 4.5 are in; 5.5, on the far edge, is out
                      StampCase{"halfOpen", {2.5f, 2.0f, 3.0f, 1.0f}, 3, {2, 2, 3, 1}},
                      StampCase{"clippedLeftBottom", {-2, -2, 4, 4}, 4, {0, 0, 2, 2}},
                      StampCase{"clippedRightTop", {14, 6, 4, 4}, 4, {14, 6, 2, 2}},
                      StampCase{"outside", {20, 2, 4, 4}, 0, {}},
                      StampCase{"thinnerThanATexel", {3.6f, 2.0f, 0.3f, 4.0f}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScratchMask, AddAndSubtractSaturateAndKeepTheSumExact) {
    ScratchMask mask(4, 4);
    const ScratchBrush half = Solid(4, 4, 200);
    mask.Stamp(half, {0, 0, 4, 4}, ScratchBlend::Add);
    // 200 + 200 stops at 255, so the running sum may grow by only 55 a texel here, not by the
    // brush's 200.
    mask.Stamp(half, {0, 0, 4, 4}, ScratchBlend::Add);
    EXPECT_EQ(mask.At(1, 1), 255);
    EXPECT_EQ(mask.countedSum(), 255 * 16);
    mask.Stamp(half, {0, 0, 2, 4}, ScratchBlend::Subtract);
    // In the two left columns 255 falls to 55 and then stops at 0. The other 8 texels stay full,
    // which leaves 255 x 8.
    mask.Stamp(half, {0, 0, 2, 4}, ScratchBlend::Subtract);
    EXPECT_EQ(mask.At(0, 0), 0);
    EXPECT_EQ(mask.At(3, 0), 255);
    EXPECT_EQ(mask.countedSum(), 255 * 8);
    EXPECT_EQ(mask.countedSum(), Sum(mask));
}

TEST(ScratchMask, TheBrushIsSampledAtEachTexelCentre) {
    ScratchBrush ramp;  // left half 10, right half 100
    ramp.width = 2;
    ramp.height = 1;
    ramp.coverage = {10, 100};
    ScratchMask mask(8, 1);
    // The two brush texels are stretched over eight. Texel 3 has its centre at 3.5 / 8 x 2 =
    // 0.875, in the first brush texel; texel 4 is at 1.125, in the second. The values are taken
    // whole, not blended across the step.
    mask.Stamp(ramp, {0, 0, 8, 1}, ScratchBlend::Add);
    EXPECT_EQ(mask.At(3, 0), 10);
    EXPECT_EQ(mask.At(4, 0), 100);
}

TEST(ScratchMask, FillAndClearSetEveryTexel) {
    ScratchMask mask(5, 3);
    mask.Fill(255);
    EXPECT_EQ(mask.MeanByte(), 255);
    EXPECT_EQ(mask.dirty(), (engine::gl::RectInt{0, 0, 5, 3}));
    mask.Fill(0);
    EXPECT_EQ(Sum(mask), 0);
    EXPECT_EQ(mask.MeanByte(), 0);
}

struct MeanCase {
    const char* name;
    std::vector<std::uint8_t> texels;
    // One flag for each texel, non-zero meaning counted; an empty list counts them all.
    std::vector<std::uint8_t> counted;
    int meanByte;
};

class MeanRounding : public ::testing::TestWithParam<MeanCase> {};

// An 8-bit target stores round(mean x 255) with halves rounded up.
TEST_P(MeanRounding, IsTheCountedMeanRoundedAsAnEightBitChannel) {
    const MeanCase& c = GetParam();
    ScratchMask mask(static_cast<int>(c.texels.size()), 1);
    ASSERT_TRUE(mask.Assign(c.texels));
    // The list arrives after the texels, so the sum has to be taken again over what is already
    // there. In countedOnly that gives 510 / 2 = 255, where all four texels would average 127.5.
    // With nothing counted the mean is 0.
    mask.SetCounted(c.counted);
    EXPECT_EQ(mask.MeanByte(), c.meanByte);
    // The mean comes from the rounded byte, so 254.75 reads as exactly 1.
    EXPECT_FLOAT_EQ(mask.Mean(), static_cast<float>(c.meanByte) / 255.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeanRounding,
    ::testing::Values(MeanCase{"allFull", {255, 255, 255, 255}, {}, 255},
                      MeanCase{"oneShortOfFull", {255, 255, 255, 254}, {}, 255},  // 254.75
                      MeanCase{"halfUp", {255, 254}, {}, 255},                      // 254.5
                      MeanCase{"below", {255, 255, 253, 253}, {}, 254},             // 254.0
                      MeanCase{"justUnderHalf", {0, 0, 0, 1}, {}, 0},               // 0.25
                      MeanCase{"countedOnly", {255, 0, 255, 0}, {1, 0, 1, 0}, 255},
                      MeanCase{"nothingCounted", {255, 255}, {0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScratchMask, CountedSumFollowsStampsOnlyOverCountedTexels) {
    ScratchMask mask(4, 1);
    mask.SetCounted({1, 1, 0, 0});
    // All four texels are written, but only the two counted ones enter the sum: 2 x 255 = 510.
    mask.Stamp(Solid(1, 1, 255), {0, 0, 4, 1}, ScratchBlend::Add);
    EXPECT_EQ(mask.countedTexels(), 2);
    EXPECT_EQ(mask.countedSum(), 510);
    EXPECT_EQ(mask.MeanByte(), 255);
}

TEST(ScratchMask, AWrongSizedCountedListCountsEveryTexel) {
    ScratchMask mask(4, 1);
    // Two flags cannot describe four texels, so the list is not applied even in part.
    mask.SetCounted({1, 0});
    EXPECT_EQ(mask.countedTexels(), 4);
}

TEST(ScratchMask, OnlyTheDirtyRectangleReachesTheTextureAndThenIsForgotten) {
    ScratchMask mask(16, 16);
    const auto& texture = mask.texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(mask.dirty().empty());
    mask.Stamp(Solid(2, 2, 255), {1, 1, 2, 2}, ScratchBlend::Add);
    mask.Stamp(Solid(2, 2, 255), {10, 12, 2, 2}, ScratchBlend::Add);
    // One rectangle bounds both stamps: x from 1 to 12 and y from 1 to 14, hence 11 x 13, with the
    // untouched texels between them included.
    EXPECT_EQ(mask.dirty(), (engine::gl::RectInt{1, 1, 11, 13}));
    mask.Upload();
    EXPECT_TRUE(mask.dirty().empty());
    const engine::gl::Image* copy = texture->pixels();
    ASSERT_NE(copy, nullptr);
    // The whole picture is compared, so texels outside the dirty rectangle must match as well.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(copy->row(y)[x], mask.At(x, y)) << x << ", " << y;
}

TEST(ScratchBrush, ADiscIsFullInsideAndEmptyAtTheCorners) {
    const ScratchBrush disc = ScratchBrush::Disc(16);
    EXPECT_EQ(disc.At(8, 8), 255);
    // The corner texel's centre is about 10.6 texels from the middle of the disc, beyond its half
    // width of 8.
    EXPECT_EQ(disc.At(0, 0), 0);
}

}  // namespace
