/*
 * Feeds a table of strings to engine::TryParseHtmlString and checks both the returned flag and the
 * colour left in the output argument. Each row runs as its own test. An accepted row must give the
 * listed components within 1e-6, and a rejected one must leave the caller's colour as it was.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/HtmlColor.h"

namespace {

struct ColorCase {
    const char* text;
    bool parses;
    engine::Color expected;
};

class HtmlColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(HtmlColorTest, ParsesTheHexFormsAndLeavesTheColourAloneOtherwise) {
    const ColorCase& c = GetParam();
    // Differs in all four channels from the {} of the failing rows, so a rejected string that
    // still wrote a zeroed or default colour would fail.
    const engine::Color before(0.1f, 0.2f, 0.3f, 0.4f);
    engine::Color out = before;
    ASSERT_EQ(engine::TryParseHtmlString(c.text, out), c.parses);
    const engine::Color want = c.parses ? c.expected : before;
    EXPECT_NEAR(out.r, want.r, 1e-6f);
    EXPECT_NEAR(out.g, want.g, 1e-6f);
    EXPECT_NEAR(out.b, want.b, 1e-6f);
    EXPECT_NEAR(out.a, want.a, 1e-6f);
}

// A short form repeats each digit: the 8 in "#f80" reads as 0x88, 136 / 255 or about 0.533.
// Without alpha digits, alpha is 1.
INSTANTIATE_TEST_SUITE_P(
    Forms, HtmlColorTest,
    ::testing::Values(ColorCase{"#47AAF7", true, {0x47 / 255.0f, 0xAA / 255.0f, 0xF7 / 255.0f, 1.0f}},
                      ColorCase{"#cfcfcf", true, {0xCF / 255.0f, 0xCF / 255.0f, 0xCF / 255.0f, 1.0f}},
                      ColorCase{"#f80", true, {1.0f, 0x88 / 255.0f, 0.0f, 1.0f}},
                      ColorCase{"#f808", true, {1.0f, 0x88 / 255.0f, 0.0f, 0x88 / 255.0f}},
                      ColorCase{"#11223380", true, {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x80 / 255.0f}},
                      ColorCase{"47AAF7", false, {}}, ColorCase{"#47AAF", false, {}},
                      ColorCase{"#47AAG7", false, {}}, ColorCase{"#", false, {}}, ColorCase{"", false, {}},
                      ColorCase{"#47AAF7 ", false, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
