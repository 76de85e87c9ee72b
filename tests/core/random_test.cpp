// Seeded random source: reproducible sequences, ranges and unit shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {

TEST(RandomTest, SameSeedGivesSameSequenceAcrossAllCalls) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(float(Random::Range(-10, 10)));
            out.push_back(Random::Range(-1.0f, 1.0f));
            out.push_back(Random::value());
            auto c = Random::insideUnitCircle();
            out.push_back(c.x);
            out.push_back(c.y);
            out.push_back(Random::onUnitSphere().z);
        }
        return out;
    };
    Random::InitState(99);
    auto first = draw();
    Random::InitState(99);
    EXPECT_EQ(first, draw());
    Random::InitState(100);
    EXPECT_NE(first, draw());
}

// Reference values from an independent implementation of the same generator: a change of
// algorithm, seeding or float conversion (or a standard-library distribution) breaks these.
TEST(RandomTest, SequenceMatchesReferenceValues) {
    Random::InitState(42);
    const std::array<std::uint32_t, 4> raw = {3270867926u, 1795671209u, 1924641435u, 1143034755u};
    for (auto expected : raw) EXPECT_EQ(Random::NextUInt(), expected);

    Random::InitState(12345);
    for (float expected : {0.32863643765449524f, 0.736953854560852f, 0.7824954390525818f})
        EXPECT_EQ(Random::value(), expected);

    Random::InitState(-7);
    for (int expected : {-82, -81, 46, 84, -2, 96}) EXPECT_EQ(Random::Range(-100, 100), expected);
}

TEST(RandomTest, IntRangeExcludesMaxAndCoversEveryValue) {
    Random::InitState(1);
    std::array<int, 7> seen{};
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        ++seen[v + 3];
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST(RandomTest, IntRangeEdges) {
    Random::InitState(2);
    struct Case { int min, max; };
    // Empty or inverted ranges give min; a one-value range gives that value.
    for (Case c : {Case{5, 5}, Case{5, 2}, Case{INT_MAX, INT_MIN}})
        EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ".." << c.max;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(7, 8), 7);
    // The whole int range must not overflow (UBSan watches) and still exclude max.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangeStaysWithinInclusiveBounds) {
    Random::InitState(3);
    struct Case { float min, max; };
    const Case cases[] = {
        {0.0f, 1.0f}, {-2.5f, 7.0f}, {5.0f, 5.0f}, {3.0f, -1.0f},  // inverted: between them
        {1e-3f, std::nextafter(1e-3f, 1.0f)}, {-1e30f, 1e30f}, {100000.0f, 100000.1f},
    };
    for (const Case& c : cases) {
        float lo = std::fmin(c.min, c.max), hi = std::fmax(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo) << c.min << ".." << c.max;
            ASSERT_LE(v, hi) << c.min << ".." << c.max;
        }
    }
    for (int i = 0; i < 2000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

// Bounds are generous (many standard deviations) and the seed is fixed, so this never flakes;
// it catches a skewed mapping, not subtle statistics.
TEST(RandomTest, DrawsAreRoughlyUniform) {
    Random::InitState(4);
    constexpr int kDraws = 100000;
    std::array<int, 10> ints{}, floats{};
    for (int i = 0; i < kDraws; ++i) {
        ++ints[Random::Range(0, 10)];
        ++floats[std::min(9, int(Random::value() * 10))];
    }
    for (int b = 0; b < 10; ++b) {
        EXPECT_NEAR(ints[b], kDraws / 10, kDraws / 100) << "int bucket " << b;
        EXPECT_NEAR(floats[b], kDraws / 10, kDraws / 100) << "float bucket " << b;
    }
}

TEST(RandomTest, UnitShapes) {
    Random::InitState(5);
    constexpr int kDraws = 20000;
    int circleInner = 0, sphereInner = 0;
    for (int i = 0; i < kDraws; ++i) {
        float c = glm::length(Random::insideUnitCircle());
        float s = glm::length(Random::insideUnitSphere());
        ASSERT_LE(c, 1.0f);
        ASSERT_LE(s, 1.0f);
        circleInner += c < 0.5f;
        sphereInner += s < 0.5f;
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-6f);
        ASSERT_NEAR(glm::length(Random::rotation()), 1.0f, 1e-6f);
    }
    // Uniform over area/volume: the inner half-radius holds 1/4 of a disk and 1/8 of a ball
    // (a radius drawn uniformly would put half of the points there).
    EXPECT_NEAR(circleInner / double(kDraws), 0.25, 0.02);
    EXPECT_NEAR(sphereInner / double(kDraws), 0.125, 0.02);
}

}  // namespace
