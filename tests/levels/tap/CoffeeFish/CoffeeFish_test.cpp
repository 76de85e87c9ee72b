// The coffee cup: holding the pour button fills it at 0.6 a second and a release keeps the level,
// so 1.5 s of holding however split reach 90 %; then the pour fills the cup and the pipe to the
// top in 0.35 s, unmoved by presses, and the level completes 0.15 s later. A press beside the
// button or off the pick layers does nothing; the mouse may slide onto the button, a touch may
// not; a second finger neither starts nor ends the hold. The fill shows through a mask whose
// bottom edge stays put, and out-of-range values are brought into range at load.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteMask.h"
#include "framework/events/GameBase.h"
#include "levels/tap/CoffeeFish/CoffeeFillHandler.h"
#include "levels/tap/CoffeeFish/SpriteRendererVerticalFill.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::CoffeeFish::CoffeeFillHandler;
using Velmora::Trickset::CoffeeFish::SpriteRendererVerticalFill;

// Path of the object that takes the hold, used for presses, drags and touches alike.
constexpr const char* kButton = "Machine/PourButton";

// Plays the level anew for each test and keeps a borrowed pointer to its fill handler. The tests
// act through the harness on the button, then read the handler's flags and the fill of the cup and
// the pipe.
class CoffeeFishTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CoffeeFish");
        cup = h->levelObject()->GetComponent<CoffeeFillHandler>();
        ASSERT_NE(cup, nullptr);
    }
    // The input gate is static and would carry over into the next test, so it is opened again
    // before the base fixture cleans up.
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    float Fill() const { return cup->coffee->FillAmount(); }
    float PipeFill() const { return cup->coffeeInPipe->FillAmount(); }
    /// Holds the button for `seconds` in all (the press frame counts), then lets go unless the pour
    /// took the hold over.
    void Hold(float seconds) {
        ASSERT_TRUE(h->press(Obj(kButton)));
        // The press has already run one frame, so that frame is taken off; otherwise each hold
        // would fill one frame too much, and split holds would add up the error.
        h->Advance(seconds - h->config().frameSeconds);
        ASSERT_TRUE(h->release());
    }

    CoffeeFillHandler* cup = nullptr;
};

// One series of holds and its outcome. fillAfter is compared only when no pour is expected, so the
// 1.0 in the pouring rows is not checked.
struct SplitCase {
    const char* name;
    std::vector<float> holds;  // seconds, a 0.5 s gap between them
    bool pours;
    float fillAfter;
};

class CoffeeFishHolds : public CoffeeFishTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(CoffeeFishHolds, ThePourComesAfterOneAndAHalfSecondsOfHoldingHoweverSplit) {
    const SplitCase& c = GetParam();
    for (size_t i = 0; i < c.holds.size(); ++i) {
        if (i > 0) h->Advance(0.5f);
        Hold(c.holds[i]);
    }
    // Either flag counts as a pour, since the cup may still be filling or already be full when the
    // last hold returns.
    EXPECT_EQ(cup->isAutoFilling || cup->isComplete, c.pours);
    if (!c.pours) {
        // A second of idling would reveal a slow drain, and is also longer than the 0.5 s a pour
        // and its completion take.
        h->Advance(1.0f);
        EXPECT_NEAR(Fill(), c.fillAfter, 0.02f) << "nothing drains";
        EXPECT_FLOAT_EQ(PipeFill(), 0.0f);
        EXPECT_EQ(completions, 0);
    }
}

// The pouring rows add up to 1.52 s, 0.02 s over the threshold to absorb frame rounding. The
// others follow from the rate: 1.0 s x 0.6 = 0.6, and 0.7 + 0.7 = 1.4 s gives 0.84.
INSTANTIATE_TEST_SUITE_P(Cases, CoffeeFishHolds,
                         ::testing::Values(SplitCase{"OneHold", {1.52f}, true, 1.0f},
                                           SplitCase{"TwoHolds", {0.8f, 0.72f}, true, 1.0f},
                                           SplitCase{"ShortOfNinety", {1.0f}, false, 0.6f},
                                           SplitCase{"TwoHoldsShortOfNinety", {0.7f, 0.7f}, false, 0.84f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoffeeFishTest, ThePourFillsCupAndPipeInStepUnmovedByPressesAndCompletesAfter) {
    // The press takes one frame to run, so the time is counted from the end of that frame.
    const float start = Now() + h->config().frameSeconds;
    ASSERT_TRUE(h->press(Obj(kButton)));
    ASSERT_TRUE(h->AdvanceUntil([this] { return cup->isAutoFilling; }, 2.0f));
    const float poured = Now();
    EXPECT_NEAR(poured - start, 1.5f, 0.03f);
    // Compared as equal although a frame step could overshoot: the level must stand at exactly 0.9
    // when the pour begins.
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
    // With the collider off, the button can no longer be hit during the pour.
    EXPECT_FALSE(cup->inputCol->enabled());
    EXPECT_EQ(h->haptics().back().type, engine::HapticType::Medium);
    // Letting go right after the pour has started must not stop it; the fills below are measured
    // after this release.
    ASSERT_TRUE(h->release());
    h->Advance(0.15f);
    // After about 0.15 s of 0.35 s, some 43 % of the pour is done: the pipe stands near 0.43,
    // while the cup has covered the same share of its last tenth and stands near 0.943.
    EXPECT_NEAR(PipeFill(), (Now() - poured) / 0.35f, 0.06f) << "the pipe fills from 0 with the cup";
    EXPECT_NEAR(Fill(), 0.9f + 0.1f * (Now() - poured) / 0.35f, 0.01f);
    h->tap(h->WorldPoint(Obj(kButton)).value());  // the button takes nothing now
    ASSERT_TRUE(h->AdvanceUntil([this] { return cup->isComplete; }, 1.0f));
    EXPECT_NEAR(Now() - poured, 0.35f, 0.03f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FLOAT_EQ(PipeFill(), 1.0f);
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 1.0f));
    EXPECT_NEAR(completedAt - start, 2.0f, 0.05f) << "1.5 + 0.35 + 0.15 s from the first press";
    EXPECT_EQ(h->soundsPlayed("coffeePour"), 1);
}

TEST_F(CoffeeFishTest, PressesBesideTheButtonOrOffThePickLayersDoNothing) {
    // This hold is on the button itself and gives the reference: 0.5 s x 0.6 = 0.3. The press at
    // fixed coordinates that follows must add nothing to it.
    Hold(0.5f);  // nothing: on the machine, beside the button
    ASSERT_TRUE(h->press(engine::Vector3(-2.3f, 5.4f, 0.0f)));
    h->Advance(0.5f);
    ASSERT_TRUE(h->release());
    const float fill = Fill();
    EXPECT_NEAR(fill, 0.3f, 0.02f) << "only the button's half second counted";
    // Narrows the handler's pick mask to the UI layer, so the same hold on the same button no
    // longer finds it.
    cup->componentsLayer.value = engine::LayerMask::GetMask({"UI"});
    Hold(0.5f);
    EXPECT_FLOAT_EQ(Fill(), fill);
    // One drip sound in all: the two ignored presses were silent as well.
    EXPECT_EQ(h->soundsPlayed("coffeeDrip"), 1);
}

TEST_F(CoffeeFishTest, TheMouseMaySlideOntoTheButtonATouchMayNot) {
    const engine::Vector3 beside(-2.3f, 5.4f, 0.0f);
    // Runs with the harness's touch pointer; the same path is repeated with the mouse below, so
    // the device is the one difference.
    ASSERT_TRUE(h->drag(beside, Obj(kButton), 0.5f));
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "a touch begins where it went down";
    h->SetPointer(harness::PointerDevice::Mouse);
    ASSERT_TRUE(h->drag(beside, Obj(kButton), 0.5f));
    // The bound is loose because just the end of the drag lies over the button; 0.05 corresponds
    // to about 0.08 s of filling.
    EXPECT_GT(Fill(), 0.05f) << "the held button slid onto the pour area";
}

TEST_F(CoffeeFishTest, ASecondFingerNeitherStartsNorEndsTheHold) {
    ASSERT_TRUE(h->touchDown(0, Obj(kButton)));
    // A frame must run after a touch change before the handler's state can be checked.
    h->Step();
    ASSERT_TRUE(cup->isHolding);
    EXPECT_EQ(cup->activeFingerId, 0);
    ASSERT_TRUE(h->touchDown(1, Obj(kButton)));
    // Ten frames with both fingers down give the handler time to switch to the second one, which
    // it must not do.
    h->Step(10);
    ASSERT_TRUE(h->touchUp(1));
    h->Step();
    EXPECT_TRUE(cup->isHolding) << "lifting the second finger ends nothing";
    EXPECT_EQ(cup->activeFingerId, 0);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_FALSE(cup->isHolding);
    // -1 stands for no finger, which is why 0 is a valid id and cannot be used as the empty value.
    EXPECT_EQ(cup->activeFingerId, -1);
}

TEST_F(CoffeeFishTest, APauseOfTheAppMidHoldLosesNothing) {
    ASSERT_TRUE(h->press(Obj(kButton)));
    h->Advance(0.5f);
    engine::Application::NotifyPause(true);
    h->Step();
    engine::Application::NotifyPause(false);
    // No new press is made after the pause, so the pour can start only if the old hold is still
    // on. Half a second is already filled, leaving about 1 s, inside the 1.5 s limit.
    ASSERT_TRUE(h->AdvanceUntil([this] { return cup->isAutoFilling; }, 1.5f));
    ASSERT_TRUE(h->release());
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 1.0f));
}

TEST_F(CoffeeFishTest, TheSolutionHoldsToNinety) {
    ASSERT_TRUE(Solve("CoffeeFish"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

// ---- the fill display and the value limits ----

struct FillCase {
    const char* name;
    float value;
    bool reverse;
    float shownScaleY;  // of the full 3.36
    bool maskOn;
};

class CoffeeFishFillDisplay : public CoffeeFishTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(CoffeeFishFillDisplay, TheMaskGrowsFromAFixedBottomEdge) {
    const FillCase& c = GetParam();
    SpriteRendererVerticalFill* bar = cup->coffee.get();
    // The direction is set first because SetFill is the call that works out the mask; no update
    // follows it here.
    bar->isReverseFill = c.reverse;
    bar->SetFill(c.value);
    const engine::Transform* mask = bar->maskTf.get();
    EXPECT_NEAR(mask->localScale().y, c.shownScaleY * 3.36f, 1e-4f);
    EXPECT_NEAR(mask->localScale().x, 2.96f, 1e-5f) << "the width stays";
    EXPECT_EQ(bar->fillMask->enabled(), c.maskOn);
    // At zero the mask is switched off, so its position is not checked there.
    if (c.maskOn) {
        // The mask is scaled about its centre, so it must move as it grows. At half fill it is
        // 1.68 high and its centre has to sit at -0.84, which leaves the bottom at -1.68, the same
        // as when full.
        const float bottom = mask->localPosition().y - 0.5f * mask->localScale().y;
        EXPECT_NEAR(bottom, -0.5f * 3.36f, 1e-4f);
    }
}

// In the last row 1e-6 of the full height would be 3.36e-6. The expected height is the minimum of
// 0.0001, and the mask stays on, unlike at exactly zero.
INSTANTIATE_TEST_SUITE_P(Cases, CoffeeFishFillDisplay,
                         ::testing::Values(FillCase{"Empty", 0.0f, false, 0.0f, false},
                                           FillCase{"Half", 0.5f, false, 0.5f, true},
                                           FillCase{"Full", 1.0f, false, 1.0f, true},
                                           FillCase{"ClampedAboveOne", 1.7f, false, 1.0f, true},
                                           FillCase{"Reversed", 0.25f, true, 0.75f, true},
                                           FillCase{"TinyStaysVisible", 1e-6f, false, 0.0001f / 3.36f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each field gets a value outside its range. The two durations are raised to 0.01 and so never
// reach zero, the start of the pour is held just below a full cup, and the delay may be zero but
// not negative.
TEST_F(CoffeeFishTest, OutOfRangeValuesAreBroughtIntoRangeAtLoad) {
    engine::GameObject* root = h->LoadJson(R"({
      "name": "BadCup",
      "components": [{"type": "Velmora.Trickset.CoffeeFish.CoffeeFillHandler", "holdDurationToNinety": 0,
                      "autoStartFill": 1.5, "autoFillDuration": -1, "completionDelay": -2}]
    })");
    ASSERT_NE(root, nullptr);
    h->Step();
    const auto* bad = root->GetComponent<CoffeeFillHandler>();
    EXPECT_FLOAT_EQ(bad->holdDurationToNinety, 0.01f);
    EXPECT_FLOAT_EQ(bad->autoStartFill, 0.999f);
    EXPECT_FLOAT_EQ(bad->autoFillDuration, 0.01f);
    EXPECT_FLOAT_EQ(bad->completionDelay, 0.0f);
}

}  // namespace
