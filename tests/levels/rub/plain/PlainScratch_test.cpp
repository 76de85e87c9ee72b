// The plain-form scratch surface on a small card under the plain harness: a 100 x 40 pixel
// surface (1 x 0.4 units at the origin) with a 4 x 4 pixel brush, erased every frame a finger is
// down. Each finger its own slot, the sample pairing of a stroke, and the one switch its input obeys.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScratchMask.h"
#include "framework/events/GameBase.h"
#include "levels/LevelTypes.h"
#include "levels/rub/plain/EraseProgress.h"
#include "levels/rub/plain/ScratchCard.h"
#include "levels/rub/plain/ScratchCardManager.h"
#include "levels/rub/plain/TouchStrokes.h"
#include "levels/rub/scratch/ScratchCardInput.h"
#include "tools/harness/Harness.h"

namespace {

namespace P = Velmora::Omnibay::Puzzle::DishWashing;
using Velmora::Trickset::GameBase;

// "Scratch" is loaded inactive so that its three components start only when SetUp activates it.
// Manager, card and meter share that one object, so the Card and Progress references name the
// object that holds them, while SpriteCard points at the sibling that is drawn.
constexpr const char* kPrefab = R"({"name": "Card", "children": [
  {"name": "Surface", "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=100x40"}]},
  {"name": "Scratch", "active": false, "components": [
    {"type": "Velmora.Omnibay.Puzzle.DishWashing.ScratchCardManager", "RenderType": "SpriteRenderer",
     "ScratchSurfaceSprite": "shape:rect;size=100x40", "EraseTexture": "shape:rect;size=4x4",
     "Card": {"ref": "Scratch"}, "Progress": {"ref": "Scratch"}, "SpriteCard": {"ref": "Surface"}},
    {"type": "Velmora.Omnibay.Puzzle.DishWashing.ScratchCard"},
    {"type": "Velmora.Omnibay.Puzzle.DishWashing.EraseProgress", "Card": {"ref": "Scratch"}}]}]})";

class PlainCardTest : public ::testing::Test {
protected:
    // The types must be registered before the load, since the prefab names its components by type
    // string. The step after activation lets the card start, and the mask check then keeps a test
    // body from running on a card that has no mask.
    void SetUp() override {
        RegisterLevelTypes();
        ASSERT_NE(h.LoadJson(kPrefab, "plaincard.json"), nullptr);
        engine::GameObject* scratch = h.Find("Scratch");
        card = scratch->GetComponent<P::ScratchCard>();
        meter = scratch->GetComponent<P::EraseProgress>();
        ASSERT_TRUE(card && meter && scratch->GetComponent<P::ScratchCardManager>());
        scratch->SetActive(true);
        h.Step();
        ASSERT_NE(card->mask(), nullptr);
    }
    // Both flags are static, so a value set by a switch case would outlive the fixture and reach
    // later tests in the same process.
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameBase::isInternetPanel = false;
    }
    engine::Vector2 Screen(float x, float y) const {
        return engine::Vector2(h.camera()->WorldToScreenPoint({x, y, 0.0f}));
    }
    // The surface is centred on the origin, so half its size is added before scaling by 100 pixels
    // a unit: (0, 0) reads texel (50, 20). This takes one mask texel per picture pixel. The cast
    // truncates, so a value just under a whole number reads the texel below.
    int At(float x, float y) const {
        return card->mask()->At(static_cast<int>((x + 0.5f) * 100.0f), static_cast<int>((y + 0.2f) * 100.0f));
    }
    // Counts a texel at any value above zero, so a faint stamp counts as much as a full one.
    int Touched() const {
        int n = 0;
        for (auto v : card->mask()->texels()) n += v > 0;
        return n;
    }
    Rubwick::Core::ScratchCardInput& In() const { return *card->input(); }
    harness::Harness h;
    P::ScratchCard* card = nullptr;
    P::EraseProgress* meter = nullptr;
};

// Finger ids 0 and 1 land in slots 1 and 2. Both columns are rubbed at once, then one finger is
// lifted in the same frame in which the other moves on, so a mix-up of slots would show in the
// mask as well as in the flags.
TEST_F(PlainCardTest, TwoFingersEraseTwoPlacesEachInItsSlotAndALiftedOneStopsWhileTheOtherGoesOn) {
    engine::Input::InjectTouchDown(0, Screen(-0.3f, 0.0f));
    engine::Input::InjectTouchDown(1, Screen(0.3f, 0.0f));
    h.Step();
    EXPECT_EQ(Touched(), 0) << "a finger that just came down has no sample yet";
    engine::Input::InjectTouchMove(0, Screen(-0.3f, 0.05f));
    engine::Input::InjectTouchMove(1, Screen(0.3f, 0.05f));
    h.Step();
    EXPECT_GT(At(-0.3f, 0.05f), 0);
    EXPECT_GT(At(0.3f, 0.05f), 0);
    EXPECT_FALSE(In().isScratching[0]) << "slot 0 is the mouse's";
    EXPECT_TRUE(In().isScratching[1]);
    EXPECT_TRUE(In().isScratching[2]);
    engine::Input::InjectTouchUp(1, Screen(0.3f, 0.05f));
    engine::Input::InjectTouchMove(0, Screen(-0.3f, 0.15f));
    h.Step();
    // Texel row 32 lies between the finger's samples at rows 25 and 35 and out of reach of a 4
    // pixel brush at the first, so only a stroke towards the second fills it.
    EXPECT_GT(At(-0.3f, 0.12f), 0);
    // Level with finger 0's new place but in the lifted finger's column, ten rows above its last
    // sample: finger 0's move must not be drawn there.
    EXPECT_EQ(At(0.3f, 0.15f), 0);
    EXPECT_TRUE(In().isScratching[1]);
    EXPECT_FALSE(In().isScratching[2]);
    EXPECT_GT(meter->currentProgress, 0.0f);
}

struct SlotCase {
    const char* name;
    int finger;
    int slot;  // -1: none
};

class PlainCardSlots : public PlainCardTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(PlainCardSlots, AFingerScratchesInSlotFingerIdPlusOneAndNineOrMoreHasNone) {
    const SlotCase& c = GetParam();
    engine::Input::InjectTouchDown(c.finger, Screen(0.0f, 0.0f));
    h.Step();
    engine::Input::InjectTouchMove(c.finger, Screen(0.05f, 0.0f));
    h.Step();
    // Checks the other slots too, so a finger that also woke a neighbour would fail. With slot -1
    // no index matches: all flags must be down and the mask untouched.
    for (int slot = 0; slot < P::TouchStrokes::kSlots; ++slot)
        EXPECT_EQ(In().isScratching[static_cast<size_t>(slot)], slot == c.slot) << "slot " << slot;
    EXPECT_EQ(Touched() > 0, c.slot >= 0);
}

// The rows sit on both sides of the limit: finger 8 takes slot 9, the last one, and finger 9 would
// need a tenth.
INSTANTIATE_TEST_SUITE_P(Table, PlainCardSlots,
                         ::testing::Values(SlotCase{"first", 0, 1}, SlotCase{"ninth", 8, 9}, SlotCase{"tenth", 9, -1},
                                           SlotCase{"twelfth", 11, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// One step is enough for a mark here, whereas a finger needs a move after its press frame.
TEST_F(PlainCardTest, TheMouseIsSlotZeroWhenNoFingerIsDownAndItsReleaseEndsTheStroke) {
    engine::Input::InjectMouseDown(0, Screen(-0.2f, 0.0f));
    h.Step();
    EXPECT_TRUE(In().isScratching[0]) << "a held button samples in its press frame";
    EXPECT_GT(At(-0.2f, 0.0f), 0);
    engine::Input::InjectMouseUp(0, Screen(-0.2f, 0.0f));
    h.Step();
    EXPECT_FALSE(In().isScratching[0]);
}

// A stroke's samples are paired as the first card's pointer path pairs them: each new sample is
// joined to the latest one that started a pair (hole P1, then P1-P2, P3-P1, P3-P4, P5-P3).
TEST_F(PlainCardTest, AStrokeJoinsEachSampleToTheLatestThatStartedAPair) {
    std::vector<std::pair<engine::Vector2, engine::Vector2>> lines;
    std::vector<engine::Vector2> holes;
    auto& in = In();
    // From here the input reports to the local vectors. The lambdas hold references to them, so
    // frames that scratch must be stepped inside this body.
    in.OnScratchLine = [&](engine::Vector2 a, engine::Vector2 b) { lines.emplace_back(a, b); };
    in.OnScratchHole = [&](engine::Vector2 p) { holes.push_back(p); };
    const float xs[] = {-0.4f, -0.3f, -0.2f, -0.1f, 0.0f};
    std::vector<engine::Vector2> p;
    // The expected points go through the card's own mapping and lie 10 pixels apart, so the
    // half-pixel tolerance below cannot take one sample for another.
    for (float x : xs) p.push_back(card->GetScratchPosition(Screen(x, 0.0f)));
    engine::Input::InjectTouchDown(0, Screen(xs[0], 0.0f));
    h.Step();
    // The first move repeats the press point, because the press frame gives no sample; without it
    // the stroke would begin at xs[1].
    for (float x : xs) {
        engine::Input::InjectTouchMove(0, Screen(x, 0.0f));
        h.Step();
    }
    const auto near = [](engine::Vector2 a, engine::Vector2 b) { return glm::distance(a, b) < 0.5f; };
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_TRUE(near(holes[0], p[0]));
    // Zero-based indices into p. P2 is joined to P1 as (0, 1); P3 starts a new pair and is drawn
    // back to P1 as (2, 0); P4 is joined to P3, and P5 starts again from itself to P3 as (4, 2).
    const std::pair<int, int> expected[] = {{0, 1}, {2, 0}, {2, 3}, {4, 2}};
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(near(lines[i].first, p[static_cast<size_t>(expected[i].first)])) << "segment " << i;
        EXPECT_TRUE(near(lines[i].second, p[static_cast<size_t>(expected[i].second)])) << "segment " << i;
    }
}

struct SwitchCase {
    const char* name;
    bool inputEnabled, inputDisabled, internetPanel;
    bool erases;
};

class PlainCardSwitch : public PlainCardTest, public ::testing::WithParamInterface<SwitchCase> {};

// Only the card's own switch (and the no-network notice, which holds every level's input) stops
// it; the game's input lock does not.
TEST_P(PlainCardSwitch, TheCardObeysItsOwnSwitchAndTheNoNetworkNoticeOnly) {
    const SwitchCase& c = GetParam();
    card->InputEnabled = c.inputEnabled;
    GameBase::isInputDisabled = c.inputDisabled;
    GameBase::isInternetPanel = c.internetPanel;
    engine::Input::InjectTouchDown(0, Screen(0.0f, 0.0f));
    h.Step();
    engine::Input::InjectTouchMove(0, Screen(0.1f, 0.0f));
    h.Step();
    EXPECT_EQ(Touched() > 0, c.erases);
    EXPECT_EQ(In().IsScratching(), c.erases);
}

// The last three rows each change one flag of the "on" row, so a different outcome can only come
// from that flag.
INSTANTIATE_TEST_SUITE_P(Table, PlainCardSwitch,
                         ::testing::Values(SwitchCase{"on", true, false, false, true},
                                           SwitchCase{"off", false, false, false, false},
                                           SwitchCase{"gameInputLocked", true, true, false, true},
                                           SwitchCase{"noNetworkNotice", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first sample is at column 10 and the last at column 90. Had the old sample survived the
// switch, the joining segment would cross column 50, which is where the mask is checked. The step
// taken while the switch is off gives the input a frame in which to drop the stroke.
TEST_F(PlainCardTest, SwitchedOffMidStrokeTheFingerStopsAndANewStrokeStartsAfresh) {
    engine::Input::InjectTouchDown(0, Screen(-0.4f, 0.0f));
    h.Step();
    engine::Input::InjectTouchMove(0, Screen(-0.4f, 0.0f));
    h.Step();
    card->InputEnabled = false;
    engine::Input::InjectTouchMove(0, Screen(0.0f, 0.0f));
    h.Step();
    EXPECT_FALSE(In().IsScratching());
    card->InputEnabled = true;
    engine::Input::InjectTouchMove(0, Screen(0.4f, 0.0f));
    h.Step();
    EXPECT_EQ(At(0.0f, 0.0f), 0) << "no segment joins the sample before the switch";
    EXPECT_GT(At(0.4f, 0.0f), 0);
}

}  // namespace
