// The culprit level: a press anywhere drags the glass without a jump; the lens over innocent
// people does nothing, over the culprit it ends the hunt once: the glass slides beside the
// culprit and stays, the lens view goes out, the culprit is knocked off, and the level completes
// 1.25 s after the touch.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteMask.h"
#include "framework/events/GameBase.h"
#include "levels/tap/Murder/MagnifyingGlass.h"
#include "levels/tap/Murder/MagnifyingGlassCollision.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::Murder::MagnifyingGlass;
using Velmora::Trickset::Murder::MagnifyingGlassCollision;

class MurderTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("Murder");
        glass = Obj("Glass")->GetComponent<MagnifyingGlass>();
        lens = Obj("Glass/Lens")->GetComponent<MagnifyingGlassCollision>();
        ASSERT_NE(glass, nullptr);
        ASSERT_NE(lens, nullptr);
    }
    /// Moves the finger that is down so the lens's centre goes to `world`, in steps of 0.3 units.
    void LensTo(engine::Vector3 world) {
        for (int f = 0; f < 120 && !lens->hasTriggered; ++f) {
            const engine::Vector3 lack = world - Pos("Glass/Lens");
            if (glm::length(engine::Vector2(lack)) < 0.01f) return;
            const float len = glm::length(engine::Vector2(lack));
            finger += lack * std::min(1.0f, 0.3f / len);
            finger.z = 0.0f;
            ASSERT_TRUE(h->touchMove(0, finger));
            h->Step();
        }
    }
    MagnifyingGlass* glass = nullptr;
    MagnifyingGlassCollision* lens = nullptr;
    engine::Vector3 finger{0.0f};
};

// A press beside the glass takes it up where it is; the lens passes over every innocent person
// and nothing happens; then the culprit: found once, and the completion 1.25 s after the touch.
TEST_F(MurderTest, OnlyTheCulpritEndsTheHuntAndTheLevelCompletes) {
    const engine::Vector3 start = Pos("Glass");
    finger = start + engine::Vector3(2.0f, -1.5f, 0.0f);
    ASSERT_TRUE(h->touchDown(0, finger));
    h->Step(2);
    EXPECT_NEAR(glm::distance(Pos("Glass"), start), 0.0f, 1e-3f) << "no jump to the finger";
    for (const char* innocent : {"People/Person1", "People/Person2", "People/Person4"}) {
        SCOPED_TRACE(innocent);
        LensTo(Pos(innocent) + engine::Vector3(0.0f, -2.4f, 0.0f));  // from below, clear of the culprit
        LensTo(Pos(innocent));
        h->Step(5);
        EXPECT_FALSE(lens->hasTriggered);
        EXPECT_TRUE(glass->isClickable);
        LensTo(Pos(innocent) + engine::Vector3(0.0f, -2.4f, 0.0f));
    }
    const engine::Vector3 culprit = Pos("People/Person3");
    LensTo(culprit);
    ASSERT_TRUE(lens->hasTriggered);
    const float touched = Now();
    EXPECT_FALSE(glass->isClickable);
    h->Advance(0.3f);
    EXPECT_NEAR(Pos("Glass").x, culprit.x - 0.69f, 1e-3f);
    EXPECT_NEAR(Pos("Glass").y, culprit.y, 1e-3f);
    EXPECT_FALSE(Obj("Glass/Lens")->GetComponent<engine::SpriteMask>()->enabled()) << "the lens view is out";
    EXPECT_NE(Obj("People/Person3")->GetComponent<engine::Rigidbody2D>(), nullptr) << "knocked off";
    EXPECT_EQ(h->soundsPlayed("Murderbeep"), 1);
    // Further drags leave the glass where it stopped.
    const engine::Vector3 stopped = Pos("Glass");
    finger += engine::Vector3(-2.0f, -2.0f, 0.0f);
    ASSERT_TRUE(h->touchMove(0, finger));
    h->Step(3);
    EXPECT_NEAR(glm::distance(Pos("Glass"), stopped), 0.0f, 1e-3f);
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - touched, 1.25f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("Murderbeep"), 1);
}

// The glass reads no gate of the level but the no-network notice, which holds every level.
TEST_F(MurderTest, TheNoNetworkNoticeHoldsTheGlass) {
    const engine::Vector3 start = Pos("Glass");
    Velmora::Trickset::GameBase::isInternetPanel = true;
    finger = start;
    ASSERT_TRUE(h->touchDown(0, "Glass"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, start + engine::Vector3(1.5f, 2.0f, 0.0f)));
    h->Step(2);
    EXPECT_NEAR(glm::distance(Pos("Glass"), start), 0.0f, 1e-3f);
    Velmora::Trickset::GameBase::isInternetPanel = false;
    ASSERT_TRUE(h->touchMove(0, start + engine::Vector3(1.5f, 1.0f, 0.0f)));
    h->Step(2);
    EXPECT_GT(glm::distance(Pos("Glass"), start), 0.5f) << "held again once the notice is gone";
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
}

}  // namespace
