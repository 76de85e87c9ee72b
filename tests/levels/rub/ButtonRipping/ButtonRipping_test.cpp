// Button ripping: the scissors cut only while pressed and dragged from a touch that began on
// them, glide at a bounded speed and turn at a bounded rate; a button struck by anything flies
// off once, and the last listed one completes the level 2 s later, once.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RotateTowards.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/rub/ButtonRipping/ButtonsRippingManager.h"
#include "levels/rub/ButtonRipping/RippingButton.h"
#include "levels/rub/ButtonRipping/ScissorsManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using namespace Velmora::Trickset::ButtonRipping;

// Drives the scissors by touch, or drops plain colliders on the buttons, and reads the outcome
// from the manager's list, the scissors' flags and the completion count. Press, HoldAt and Lift
// make up one touch, in that order, and each steps the engine so that the input is handled before
// a test looks. Strike and Ripped work on the listed copy, which a test must fill first. An ASSERT
// that fails inside a helper leaves only that helper; the test itself goes on.
class ButtonRippingTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ButtonRipping");
        ASSERT_TRUE(h->WaitForLevelReady());
        manager = h->levelObject()->GetComponent<ButtonsRippingManager>();
        ASSERT_NE(manager, nullptr);
        scissors = manager->scissorsManager.get();
        ASSERT_TRUE(scissors && scissors->collider2D && scissors->soundFX);
        // The strike tests index 0 to 4 and take the fifth as the last one, so another number of
        // buttons must change them too.
        ASSERT_EQ(manager->_buttons.size(), 5u);
        h->SetPointer(harness::PointerDevice::Touch);
    }
    void Press() {
        ASSERT_TRUE(h->touchDown(0, harness::Target(scissors->gameObject())));
        h->Step();
    }
    /// Holds the finger at `world` for `frames` frames.
    void HoldAt(engine::Vector3 world, int frames) {
        // The move is sent again before every step, so the finger counts as held at that place in
        // each frame, even when it does not change.
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(h->touchMove(0, harness::Target(world)));
            h->Step();
        }
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    /// A plain collider, no body, dropped onto `listed[index]` (anything may strike one).
    void Strike(int index) {
        auto* striker = engine::GameObject::Create("Striker" + std::to_string(index));
        striker->transform()->SetPosition(listed[index]->transform()->position());
        striker->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        // The contact gets two frames to be noticed before the striker is destroyed; these frames
        // also count towards any delay a test measures afterwards.
        h->Step(2);
        engine::Destroy(striker);
    }
    // Buttons already destroyed are skipped, so this counts only ripped ones that still exist;
    // call it soon after the strikes.
    int Ripped() const {
        int n = 0;
        for (const auto& b : listed)
            if (b && b->isRipped) ++n;
        return n;
    }

    ButtonsRippingManager* manager = nullptr;
    ScissorsManager* scissors = nullptr;
    // A copy of the manager's list, which shrinks as buttons are ripped. The references turn false
    // once their button is destroyed, and the list is empty until a test fills it.
    std::vector<engine::Ref<RippingButton>> listed;
};

TEST_F(ButtonRippingTest, TheSolutionRipsEveryButtonAndCompletesOnceTwoSecondsAfterTheLast) {
    // Copied before the solve, since the manager's own list is empty afterwards.
    listed = manager->_buttons;
    ASSERT_TRUE(Solve("ButtonRipping"));
    EXPECT_TRUE(manager->_buttons.empty());
    EXPECT_TRUE(scissors->isGameComplete);
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
    EXPECT_TRUE(scissors->soundFX->mute);
    h->Advance(2.5f);
    EXPECT_EQ(completions, 1);
    for (const auto& b : listed) EXPECT_FALSE(b) << "each button is gone 2 s after it counted";
}

TEST_F(ButtonRippingTest, PressedTheScissorsCutAndLiftedTheyRest) {
    EXPECT_FALSE(scissors->collider2D->enabled()) << "idle scissors cut nothing";
    EXPECT_TRUE(scissors->soundFX->mute);
    Press();
    EXPECT_TRUE(scissors->isTapped);
    EXPECT_TRUE(scissors->isDragging);
    EXPECT_TRUE(scissors->collider2D->enabled());
    EXPECT_FALSE(scissors->soundFX->mute);
    Lift();
    EXPECT_FALSE(scissors->isTapped);
    EXPECT_FALSE(scissors->isDragging);
    EXPECT_FALSE(scissors->collider2D->enabled());
    EXPECT_TRUE(scissors->soundFX->mute);
}

TEST_F(ButtonRippingTest, ATouchBegunBesideTheScissorsDoesNotDragThemButItsLiftResetsThem) {
    // Setting the flag by hand leaves the touch's starting place as the thing that must stop the
    // drag.
    scissors->isTapped = true;  // pressed, and the touch that follows begins elsewhere
    const engine::Vector3 start = scissors->transform()->position();
    ASSERT_TRUE(h->touchDown(0, harness::Target(start + engine::Vector3(3.5f, 0.0f, 0.0f))));
    h->Step();
    EXPECT_FALSE(scissors->isDragging);
    HoldAt(start + engine::Vector3(3.5f, 3.0f, 0.0f), 30);
    EXPECT_NEAR(glm::length(scissors->transform()->position() - start), 0.0f, 1e-5f);
    Lift();
    EXPECT_FALSE(scissors->isTapped);
    EXPECT_FALSE(scissors->collider2D->enabled());
}

TEST_F(ButtonRippingTest, TheScissorsNeverOutrunFiveUnitsASecondNorTurnFasterThan200Degrees) {
    Press();
    // The offset (-4, 3) is 5 units long, a full second away at 5 units a second, so the scissors
    // should still be under way while the frames are measured.
    const engine::Vector3 far = scissors->transform()->position() + engine::Vector3(-4.0f, 3.0f, 0.0f);
    float most = 0.0f, mostTurn = 0.0f, dt = 0.0f;
    for (int i = 0; i < 30; ++i) {
        const engine::Vector3 p = scissors->transform()->position();
        const engine::Quaternion r = scissors->transform()->rotation();
        HoldAt(far, 1);
        // Read after the step, so that the movement is divided by the time of the very frame that
        // made it.
        dt = engine::Time::deltaTime();
        // The fastest single frame is kept, not an average, which would hide one frame over the
        // limit.
        most = std::max(most, glm::length(scissors->transform()->position() - p) / dt);
        mostTurn = std::max(mostTurn, engine::math::AngleBetween(r, scissors->transform()->rotation()) / dt);
    }
    EXPECT_LE(most, scissors->maxMoveSpeed * 1.001f);
    EXPECT_GE(most, scissors->maxMoveSpeed * 0.99f) << "a far finger is followed at full speed, whatever the frame rate";
    EXPECT_LE(mostTurn, scissors->maxRotationSpeed * 1.001f);
    EXPECT_GT(mostTurn, scissors->maxRotationSpeed * 0.9f);
}

TEST_F(ButtonRippingTest, TheNoNetworkNoticeHoldsTheDrag) {
    Press();
    const engine::Vector3 start = scissors->transform()->position();
    // This flag is static and outlives the scissors. A failed check in between does not leave the
    // test, so the reset below is always reached.
    Velmora::Trickset::GameBase::isInternetPanel = true;
    HoldAt(start + engine::Vector3(0.0f, 3.0f, 0.0f), 10);
    // The target is checked, not the position, which trails behind it at a limited speed.
    EXPECT_NEAR(glm::length(scissors->targetPosition - start), 0.0f, 1e-5f);
    Velmora::Trickset::GameBase::isInternetPanel = false;
    // The same touch goes on without a new press: the notice pauses the drag and does not end it.
    HoldAt(start + engine::Vector3(0.0f, 3.0f, 0.0f), 2);
    EXPECT_NEAR(scissors->targetPosition.y, start.y + 3.0f, 1e-3f);
}

TEST_F(ButtonRippingTest, AMoveWithinATenthOfAUnitKeepsTheFacing) {
    Press();
    const engine::Vector3 at = scissors->transform()->position();
    // 0.08 is just under the tenth of a unit, so the facing must still be the identity rotation,
    // written here with w first.
    HoldAt(at + engine::Vector3(0.08f, 0.0f, 0.0f), 1);
    const engine::Quaternion kept = scissors->targetRotation;
    EXPECT_NEAR(engine::math::AngleBetween(kept, engine::Quaternion(1, 0, 0, 0)), 0.0f, 1e-3f);
    HoldAt(at + engine::Vector3(1.0f, 0.0f, 0.0f), 1);
    EXPECT_NEAR(engine::math::AngleBetween(scissors->targetRotation, kept), 90.0f, 1.0f) << "now it faces the finger";
}

TEST_F(ButtonRippingTest, AnythingThatStrikesAButtonRipsItAndOnlyTheLastListedCompletes) {
    listed = manager->_buttons;
    for (int i = 0; i < 4; ++i) Strike(i);
    EXPECT_EQ(Ripped(), 4);
    auto* body = listed[0]->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    // Three seconds are more than the two a completion takes, so one started by the first four
    // buttons would show here.
    h->Advance(3.0f);
    EXPECT_EQ(manager->_buttons.size(), 1u);
    EXPECT_EQ(completions, 0) << "one listed button is still on";
    Strike(4);
    // Together with the two frames inside Strike this stays just short of two seconds; the next
    // 0.3 s goes past them.
    h->Advance(1.9f);
    EXPECT_EQ(completions, 0);
    h->Advance(0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ButtonRippingTest, ARippedButtonFliesUpAndCountsOnce) {
    listed = manager->_buttons;
    RippingButton* b = listed[2].get();
    const float y = b->transform()->position().y;
    Strike(2);
    h->Advance(0.15f);
    EXPECT_GT(b->transform()->position().y, y) << "the impulse throws it up";
    EXPECT_EQ(b->GetComponent<engine::SpriteRenderer>()->sortingOrder, RippingButton::kFlyingOrder);
    b->RipButton();  // struck again in flight: one count still
    // By now 2.25 s have passed since the strike and 2.1 s since the second call, so the effects
    // of both are due. The button may be destroyed by then, so b must not be used from here on.
    h->Advance(2.1f);
    EXPECT_EQ(manager->_buttons.size(), 4u);
    h->Advance(0.5f);
    EXPECT_EQ(manager->_buttons.size(), 4u);
}

TEST_F(ButtonRippingTest, TheCuttingLoopStaysSilentWhileTheSoundIsOff) {
    // Switched off before the press, so that the loop is never started with sound on.
    Velmora::Core::SettingsState::SetSoundState(false);
    Press();
    h->Step(3);
    EXPECT_FALSE(scissors->soundFX->isPlaying());
}

// Builds a bare engine without the fixture, as the level needs faulty data: one real button, one
// empty reference and no scissors.
TEST(ButtonRippingData, AMissingButtonIsReportedAndLeftOut) {
    // The level object's data check runs at start: see the lint for the catalog's own data.
    engine::Engine engine;
    auto* go = engine::GameObject::Create("Level");
    auto* m = go->AddComponent<ButtonsRippingManager>();
    auto* button = engine::GameObject::Create("Button")->AddComponent<RippingButton>();
    m->_buttons = {engine::Ref<RippingButton>(button), engine::Ref<RippingButton>()};
    // The capture must exist before the first step, because that is when the check runs and logs.
    engine::LogCapture capture;
    engine.Step(0.02f);
    EXPECT_TRUE(capture.Contains("ButtonsRippingManager._buttons has 1 missing entries"));
    EXPECT_TRUE(capture.Contains("ButtonsRippingManager.scissorsManager is not set"));
    // An empty entry left in the list could never be ripped, and the list would never run out.
    EXPECT_EQ(m->_buttons.size(), 1u);
}

}  // namespace
