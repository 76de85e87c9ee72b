// The scratch card's stamping rules, its input stage's sample pairing and the erase meter's
// reports, on a small card under the plain harness: a 100 x 40 pixel surface (1 x 0.4 units).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "levels/LevelTypes.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardInput.h"
#include "tools/harness/Harness.h"

namespace {

using Rubwick::Core::Quality;
using Rubwick::Core::ScratchCardInput;
using Rubwick::Core::ScratchMode;

// The brush text is spliced into the JSON as it stands, so it must hold no quote or backslash.
// "Scratch" is inactive in the prefab, which leaves room to set the card up before it starts.
std::string CardPrefab(const std::string& brush) {
    return R"({"name": "Card", "children": [
      {"name": "Surface", "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=100x40"}]},
      {"name": "Scratch", "active": false, "components": [
        {"type": "ScratchCardManager", "RenderType": "SpriteRenderer", "ScratchSurfaceSprite": "shape:rect;size=100x40",
         "EraseTexture": ")" + brush + R"(", "Card": {"ref": "Scratch"}, "Progress": {"ref": "Scratch"}, "SpriteCard": {"ref": "Surface"}},
        {"type": "ScratchCard"},
        {"type": "EraseProgress", "Card": {"ref": "Scratch"}}]}]})";
}

class ScratchCardTest : public ::testing::Test {
protected:
    // The quality has to be set before the object is activated, because the mask made at the start
    // takes its size from it. The card and meter pointers are null until this has run, so a test
    // calls it first.
    void Make(const std::string& brush, Quality quality = Quality::High) {
        RegisterLevelTypes();
        ASSERT_NE(h.LoadJson(CardPrefab(brush), "card.json"), nullptr);
        engine::GameObject* scratch = h.Find("Scratch");
        card = scratch->GetComponent<ScratchCard>();
        meter = scratch->GetComponent<EraseProgress>();
        card->RenderTextureQuality = quality;
        scratch->SetActive(true);
        h.Step();
        ASSERT_NE(card->mask(), nullptr);
    }
    /// Texels that a stamp reached.
    int Touched() const {
        int n = 0;
        for (auto v : card->mask()->texels()) n += v > 0;
        return n;
    }
    harness::Harness h;
    ScratchCard* card = nullptr;
    EraseProgress* meter = nullptr;
};

// The expected count is the length divided by the quality value, rounded down: 7.9 pixels at Low
// give 7.9 / 4, so 1 stamp.
struct LineCase {
    const char* name;
    Quality quality;
    float length;  // picture pixels
    int touched;   // mask texels reached by a brush one texel wide
};

class ScratchLineSpacing : public ScratchCardTest, public ::testing::WithParamInterface<LineCase> {};

// A stamp every quality-value pixels from the start, the end not stamped: moves shorter than the
// quality value stamp nothing (the gaps a Low card shows on slow strokes are the rule's own).
TEST_P(ScratchLineSpacing, StampsEveryQualityValuePixelsFromTheStart) {
    const LineCase& c = GetParam();
    // The enum's value doubles as the number of picture pixels to a mask texel, 1 at High and 4 at
    // Low. A brush of that size covers one texel, so the count of touched texels is the count of
    // stamps.
    const int q = static_cast<int>(c.quality);
    Make("shape:rect;size=" + std::to_string(q) + "x" + std::to_string(q), c.quality);
    // With 16 pixels at Low the stamps fall at x = 10, 14, 18 and 22; the end at 26 gets none,
    // hence 4.
    card->ScratchLine({10.0f, 20.0f}, {10.0f + c.length, 20.0f});
    EXPECT_EQ(Touched(), c.touched);
    // A line too short to stamp must also leave the card's scratched flag down.
    EXPECT_EQ(card->IsScratched(), c.touched > 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ScratchLineSpacing,
                         ::testing::Values(LineCase{"highUnderAPixel", Quality::High, 0.9f, 0},
                                           LineCase{"highFive", Quality::High, 5.0f, 5},
                                           LineCase{"lowUnderFour", Quality::Low, 3.9f, 0},
                                           LineCase{"lowSevenNine", Quality::Low, 7.9f, 1},
                                           LineCase{"lowSixteen", Quality::Low, 16.0f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Centred on (50, 20), the brush runs from -100 to 200 across and from -130 to 170 up. It covers
// the whole surface, yet its four corners lie outside, and the corners decide whether it is drawn.
TEST_F(ScratchCardTest, ABrushLargerThanTheSurfaceWithNoCornerOnItDrawsNothing) {
    Make("shape:rect;size=300x300");
    card->ScratchHole({50.0f, 20.0f});
    EXPECT_EQ(Touched(), 0);
    EXPECT_FALSE(card->IsScratched());
}

TEST_F(ScratchCardTest, AStampHalfOffTheEdgeIsClippedToTheMask) {
    Make("shape:rect;size=10x10");
    // The brush runs from -5 to 5 on both axes around the corner, so only a 5 x 5 quarter of its
    // 100 pixels falls on the mask.
    card->ScratchHole({0.0f, 0.0f});
    EXPECT_EQ(Touched(), 25);
}

TEST_F(ScratchCardTest, TheMaskIsAQuarterOfThePictureAtLowQuality) {
    // At 4 picture pixels to a texel, 100 x 40 becomes 25 x 10. The brush plays no part in this.
    Make("white", Quality::Low);
    EXPECT_EQ(card->mask()->width(), 25);
    EXPECT_EQ(card->mask()->height(), 10);
}

// ---- the input stage: which samples pair into holes and segments ----

using Event = std::pair<engine::Vector2, engine::Vector2>;  // a hole has start == end

// Runs the input stage without a card: the identity OnScratch passes samples through unchanged, so
// the events can be compared exactly. Scratch() follows each sample, as one frame would, since the
// Try call takes the sample and Scratch() sends out the hole or line. `source` picks which of the
// two pairing rules is fed.
std::vector<Event> Feed(bool source, const std::vector<engine::Vector2>& samples) {
    ScratchCardInput input(nullptr);
    std::vector<Event> events;
    input.OnScratch = [](engine::Vector2 p) { return p; };
    input.OnScratchHole = [&](engine::Vector2 p) { events.emplace_back(p, p); };
    input.OnScratchLine = [&](engine::Vector2 a, engine::Vector2 b) { events.emplace_back(a, b); };
    for (engine::Vector2 p : samples) {
        if (source) input.TryScratch2(0, p);
        else input.TryScratch(0, p);
        input.Scratch();
    }
    return events;
}

TEST(ScratchCardInput, PointerSamplesJoinTheLatestSampleThatStartedAPair) {
    const engine::Vector2 p1{1, 0}, p2{2, 0}, p3{3, 0}, p4{4, 0}, p5{5, 0};
    const std::vector<Event> expected{{p1, p1}, {p1, p2}, {p3, p1}, {p3, p4}, {p5, p3}};
    EXPECT_EQ(Feed(false, {p1, p2, p3, p4, p5}), expected);
}

// Here a sample is joined to the one just before it, so P3 is drawn from P2 and not back to P1.
// For a still source, a hole and a line of no length are recorded alike, as a pair of equal
// points.
TEST(ScratchCardInput, SourceSamplesDrawAPolylineAndAStillSourceAHoleEachFrame) {
    const engine::Vector2 p1{1, 0}, p2{2, 0}, p3{3, 0};
    EXPECT_EQ(Feed(true, {p1, p2, p3}), (std::vector<Event>{{p1, p1}, {p1, p2}, {p2, p3}}));
    EXPECT_EQ(Feed(true, {p1, p1, p1}), (std::vector<Event>{{p1, p1}, {p1, p1}, {p1, p1}}));
}

// ---- the meter ----

class EraseMeterTest : public ScratchCardTest {
protected:
    // Make comes first because it finds the meter. The listeners are added after its step, so
    // reports made while the card started are not in the list. `this` is the key by which a
    // listener can be removed again.
    void SetUp() override {
        Make("white");
        meter->OnProgress.Add(this, [this](float p) { reports.push_back(p); });
        meter->OnCompleted.Add(this, [this](float) { ++completed; });
    }
    std::vector<float> reports;
    int completed = 0;
};

TEST_F(EraseMeterTest, AFullEraseCardCompletesOnceAndThenReportsNothing) {
    card->FillInstantly();
    h.Step();
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    EXPECT_EQ(completed, 1);
    const size_t before = reports.size();
    // The second fill would be a fresh report of 1, but a completed meter stays silent, even over
    // three frames.
    card->FillInstantly();
    h.Step(3);
    EXPECT_EQ(reports.size(), before);
    EXPECT_EQ(completed, 1);
}

TEST_F(EraseMeterTest, AMeanThatRoundsTo254DoesNotComplete) {
    std::vector<std::uint8_t> values(card->mask()->texels().size(), 254);
    // Assign writes the texels directly and not through a stamp, so the card is marked as
    // scratched by hand before the meter's step. The values must number one per texel.
    card->mask()->Assign(values);
    card->SetIsScratched(true);
    h.Step();
    ASSERT_FALSE(reports.empty());
    // 254 / 255 is about 0.996: close to full, but completion wants exactly 1.
    EXPECT_FLOAT_EQ(reports.back(), 254.0f / 255.0f);
    EXPECT_EQ(completed, 0);
}

// Erase completes at 1 and Restore at 0. The mode change sets the finished meter going again, so
// the half-full mask is reported but not counted, and clearing it brings the second completion.
TEST_F(EraseMeterTest, ARestoreCardCompletesOnlyAtZeroAndAModeChangeRearms) {
    card->FillInstantly();
    h.Step();
    ASSERT_EQ(completed, 1);  // Erase at 1
    card->SetMode(ScratchMode::Restore);
    std::vector<std::uint8_t> half(card->mask()->texels().size(), 255);
    // Of 4000 texels the first 2000 are 0 and the rest 255, a mean of 127.5. The tolerance of 0.01
    // leaves room for rounding that to a whole value.
    std::fill(half.begin(), half.begin() + static_cast<std::ptrdiff_t>(half.size() / 2), 0);
    card->mask()->Assign(half);
    card->SetIsScratched(true);
    h.Step();
    EXPECT_NEAR(reports.back(), 0.5f, 0.01f);
    EXPECT_EQ(completed, 1);
    card->ClearInstantly();
    h.Step();
    EXPECT_FLOAT_EQ(reports.back(), 0.0f);
    EXPECT_EQ(completed, 2);
}

// The completion listener stays in place, so a count of 0 means the event was not raised. Progress
// is still measured, but without a progress listener the meter does not mark itself completed.
TEST_F(EraseMeterTest, WithoutProgressListenersTheValueUpdatesButNothingCompletes) {
    meter->OnProgress.Remove(this);
    card->FillInstantly();
    h.Step();
    EXPECT_FLOAT_EQ(meter->currentProgress, 1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(meter->isCompleted);
}

}  // namespace
