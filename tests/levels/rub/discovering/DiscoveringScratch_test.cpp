// The second scratch engine on a small card under the plain harness: a 100 x 40 pixel surface
// (1 x 0.4 units at the origin) with a 4 x 4 pixel brush, and an overlay canvas whose panel
// covers the right half of the screen. Stamping (spacing, opacity), every finger, the tool
// position, blocking by interface elements, and the meter's two accuracies.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTypes.h"
#include "framework/events/GameBase.h"
#include "framework/events/ScratchGates.h"
#include "levels/LevelTypes.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ProgressWeights.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "tools/harness/Harness.h"

namespace {

namespace D = Velmora::Trickset::DiscoveringItem;
namespace G = Velmora::Trickset::ScratchGates;

// Builds the scene as JSON text, with the manager argument spliced in after the last field of the
// ScratchCardManager. Extra fields must therefore start with a comma. A key already in the prefab
// may be given again, and tests that repeat BrushTexture or RenderType rely on the later value
// winning. Scratch starts inactive so that a test can still change its components before they run.
std::string Prefab(const std::string& manager) {
    return R"({"name": "Card", "children": [
      {"name": "Surface", "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=100x40"}]},
      {"name": "Canvas", "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"}], "children": [
        {"name": "Panel", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image"}]}]},
      {"name": "Scratch", "active": false, "components": [
        {"type": "Velmora.Trickset.DiscoveringItem.ScratchCardManager", "RenderType": "SpriteRenderer",
         "ScratchSurfaceSprite": "shape:rect;size=100x40", "BrushTexture": "shape:rect;size=4x4",
         "Card": {"ref": "Scratch"}, "Progress": {"ref": "Scratch"}, "SpriteCard": {"ref": "Surface"},
         "ScratchSurfaceSpriteHasAlpha": false)" + manager + R"(},
        {"type": "Velmora.Trickset.DiscoveringItem.ScratchCard"},
        {"type": "Velmora.Trickset.DiscoveringItem.EraseProgress", "card": {"ref": "Scratch"}}]}]})";
}

// Make has to run before any other helper: until then the harness holds no scene and card is null,
// which At and Touched dereference.
class DiscoveringCardTest : public ::testing::Test {
protected:
    // Loads the prefab, finds the components while Scratch is still inactive, then activates it
    // and runs one frame, after which the mask must exist. The parameter hides the member of the
    // same name, hence this->manager below.
    void Make(const std::string& manager = "", D::Quality quality = D::Quality::High) {
        RegisterLevelTypes();
        engine::RegisterUiTypes();
        // The gates are static and outlive a test, so they are cleared before the scene loads as
        // well as in TearDown.
        G::Reset();
        ASSERT_NE(h.LoadJson(Prefab(manager), "card2.json"), nullptr);
        engine::GameObject* scratch = h.Find("Scratch");
        this->manager = scratch->GetComponent<D::ScratchCardManager>();
        card = scratch->GetComponent<D::ScratchCard>();
        meter = scratch->GetComponent<D::EraseProgress>();
        // Set before activation, so that the mask is built at this quality. Changing it after the
        // step would leave the mask at the size it already has.
        card->RenderTextureQuality = quality;
        scratch->SetActive(true);
        h.Step();
        ASSERT_NE(card->mask(), nullptr);
        // Subscribed after the first frame, so reports starts empty and whatever the meter sends
        // during start-up does not count in the tests.
        meter->OnProgress.Add(this, [this](float p) { reports.push_back(p); });
    }
    void TearDown() override { G::Reset(); }
    /// A world point of the card on the screen (pixels).
    engine::Vector2 Screen(float x, float y) const {
        return engine::Vector2(h.camera()->WorldToScreenPoint({x, y, 0.0f}));
    }
    /// Mask value under a world point of the card (High quality: one texel a picture pixel).
    int At(float x, float y) const {
        // The card is 1 x 0.4 units centred on the origin, so adding half its size moves the
        // origin to the lower corner, and 100 pixels a unit does the rest: world (0, 0) is texel
        // (50, 20). At a lower quality the mask is smaller and this mapping no longer holds.
        return card->mask()->At(static_cast<int>((x + 0.5f) * 100.0f), static_cast<int>((y + 0.2f) * 100.0f));
    }
    // Counts texels above zero, however faint. This equals the stamped area only for a mask that
    // started empty and is being erased, since Erase raises values and Restore lowers them.
    int Touched() const {
        int n = 0;
        for (auto v : card->mask()->texels()) n += v > 0;
        return n;
    }
    harness::Harness h;
    // These three point into the loaded scene and are not owned here. They are null until Make has
    // run.
    D::ScratchCardManager* manager = nullptr;
    D::ScratchCard* card = nullptr;
    D::EraseProgress* meter = nullptr;
    // Progress values in the order they were reported, from the end of Make onwards. Tests compare
    // its size before and after some frames to count measurements.
    std::vector<float> reports;
};

// ---- stamping ----

struct LineCase {
    const char* name;
    // The numeric value is the number of picture pixels between stamps and also the width of one
    // mask texel: 1 for High, 4 for Low.
    D::Quality quality;
    float length;  // picture pixels
    int stamps;    // brush one quality value wide: one mask texel a stamp
};

class DiscoveringLineSpacing : public DiscoveringCardTest, public ::testing::WithParamInterface<LineCase> {};

// A stroke shorter than the quality value still stamps once, at its start; longer ones every
// quality-value pixels, the end not stamped.
TEST_P(DiscoveringLineSpacing, StampsFromTheStartEveryQualityValuePixels) {
    const LineCase& c = GetParam();
    const int q = static_cast<int>(c.quality);
    // Repeats BrushTexture to replace the 4 x 4 brush with one as wide as the stamp spacing.
    // Neighbouring stamps then neither overlap nor leave gaps, and the number of touched texels
    // equals the number of stamps.
    Make(R"(, "BrushTexture": "shape:rect;size=)" + std::to_string(q) + "x" + std::to_string(q) + R"(")", c.quality);
    // Starts on a pixel centre so that a one-pixel brush falls on a single texel. With High and a
    // length of 5, stamps land at x = 10.5, 11.5, 12.5, 13.5 and 14.5, while the end at 15.5 stays
    // untouched.
    card->ScratchLine({10.5f, 20.5f}, {10.5f + c.length, 20.5f});
    EXPECT_EQ(Touched(), c.stamps);
    EXPECT_TRUE(card->IsScratched());
}

INSTANTIATE_TEST_SUITE_P(Table, DiscoveringLineSpacing,
                         ::testing::Values(LineCase{"highHalfPixel", D::Quality::High, 0.5f, 1},
                                           LineCase{"highPixelAndAHalf", D::Quality::High, 1.5f, 1},
                                           LineCase{"highFive", D::Quality::High, 5.0f, 5},
                                           LineCase{"lowThree", D::Quality::Low, 3.0f, 1},
                                           LineCase{"lowSixteen", D::Quality::Low, 16.0f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OpacityCase {
    const char* name;
    float opacity;
    D::ScratchMode mode;
    int before, stamps, after;  // texel under the brush
};

class DiscoveringOpacity : public DiscoveringCardTest, public ::testing::WithParamInterface<OpacityCase> {};

// The mask is filled by hand and stamped directly, without input or frames, so the result depends
// on the mode, the opacity and the number of stamps alone. The 4 x 4 brush centred on (50, 20)
// covers the texel that is read.
TEST_P(DiscoveringOpacity, AStampAddsOrTakesTheBrushTimesItsOpacity) {
    const OpacityCase& c = GetParam();
    Make(R"(, "BrushOpacity": )" + std::to_string(c.opacity));
    card->SetMode(c.mode);
    card->mask()->Fill(static_cast<std::uint8_t>(c.before));
    for (int i = 0; i < c.stamps; ++i) card->ScratchHole({50.0f, 20.0f});
    EXPECT_EQ(card->mask()->At(50, 20), c.after);
}

// A stamp is worth 255 times the opacity, rounded: 127.5 becomes 128 and 63.75 becomes 64. Two
// half stamps would reach 256 and stop at 255, half a stamp in Restore takes 255 down to 127, and
// a full one takes 100 to 0 without wrapping round.
INSTANTIATE_TEST_SUITE_P(Table, DiscoveringOpacity,
                         ::testing::Values(OpacityCase{"full", 1.0f, D::ScratchMode::Erase, 0, 1, 255},
                                           OpacityCase{"half", 0.5f, D::ScratchMode::Erase, 0, 1, 128},
                                           OpacityCase{"quarter", 0.25f, D::ScratchMode::Erase, 0, 1, 64},
                                           OpacityCase{"none", 0.0f, D::ScratchMode::Erase, 0, 3, 0},
                                           OpacityCase{"halfTwiceSaturates", 0.5f, D::ScratchMode::Erase, 0, 2, 255},
                                           OpacityCase{"halfRestore", 0.5f, D::ScratchMode::Restore, 255, 1, 127},
                                           OpacityCase{"restoreStopsAtZero", 1.0f, D::ScratchMode::Restore, 100, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- fingers ----

TEST_F(DiscoveringCardTest, TwoFingersRubTwoPlacesAndALiftedOneStopsWhileTheOtherGoesOn) {
    // The second finger lies under the panel, so the canvas check is switched off to keep blocking
    // out of this test.
    Make(R"(, "CheckCanvasRaycasts": false)");
    engine::Input::InjectTouchDown(0, Screen(-0.3f, 0.0f));
    engine::Input::InjectTouchDown(1, Screen(0.3f, 0.0f));
    h.Step();
    EXPECT_EQ(Touched(), 0) << "a finger that just came down has no sample yet";
    engine::Input::InjectTouchMove(0, Screen(-0.3f, 0.05f));
    engine::Input::InjectTouchMove(1, Screen(0.3f, 0.05f));
    h.Step();
    EXPECT_GT(At(-0.3f, 0.05f), 0);
    EXPECT_GT(At(0.3f, 0.05f), 0);
    engine::Input::InjectTouchUp(1, Screen(0.3f, 0.05f));
    engine::Input::InjectTouchMove(0, Screen(-0.3f, 0.12f));
    h.Step();
    // Counted after the frame in which finger 1 lifts, so that any later growth can come from
    // finger 0 alone.
    const int touched = Touched();
    engine::Input::InjectTouchMove(0, Screen(-0.3f, 0.16f));
    h.Step();
    EXPECT_GT(At(-0.3f, 0.13f), 0);
    EXPECT_GT(Touched(), touched);
    EXPECT_TRUE(card->Input->isScratching[0]);
    EXPECT_FALSE(card->Input->isScratching[1]);
}

// Each finger is stamped once a frame, after its own touch: two fingers at half opacity darken
// their places as much as one finger does.
TEST_F(DiscoveringCardTest, EachFingerStampsOnceAFrameWhateverTheOthersDo) {
    // At opacity 0.25 one stamp leaves 64 and a second on the same place would leave 128, so a
    // finger stamped again during the other's turn would show. A full-strength brush would
    // saturate at once and hide it.
    Make(R"(, "CheckCanvasRaycasts": false, "BrushOpacity": 0.25)");
    engine::Input::InjectTouchDown(0, Screen(-0.3f, 0.0f));
    engine::Input::InjectTouchDown(1, Screen(0.3f, 0.0f));
    h.Step();
    // Moves to the same spot: the frame after the touch is the first that stamps, and a finger
    // standing still leaves a single hole there.
    engine::Input::InjectTouchMove(0, Screen(-0.3f, 0.0f));
    engine::Input::InjectTouchMove(1, Screen(0.3f, 0.0f));
    h.Step();
    EXPECT_EQ(At(-0.3f, 0.0f), 64);
    EXPECT_EQ(At(0.3f, 0.0f), 64);
}

TEST_F(DiscoveringCardTest, TheNoNetworkNoticeHoldsEveryFinger) {
    Make(R"(, "CheckCanvasRaycasts": false)");
    engine::Input::InjectTouchDown(0, Screen(-0.3f, 0.0f));
    h.Step();
    // Raised after the finger is down, so the next frame would normally stamp. The flag is static,
    // so the test lowers it again itself for the tests that follow.
    Velmora::Trickset::GameBase::isInternetPanel = true;
    engine::Input::InjectTouchMove(0, Screen(-0.3f, 0.05f));
    h.Step();
    Velmora::Trickset::GameBase::isInternetPanel = false;
    EXPECT_EQ(Touched(), 0);
    EXPECT_FALSE(card->IsScratching());
}

// Finger ids index the isScratching entries, so an id outside the supported range must be dropped
// and not used as an index. The same two frames with id 0 would leave paint.
TEST_F(DiscoveringCardTest, AFingerWithIdTenOrMoreIsIgnored) {
    Make(R"(, "CheckCanvasRaycasts": false)");
    engine::Input::InjectTouchDown(10, Screen(-0.3f, 0.0f));
    h.Step();
    engine::Input::InjectTouchMove(10, Screen(-0.3f, 0.05f));
    h.Step();
    EXPECT_EQ(Touched(), 0);
}

TEST_F(DiscoveringCardTest, TheMouseIsFingerZeroAndAStillFingerKeepsStampingAndMeasuring) {
    Make(R"(, "CheckCanvasRaycasts": false)");
    engine::Input::InjectMouseDown(0, Screen(-0.2f, 0.0f));
    h.Step();
    // The mouse leaves paint in the very frame it goes down, whereas a touch needs one more frame
    // before its first stamp.
    EXPECT_GT(At(-0.2f, 0.0f), 0);
    const size_t first = reports.size();
    h.Step(3);
    EXPECT_EQ(reports.size(), first + 3) << "held still: a hole and a measurement every frame";
    engine::Input::InjectMouseUp(0, Screen(-0.2f, 0.0f));
    h.Step();
    EXPECT_FALSE(card->IsScratched());
}

TEST_F(DiscoveringCardTest, TheToolPositionWinsOverTheFingerWhileItsFlagIsUp) {
    Make();  // the panel blocks, but not the tool position
    G::ButterController_IsScratching = true;
    // The tool position is given in screen pixels, like a finger's, and not in world units.
    G::ButterController_butterPosition = engine::Vector3(Screen(0.2f, 0.1f), 0.0f);
    engine::Input::InjectTouchDown(0, Screen(-0.3f, -0.1f));
    h.Step();
    engine::Input::InjectTouchMove(0, Screen(-0.35f, -0.1f));
    h.Step();
    EXPECT_GT(At(0.2f, 0.1f), 0);
    // The tool replaces the finger and does not add to it: while the flag is up, the finger's own
    // place must stay empty.
    EXPECT_EQ(At(-0.35f, -0.1f), 0);
    G::ButterController_IsScratching = false;
    engine::Input::InjectTouchMove(0, Screen(-0.4f, -0.1f));
    h.Step();
    EXPECT_GT(At(-0.4f, -0.1f), 0) << "flag down: the finger again";
}

// ---- interface blocking, per canvas ----

struct BlockCase {
    const char* name;
    const char* manager;  // extra manager fields
    float startX;         // world x of the stroke's start; x > 0 lies under the panel
    bool startStamped;
};

class DiscoveringBlocking : public DiscoveringCardTest, public ::testing::WithParamInterface<BlockCase> {};

// A stroke may not start over an element of a listed canvas; one started on the surface goes on
// under it. An unlisted canvas, or the check off, blocks nothing.
TEST_P(DiscoveringBlocking, AStrokeCannotStartOverABlockingElement) {
    const BlockCase& c = GetParam();
    Make(c.manager);
    engine::Input::InjectTouchDown(0, Screen(c.startX, 0.0f));
    h.Step();
    engine::Input::InjectTouchMove(0, Screen(c.startX, 0.01f));
    h.Step();
    EXPECT_EQ(At(c.startX, 0.01f) > 0, c.startStamped);
    // Crosses to the mirrored point in one frame. From 0.3 the finger leaves the panel, and from
    // -0.3 it slides under it. The check below adds the halfway point and the end because a
    // continued stroke draws a line across, while one that begins only now may mark just the end.
    engine::Input::InjectTouchMove(0, Screen(-c.startX, 0.01f));
    h.Step();
    EXPECT_GT(At(-c.startX * 0.5f, 0.01f) + At(-c.startX, 0.01f), 0) << "the stroke goes on, or starts off the panel";
}

constexpr const char* kListed = R"(, "CanvasesForRaycastsBlocking": [{"ref": "Canvas"}])";
// Lists the canvas and also switches the check off, to show that the switch wins over the list.
constexpr const char* kListedOff = R"(, "CanvasesForRaycastsBlocking": [{"ref": "Canvas"}], "CheckCanvasRaycasts": false)";

INSTANTIATE_TEST_SUITE_P(Table, DiscoveringBlocking,
                         ::testing::Values(BlockCase{"listedOverPanel", kListed, 0.3f, false},
                                           BlockCase{"listedOnSurfaceGoesUnder", kListed, -0.3f, true},
                                           BlockCase{"unlistedCanvas", "", 0.3f, true},
                                           BlockCase{"checkOff", kListedOff, 0.3f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the meter ----

TEST_F(DiscoveringCardTest, FillAndClearReportOneAndZeroBeforeTheyReturn) {
    Make();
    // No frame runs between the call and the check, so the report has to arrive inside the call.
    // Code that fills or clears the card can read the new progress straight away.
    manager->FillScratchCard();
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    manager->ClearScratchCard();
    EXPECT_FLOAT_EQ(reports.back(), 0.0f);
}

// The button stays down while input is switched off, and the meter still reports in each of the
// four frames. A report is therefore no sign that new paint was laid.
TEST_F(DiscoveringCardTest, ASwitchedOffCardAfterAStampIsMeasuredEveryFrame) {
    Make(R"(, "CheckCanvasRaycasts": false)");
    engine::Input::InjectMouseDown(0, Screen(-0.2f, 0.0f));
    h.Step();
    manager->SetInputEnabled(false);
    const size_t before = reports.size();
    h.Step(4);
    EXPECT_EQ(reports.size(), before + 4);
    EXPECT_FALSE(card->IsScratching()) << "switching off stops every finger";
}

// With High accuracy a result belongs to the mask as it was when its read-back started. A request
// made during a read-back is remembered and starts one more calculation when the first ends, so
// the last stamps are not lost.
TEST_F(DiscoveringCardTest, HighAccuracyReportsAFrameLaterAndMeasuresStampsMadeMeanwhileOnceMore) {
    Make(R"(, "ProgressAccuracy": "High")");
    card->ScratchHole({50.0f, 20.0f});
    meter->UpdateProgress();  // the read-back starts
    EXPECT_TRUE(reports.empty());
    card->ScratchHole({10.0f, 20.0f});  // while it is under way: due
    meter->UpdateProgress();
    h.Step();  // the first result, then the due calculation starts
    ASSERT_EQ(reports.size(), 1u);
    // One 4 x 4 stamp covers 16 of the 100 x 40 = 4000 texels, which gives 0.004. The second stamp
    // is missing here although it was made before the result arrived. It lies clear of the first,
    // so the next report is exactly double.
    EXPECT_FLOAT_EQ(reports[0], 16.0f / 4000.0f);
    h.Step(3);
    ASSERT_EQ(reports.size(), 2u) << "one more calculation, then none";
    EXPECT_FLOAT_EQ(reports[1], 32.0f / 4000.0f);
}

TEST_F(DiscoveringCardTest, AMaskRemadeDuringAReadBackIsAReadBackError) {
    Make(R"(, "ProgressAccuracy": "High")");
    card->ScratchHole({50.0f, 20.0f});
    meter->UpdateProgress();
    // Remakes the mask while its read-back is pending. The result then belongs to a mask no longer
    // in use, so it is dropped with one logged error and no progress is reported.
    card->ResetRenderTexture();
    h.Step();
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(h.errors()[0], "GPU readback error detected.");
}

TEST_F(DiscoveringCardTest, AMissingSurfaceIsLoggedWithItsTypeAndTheCardSwitchedOff) {
    RegisterLevelTypes();
    engine::RegisterUiTypes();
    // Loads the scene without Make, which insists on a mask, and this card never gets that far.
    // The prefab assigns only SpriteCard, so asking for a CanvasRenderer leaves the chosen surface
    // empty.
    ASSERT_NE(h.LoadJson(Prefab(R"(, "RenderType": "CanvasRenderer")"), "card2.json"), nullptr);
    engine::GameObject* scratch = h.Find("Scratch");
    scratch->SetActive(true);
    h.Step();
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(h.errors()[0], "CanvasRenderer Card is null! Assign reference to the component in Inspector");
    EXPECT_FALSE(scratch->GetComponent<D::ScratchCard>()->enabled());
}

// ---- alpha weights at mask resolution ----

struct WeightCase {
    const char* name;
    int maskW, maskH, bytesPerTexel;
    // One value for each mask texel, row by row. The test repeats it bytesPerTexel times to form
    // the real buffer.
    std::vector<std::uint8_t> buffer;  // first byte of each texel
    float mean;
};

class DiscoveringWeights : public ::testing::TestWithParam<WeightCase> {};

// An 8 x 4 picture, opaque on its left half. A mask a quarter of its size weighs each texel by the
// picture under its centre: erasing the opaque half is all there is to do. (Taking the picture
// pixel with the texel's index would weigh both texels as opaque, and give 0.5.)
TEST_P(DiscoveringWeights, EachTexelWeighsThePictureUnderItsCentre) {
    const WeightCase& c = GetParam();
    std::vector<std::uint8_t> alpha(32, 0);
    // Rows are 8 pixels wide, so y * 8 + x addresses a pixel, and columns 0 to 3 of each row
    // become opaque.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) alpha[static_cast<size_t>(y * 8 + x)] = 255;
    const auto w = D::ProgressWeights::ForMask(alpha, 8, 4, c.maskW, c.maskH);
    std::vector<std::uint8_t> buffer;
    for (auto v : c.buffer) buffer.insert(buffer.end(), static_cast<size_t>(c.bytesPerTexel), v);
    EXPECT_FLOAT_EQ(w.Mean(buffer, c.bytesPerTexel), c.mean);
}

// In the 2 x 1 mask the texel centres fall at picture x = 2 and x = 6, so the first counts fully
// and the second not at all. In the 4 x 2 mask, texels 0, 1, 4 and 5 lie on the opaque half.
// Texels 0 and 4 are erased, which is two of four, or 0.5.
INSTANTIATE_TEST_SUITE_P(Table, DiscoveringWeights,
                         ::testing::Values(WeightCase{"lowOpaqueHalfErased", 2, 1, 1, {255, 0}, 1.0f},
                                           WeightCase{"lowClearHalfOnly", 2, 1, 1, {0, 255}, 0.0f},
                                           WeightCase{"rgbaFallback", 2, 1, 4, {255, 0}, 1.0f},
                                           WeightCase{"mediumHalfway", 4, 2, 1, {255, 0, 0, 0, 255, 0, 0, 0}, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Five alpha bytes cannot describe an 8 x 4 picture, which needs 32. The weights stay empty and
// Mean falls back to a plain average: one of two texels erased gives 0.5.
TEST(DiscoveringWeights, APictureOfTheWrongSizeGivesEqualWeights) {
    const auto w = D::ProgressWeights::ForMask(std::vector<std::uint8_t>(5, 255), 8, 4, 2, 1);
    EXPECT_TRUE(w.weights.empty());
    EXPECT_FLOAT_EQ(w.Mean({255, 0}, 1), 0.5f);
}

}  // namespace
