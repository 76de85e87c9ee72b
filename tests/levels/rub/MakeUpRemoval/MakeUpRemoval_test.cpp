// The make-up removal level: the drag mover, the heart that never overlaps, the cotton step that
// ends only at a pimple, the cucumber slices, the frame rate and canvas camera given back at the
// end, and the counts checked at load.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ScratchMask.h"
#include "engine/ui/Canvas.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/UIManager.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/Cotton.h"
#include "levels/rub/MakeUpRemoval/Cucumber.h"
#include "levels/rub/MakeUpRemoval/FaceParts.h"
#include "levels/rub/MakeUpRemoval/HandWash.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"
#include "levels/rub/plain/EraseProgress.h"
#include "levels/rub/plain/ScratchCard.h"
#include "levels/rub/plain/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"
#include "tools/harness/Harness.h"

namespace {

namespace M = Velmora::Trickset::MakeUpRemoval;
using Velmora::Trickset::GameBase;

class MakeUpTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("MakeUpRemoval");
        m = h->levelRoot()->GetComponent<M::MakeUpRemoverManager>();
        ASSERT_NE(m, nullptr);
        face = m->makeUpCharacter.get();
        cotton = m->cotton->cottonMovement.get();
        ASSERT_TRUE(face && cotton);
    }
    // Both flags are static, so a value left by one test would reach the next. They are cleared
    // here rather than in the test bodies because teardown also runs after a failed assertion.
    void TearDown() override {
        GameBase::isInternetPanel = false;
        GameBase::isInputDisabled = false;
        RubLevelTest::TearDown();
    }
    static engine::Vector3 At(const engine::Component* c) { return c->transform()->position(); }
    M::MakeUpRemoverManager* m = nullptr;
    M::Character* face = nullptr;
    GenericMovement* cotton = nullptr;
};

// ---- the mover ----

TEST_F(MakeUpTest, AMoverFollowsThePressAndGoesHomeOnRelease) {
    const engine::Vector3 home = At(cotton);
    Down(home);
    EXPECT_TRUE(cotton->_isPressed);
    EXPECT_TRUE(m->scratchCard->InputEnabled) << "the cotton switches the make-up layer on";
    EXPECT_FALSE(face->openEyes[0]->activeSelf()) << "eyes shut while a tool is held";
    MoveTo(home + engine::Vector3(1.0f, 2.0f, 0.0f), 3);
    EXPECT_NEAR(glm::distance(At(cotton), home + engine::Vector3(1.0f, 2.0f, 0.0f)), 0.0f, 0.05f);
    Up();
    EXPECT_FALSE(m->scratchCard->InputEnabled);
    EXPECT_TRUE(face->openEyes[0]->activeSelf());
    // The release only starts the way home, so the position is checked after 0.3 s, and then to
    // 0.001 instead of the 0.05 allowed while the mover follows the pointer.
    h->Advance(0.3f);
    EXPECT_NEAR(glm::distance(At(cotton), home), 0.0f, 1e-3f);
    EXPECT_FALSE(cotton->_isClicked);
}

TEST_F(MakeUpTest, AMoverWithoutReturnFollowsOneDragOnlyAndItsToolHearsNoRelease) {
    cotton->returnToStart = false;
    const engine::Vector3 home = At(cotton), dropped = home + engine::Vector3(0.0f, 2.0f, 0.0f);
    Down(home);
    MoveTo(dropped, 3);
    Up();
    h->Advance(0.3f);
    EXPECT_NEAR(glm::distance(At(cotton), dropped), 0.0f, 0.05f) << "stays where it was dropped";
    EXPECT_TRUE(m->scratchCard->InputEnabled) << "no OnReleased(): the layer stays on";
    // The second press aims at where the cotton lies now, not at its old home, so a refusal cannot
    // come from simply missing it.
    Down(At(cotton));
    MoveTo(home, 3);
    EXPECT_FALSE(cotton->_isPressed) << "cannot be picked again";
    Up();
}

TEST_F(MakeUpTest, ReturnToStartAndThenWaitsForAToolThatIsNoLongerClickable) {
    int calls = 0;
    // The first request comes while the tool is still clickable and is discarded, not kept for
    // later. That is why the count ends at 1 and not 2 after the second request.
    cotton->ReturnToStartAndThen([&] { ++calls; });
    h->Advance(0.5f);
    EXPECT_EQ(calls, 0) << "still clickable: nothing, never the continuation";
    // Moving the cotton 3 units away gives the return a real distance to cover, and StopDrag()
    // then ends its clickable state, which the second request needs to be accepted.
    cotton->transform()->SetPosition(At(cotton) + engine::Vector3(0.0f, 3.0f, 0.0f));
    cotton->StopDrag();
    cotton->ReturnToStartAndThen([&] { ++calls; });
    h->Advance(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(glm::distance(At(cotton), cotton->_initialPosition), 0.0f, 1e-3f);
}

// One row sets both flags and says whether the press should pick the cotton up. The name becomes
// the suffix of the test's name.
struct GateCase {
    const char* name;
    bool internetPanel, inputDisabled;
    bool picked;
};

// The parameter comes through WithParamInterface because MakeUpTest already derives from the test
// base class; TestWithParam would bring in that base a second time.
class MakeUpGates : public MakeUpTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(MakeUpGates, APressIsIgnoredUnderTheNoNetworkNoticeButNotWhileTheGameLocksInput) {
    const GateCase& c = GetParam();
    // The flags are set after setup has started the level, so they affect the press alone and not
    // the loading.
    GameBase::isInternetPanel = c.internetPanel;
    GameBase::isInputDisabled = c.inputDisabled;
    Down(At(cotton));
    EXPECT_EQ(cotton->_isPressed, c.picked);
    Up();
}

// The suffixes must be unique and hold only letters, digits or underscores, or GoogleTest rejects
// them.
INSTANTIATE_TEST_SUITE_P(Table, MakeUpGates,
                         ::testing::Values(GateCase{"free", false, false, true}, GateCase{"noNetwork", true, false, false},
                                           GateCase{"inputLocked", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the heart ----

TEST_F(MakeUpTest, AHeartAskedForWhileOneRunsOrFromTheEndingOnesCallbackIsDropped) {
    int first = 0, overlapping = 0, fromCallback = 0;
    // The inner request is made from the ending heart's own callback. At that moment the heart
    // still counts as running, so the request is dropped rather than queued.
    m->AnimateTheHeart([&] {
        ++first;
        m->AnimateTheHeart([&] { ++fromCallback; });
    });
    h->Advance(0.5f);
    m->AnimateTheHeart([&] { ++overlapping; });
    EXPECT_GT(m->heartObject->color.a, 0.5f);
    // This brings the time to 1.7 s, by which the first heart has ended and called back. The 2 s
    // that follow would be long enough for a wrongly accepted second heart to call back too.
    h->Advance(1.2f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(overlapping, 0);
    h->Advance(2.0f);
    EXPECT_EQ(fromCallback, 0);
    // This is the busy flag: while it is true, requests are dropped. It must be false again here
    // for the last request below to be accepted.
    EXPECT_FALSE(m->animateOneTime);
    // Three requests have been made by now and one sound played, so a dropped request is silent as
    // well.
    EXPECT_EQ(h->soundsPlayed("Aah!"), 1);
    int later = 0;
    m->AnimateTheHeart([&] { ++later; });
    h->Advance(1.6f);
    EXPECT_EQ(later, 1) << "a heart after the last one plays";
}

// ---- the cotton ----

TEST_F(MakeUpTest, TheCottonStepEndsOnlyAtAPimpleContactOnceTheMakeUpIsOff) {
    m->scratchCard->FillInstantly();  // every bit of make-up off
    const engine::Vector3 pimple = At(face->pimples[0].get());
    Down(At(cotton));
    // All the make-up is off, yet the cotton stays clear of every pimple, so only the missing
    // contact can be keeping the step open.
    MoveTo(At(face) + engine::Vector3(0.0f, 2.6f, 0.0f), 6);  // the forehead, clear of the pimples
    h->Advance(0.2f);
    EXPECT_TRUE(cotton->isClickable) << "no pimple touched: the step goes on";
    MoveTo(pimple, 6);
    // The step ends at the contact itself, while the finger is still down; the release after it is
    // not what ends it.
    EXPECT_FALSE(cotton->isClickable);
    Up();
    EXPECT_TRUE(m->animateOneTime);
    // The wait covers the heart started at the contact. After it the make-up layer and the cotton
    // are inactive and the hand wash takes over as the clickable tool.
    h->Advance(2.5f);
    EXPECT_FALSE(m->scratchCardManager->gameObject()->activeSelf());
    EXPECT_FALSE(cotton->gameObject()->activeSelf());
    EXPECT_TRUE(m->handWash->movement->isClickable);
    EXPECT_FALSE(face->pimples[0]->_circleCollider2D->enabled());
}

TEST_F(MakeUpTest, ASecondFingerErasesTooWhileTheCottonIsHeld) {
    h->SetPointer(harness::PointerDevice::Touch);
    engine::Input::SetMultiTouchEnabled(true);  // the game keeps it off; the layer itself takes every finger
    const engine::Vector3 cheek = At(face) + engine::Vector3(1.65f, -0.55f, 0.0f);
    // Finger 0 must pick the cotton up first, because that switches the layer on. The step between
    // the two presses lets this happen before finger 1 lands.
    engine::Input::InjectTouchDown(0, At(cotton), *Cam());
    h->Step();
    engine::Input::InjectTouchDown(1, cheek, *Cam());
    h->Step();
    // Progress is read after finger 1 has landed and finger 0 then stays still, so the growth
    // measured below comes from finger 1's stroke.
    const float before = m->eraseProgress->currentProgress;
    for (int i = 0; i < 8; ++i) {
        // The first move repeats the landing point and the eighth ends 0.35 units to its right.
        engine::Input::InjectTouchMove(1, cheek + engine::Vector3(0.05f * static_cast<float>(i), 0.0f, 0.0f), *Cam());
        h->Step();
    }
    EXPECT_GT(m->eraseProgress->currentProgress, before);
    // The index is not the finger id: finger 1 has its state in slot 2.
    EXPECT_TRUE(m->scratchCard->input()->isScratching[2]);
    // Both fingers are lifted and a frame is run before multi-touch goes off, so the releases are
    // handled while two fingers are still allowed. The setting is global and must be off again for
    // later tests.
    engine::Input::InjectTouchUp(1, cheek, *Cam());
    engine::Input::InjectTouchUp(0, At(cotton), *Cam());
    h->Step();
    engine::Input::SetMultiTouchEnabled(false);
}

// ---- the cucumbers ----

class CucumberTest : public MakeUpTest {
protected:
    void SetUp() override {
        MakeUpTest::SetUp();
        // The list must be known to be usable before its first two entries are read.
        ASSERT_TRUE(m->CucumbersUsable());
        a = m->cucumbers[0].get();
        b = m->cucumbers[1].get();
        // Shown, enabled and clickable as the cream step leaves them, in the clear between the
        // face and the tools (the bottle still stands where the first slice slides to).
        a->transform()->SetPosition({0.0f, -3.6f, 0.0f});
        b->transform()->SetPosition({2.8f, -3.6f, 0.0f});
        // The test skips the earlier steps, so it sets by hand the state they would leave. All
        // three settings are needed before a slice can take a press.
        for (M::Cucumber* c : {a, b}) {
            c->gameObject()->SetActive(true);
            c->SetEnabled(true);
            c->isClickable = true;
        }
        // One frame runs with the slices in their new places and state before a test presses on
        // them.
        h->Step();
    }
    M::Cucumber* a = nullptr;
    M::Cucumber* b = nullptr;
};

TEST_F(CucumberTest, ASliceDroppedAwayFromItsEyeSpringsBackAndBothTakePressesAgain) {
    const engine::Vector3 home = At(a);
    Down(home);
    EXPECT_FALSE(b->isClickable) << "one slice at a time";
    MoveTo(At(b->targetPlace.get()), 6);  // the other eye: 2.2 units from its own
    Up();
    h->Advance(0.5f);
    EXPECT_NEAR(glm::distance(At(a), home), 0.0f, 1e-3f);
    // Holding one slice had made the other unclickable, so a miss has to give the press back to
    // both; otherwise the level could not go on.
    EXPECT_TRUE(a->isClickable && b->isClickable);
    EXPECT_FALSE(a->isPlaced);
}

TEST_F(CucumberTest, TheOtherSliceWaitsWhileOneIsHeldMovesOnAndHasItsHeartThenTheSecondCompletes) {
    Down(At(a));
    MoveTo(At(a->targetPlace.get()), 6);
    Up();
    // A slice dropped on its eye stops taking presses at the release, before it has finished
    // sliding into place.
    EXPECT_FALSE(a->isClickable);
    h->Advance(1.0f);  // on its way and in its heart
    Down(At(b));
    EXPECT_FALSE(b->_isPressed);
    Up();
    // Together with the second before it this makes 2.2 s since the release, enough for the slide
    // and the heart. Only then is the other slice clickable.
    h->Advance(1.2f);
    EXPECT_TRUE(a->isPlaced);
    EXPECT_FALSE(a->isClickable) << "a slice on its eye takes no press";
    ASSERT_TRUE(b->isClickable);
    Down(At(b));
    MoveTo(At(b->targetPlace.get()), 6);
    Up();
    EXPECT_EQ(completions, 0);
    // The second slice's own slide and heart come before the ending, so the completion checked as
    // absent just above must arrive within these 2.6 s.
    h->Advance(2.6f);
    EXPECT_EQ(uiHidden, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(face->characterMouth->sprite.get(), face->happyCharacterMouth.get()) << "she smiles";
}

// ---- what the level changes, it gives back ----

TEST_F(MakeUpTest, TheFrameRateAndTheCanvasCameraAreGivenBackWhenTheLevelEnds) {
    // The canvas belongs to the interface, not to the level, so it lives on after the level is
    // destroyed. A camera left on it would belong to an object that no longer exists.
    auto* canvas = h->uiManager()->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(m->uICanvas.get(), canvas);
    EXPECT_EQ(engine::Application::targetFrameRate(), M::MakeUpRemoverManager::kTargetFrameRate);
    EXPECT_EQ(canvas->worldCamera.get(), m->makeUpRemovalCamera.get());
    // Without this check the comparison above would also pass if both cameras were null.
    EXPECT_NE(canvas->worldCamera.get(), nullptr);
    engine::Destroy(h->levelObject());
    h->Step(2);
    EXPECT_NE(engine::Application::targetFrameRate(), M::MakeUpRemoverManager::kTargetFrameRate);
    EXPECT_EQ(canvas->worldCamera.get(), nullptr);
}

// ---- counts checked at load ----

struct LoadCase {
    const char* name;
    const char* cucumbers;  // the manager's list
    const char* bones;      // the bottle's list
    const char* field;      // named by the one error; null: none
};

// These cases need no playing level: each builds its own small scene in a harness of its own, so
// the suite does not use the level fixture.
class MakeUpLoadChecks : public ::testing::TestWithParam<LoadCase> {};

TEST_P(MakeUpLoadChecks, AWrongCountIsOneErrorNamingTheFieldAndNothingRunsOutOfRange) {
    const LoadCase& c = GetParam();
    // The scene names its components by type, so the types must be registered before the text is
    // loaded.
    RegisterLevelTypes();
    harness::Harness h;
    // The two lists from the row are pasted into the scene as JSON text. All three slices and the
    // pump are in the scene for every row, so the references resolve and only the length of a list
    // varies.
    const std::string json = std::string(R"({"name": "Stage", "components": [
        {"type": "Velmora.Trickset.MakeUpRemoval.MakeUpRemoverManager", "cucumbers": )") + c.cucumbers + R"(}],
      "children": [
        {"name": "C1", "components": [{"type": "CircleCollider2D", "radius": 0.6},
          {"type": "Velmora.Trickset.MakeUpRemoval.Cucumber", "manager": {"ref": "."}}]},
        {"name": "C2", "transform": {"position": [3, 0, 0]}, "components": [{"type": "CircleCollider2D", "radius": 0.6},
          {"type": "Velmora.Trickset.MakeUpRemoval.Cucumber", "manager": {"ref": "."}}]},
        {"name": "C3", "transform": {"position": [-3, 0, 0]}, "components": [{"type": "CircleCollider2D", "radius": 0.6},
          {"type": "Velmora.Trickset.MakeUpRemoval.Cucumber", "manager": {"ref": "."}}]},
        {"name": "Bottle", "transform": {"position": [0, -3, 0]}, "components": [
          {"type": "SpriteRenderer", "sprite": "shape:rect;size=200x200"}, {"type": "BoxCollider2D", "size": [2, 2]},
          {"type": "GenericMovement"},
          {"type": "Velmora.Trickset.MakeUpRemoval.HandWash", "_manager": {"ref": "."}, "movement": {"ref": "Bottle"},
           "bones": )" + c.bones + R"(}]},
        {"name": "Pump", "transform": {"position": [0, -2.5, 0]}}]})";
    ASSERT_NE(h.LoadJson(json, "makeupcounts.json"), nullptr);
    h.Step(2);
    // This is a copy taken before the bottle is pressed, so the count covers loading and the first
    // two frames alone.
    const auto errors = h.errors();
    if (!c.field) {
        EXPECT_TRUE(errors.empty());
    } else {
        // The size is asserted, not just expected, because the lines below read the first entry.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("Stage"), std::string::npos) << errors[0];
    }
    auto* m = h.Find("Stage")->GetComponent<M::MakeUpRemoverManager>();
    auto* bottle = h.Find("Bottle")->GetComponent<M::HandWash>();
    // A string cannot be built from a null pointer, so a row without an error uses an empty one. A
    // wrong bone count leaves the cucumbers usable: "bones" differs from "cucumbers", so true is
    // expected.
    EXPECT_EQ(m->CucumbersUsable(), std::string(c.field ? c.field : "") != "cucumbers");
    h.press(h.Find("Bottle"));
    h.Step(3);
    // One comparison serves every row: a bottle with a pump starts pumping when pressed, and one
    // without it must take the press and do nothing.
    EXPECT_EQ(bottle->isPumping, bottle->HasPump());
    h.release();
    h.Step();
}

// One and three slices lie on either side of the accepted two. The bone list is tried with one
// entry and with none, where reading a second entry would run past its end.
INSTANTIATE_TEST_SUITE_P(
    Table, MakeUpLoadChecks,
    ::testing::Values(
        LoadCase{"asWritten", R"([{"ref": "C1"}, {"ref": "C2"}])", R"([{"ref": "Bottle"}, {"ref": "Pump"}])", nullptr},
        LoadCase{"oneCucumber", R"([{"ref": "C1"}])", R"([{"ref": "Bottle"}, {"ref": "Pump"}])", "cucumbers"},
        LoadCase{"threeCucumbers", R"([{"ref": "C1"}, {"ref": "C2"}, {"ref": "C3"}])", R"([{"ref": "Bottle"}, {"ref": "Pump"}])",
                 "cucumbers"},
        LoadCase{"oneBone", R"([{"ref": "C1"}, {"ref": "C2"}])", R"([{"ref": "Bottle"}])", "bones"},
        LoadCase{"noBones", R"([{"ref": "C1"}, {"ref": "C2"}])", "[]", "bones"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
