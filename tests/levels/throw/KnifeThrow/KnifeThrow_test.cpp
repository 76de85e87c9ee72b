// The knife level: a hold on the throw area fires, a knife on a stuck one fails the attempt and
// the scene reloads once, 1 s later, tied to the level; the next attempt can still be won.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "tests/levels/throw/ThrowFixture.h"

namespace {

using Velmora::Trickset::GameBase;

class KnifeThrowTest : public throw_test::ThrowLevelTest {
protected:
    void SetUp() override {
        ThrowLevelTest::SetUp();
        Start("KnifeThrow");
    }
    /// Sticks one knife at the bottom of a still trunk, then fails on it with the next.
    void FailOnce() {
        DriveTrunk(0.0f);
        ASSERT_TRUE(ThrowOne());
        ASSERT_EQ(process->throwtrueknife, 1);
        ASSERT_TRUE(ThrowOne());
        ASSERT_TRUE(process->isGameOver);
    }
    static constexpr const char* kLoaded = "Level loaded and instantiated successfully.";
};

// Holds that throw and holds that do not.
TEST_F(KnifeThrowTest, OnlyAHoldOnTheThrowAreaThrows) {
    struct Case { const char* name; bool onArea; bool inputDisabled; bool mouse; bool thrown; };
    const Case cases[] = {
        {"on the throw area", true, false, false, true},
        {"on the throw area with the mouse", true, false, true, true},
        {"above the throw area", false, false, false, false},
        {"on the area with input off", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(WaitReady());
        auto* knife = Waiting();
        if (c.mouse) h->SetPointer(harness::PointerDevice::Mouse);
        GameBase::isInputDisabled = c.inputDisabled;
        ASSERT_TRUE(h->tap(c.onArea ? Hold() : engine::Vector3(0.0f, -1.0f, 0.0f)));
        GameBase::isInputDisabled = false;
        EXPECT_EQ(!knife->ready, c.thrown);
        EXPECT_EQ(knife->GetComponent<engine::Rigidbody2D>()->velocity().y > 1.0f, c.thrown);
    }
}

// A stick: counted once, logged, the knife rides the trunk as a kinematic child without its box,
// and the next knife is made at once, upright, with the next icon marked.
TEST_F(KnifeThrowTest, AStickCountsAndTheNextKnifeComesAtOnce) {
    DriveTrunk(0.0f);
    ASSERT_TRUE(ThrowOne());
    EXPECT_EQ(process->throwtrueknife, 1);
    EXPECT_EQ(Logged("Knife Interacted with true Object"), 1);
    EXPECT_EQ(h->soundsPlayed("knifeHit"), 1);
    EXPECT_EQ(h->haptics().size(), 1u);
    ASSERT_EQ(Stuck().size(), 1u);
    auto* stuck = Stuck()[0];
    EXPECT_EQ(stuck->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FALSE(stuck->GetComponent<engine::BoxCollider2D>()->enabled());
    auto* next = Waiting();
    ASSERT_NE(next, nullptr) << "made in the same contact";
    EXPECT_NEAR(next->transform()->eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(process->qq, 0);
    EXPECT_EQ(process->icons[0]->GetComponent<engine::Image>()->sprite.get(), process->changeIconSprite.get());
}

// The motor's speeds are degrees per second, and a stuck knife turns with the trunk: its body
// follows its place on the trunk step after step.
TEST_F(KnifeThrowTest, TheTrunkTurnsInDegreesPerSecondAndCarriesItsKnives) {
    DriveTrunk(0.0f);
    ASSERT_TRUE(ThrowOne());
    auto* stuck = Stuck()[0];
    const engine::Vector3 local = stuck->transform()->localPosition();
    DriveTrunk(90.0f);
    h->Advance(1.0f);
    EXPECT_NEAR(std::fabs(trunk->GetComponent<engine::Rigidbody2D>()->angularVelocity()), 90.0f, 5.0f);
    const engine::Vector3 around = stuck->transform()->position() - trunk->transform()->position();
    EXPECT_GT(std::fabs(std::atan2(around.x, -around.y)) * 57.3f, 45.0f) << "carried round";
    EXPECT_LT(glm::distance(stuck->transform()->localPosition(), local), 0.05f);
    const engine::Vector2 body = stuck->GetComponent<engine::Rigidbody2D>()->position();
    EXPECT_LT(glm::distance(body, engine::Vector2(stuck->transform()->position())), 0.1f);
}

// A knife on a stuck one: input off, the knife drops, and 1 s later one reload builds the level
// anew; the fresh attempt is won by the family's solver.
TEST_F(KnifeThrowTest, AFailedAttemptReloadsOnceThenTheLevelCanBeWon) {
    FailOnce();
    EXPECT_EQ(Logged("Interacted with gameover Object"), 1);
    EXPECT_EQ(h->soundsPlayed("knifeFail"), 1);
    EXPECT_TRUE(GameBase::isInputDisabled);
    const engine::Ref<engine::GameObject> failed(h->levelObject());
    const engine::Ref<Velmora::Trickset::GameManager> oldManager(h->gameManager());
    h->Step(3);
    EXPECT_EQ(Waiting(), nullptr) << "no knife is made after a failure";
    h->Advance(0.8f);
    EXPECT_TRUE(failed) << "not before 1 s";
    ASSERT_TRUE(h->AdvanceUntil([&] { return !failed && h->levelObject(); }, 1.0f));
    EXPECT_FALSE(oldManager) << "the old scene's controller reads as gone";
    EXPECT_EQ(Logged(kLoaded), 2);
    EXPECT_FALSE(GameBase::isInputDisabled) << "the reload is a scene start";
    h->Advance(0.4f);
    Bind();
    EXPECT_EQ(process->throwtrueknife, 0);
    EXPECT_FALSE(process->isGameOver);
    ASSERT_TRUE(Solve("KnifeThrow"));
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 3.0f));
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Logged(kLoaded), 2) << "reloaded once";
}

// The reload belongs to the level: leaving the scene first keeps the player where they went.
TEST_F(KnifeThrowTest, LeavingDuringTheFailureWaitReloadsNothing) {
    FailOnce();
    engine::SceneManager::LoadScene("LevelSelection");
    h->Advance(1.5f);
    EXPECT_EQ(h->activeScene(), "LevelSelection");
    EXPECT_EQ(Logged(kLoaded), 1);
}

// The row holds `target` icons, one under the other; a mark past the last icon changes nothing.
TEST_F(KnifeThrowTest, TheIconColumnAndAMarkPastItsEnd) {
    ASSERT_EQ(process->icons.size(), 5u);
    h->Step(2);
    for (size_t i = 1; i < process->icons.size(); ++i)
        EXPECT_LT(process->icons[i]->transform()->position().y, process->icons[i - 1]->transform()->position().y);
    process->qq = 4;
    process->ChangeIcon();
    EXPECT_EQ(process->qq, 5);
    process->ChangeIcon();
    EXPECT_EQ(process->qq, 6);
}

}  // namespace
