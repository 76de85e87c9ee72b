// The cookie level: a tap on a cookie bites, sounds, pulses and shakes the camera for 2 s; a tap
// on the plate does none of it; an eaten cookie takes no more; a short manager list never
// completes and reads nothing past its end.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "levels/rub/CookiesEat/ShakeBehaviour.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::CookiesEat::ShakeBehaviour;

// Each test plays the real level and looks at it through the ShakeBehaviour on the level object,
// whose scratchCardManagers list leads both to the cards and to their progress meters. Taps go
// through the harness, while the last two tests write currentProgress directly and leave it to the
// level's own frames to react. SetUp must find three managers first, because CardOf indexes the
// list without a check. The counts of completions and interface hides come from the fixture.
class CookiesEatTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("CookiesEat");
        controller = h->levelObject()->GetComponent<ShakeBehaviour>();
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(controller->scratchCardManagers.size(), 3u);
    }
    engine::Vector3 Pos(const std::string& name) const { return Obj(name)->transform()->position(); }
    ScratchCard* CardOf(int i) const { return controller->scratchCardManagers[static_cast<size_t>(i)]->Card.get(); }
    ShakeBehaviour* controller = nullptr;
};

TEST_F(CookiesEatTest, ATapOnACookieBitesSoundsPulsesAndShakesTheCameraForTwoSeconds) {
    // Read before the tap, because the shake moves the camera and the final check needs the
    // untouched position.
    const engine::Vector3 rest = Cam()->transform()->localPosition();
    ASSERT_TRUE(h->tap(Pos("cookie1")));
    EXPECT_GT(CardOf(0)->mask()->countedSum(), 0);
    EXPECT_EQ(h->soundsPlayed("bite"), 1);
    EXPECT_EQ(h->haptics().size(), 1u);
    EXPECT_GT(controller->shakeDuration, 1.9f);
    h->Advance(1.9f);
    EXPECT_GT(controller->shakeDuration, 0.0f);
    h->Advance(0.2f);
    // 1.9 s and 0.2 s add up to 2.1 s, just past the end of the shake. The comparison is exact, so
    // the timer has to stop at zero and not run below it.
    EXPECT_EQ(controller->shakeDuration, 0.0f);
    EXPECT_NEAR(glm::distance(Cam()->transform()->localPosition(), rest), 0.0f, 1e-5f) << "the camera back at rest";
}

TEST_F(CookiesEatTest, ATapOnThePlateAwayFromTheCookiesDoesNothing) {
    ASSERT_TRUE(h->tap(engine::Vector3(3.4f, -3.0f, 0.0f)));
    EXPECT_EQ(h->soundsPlayed("bite"), 0);
    EXPECT_TRUE(h->haptics().empty());
    EXPECT_EQ(controller->shakeDuration, 0.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CardOf(i)->mask()->countedSum(), 0);
}

TEST_F(CookiesEatTest, AnEatenCookieDropsItsColliderAndTakesNoMoreBites) {
    auto* meter = controller->scratchCardManagers[0]->Progress.get();
    ScratchCard* card = CardOf(0);
    card->FillInstantly();  // eaten whole: the meter reads 1 this frame
    // Filling the card changes only the card; the level needs frames to see the full meter and
    // drop the collider.
    h->Step(2);
    EXPECT_EQ(Obj("cookie1")->GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_FALSE(card->isActiveAndEnabled());
    ASSERT_TRUE(h->tap(Pos("cookie1")));
    EXPECT_EQ(h->soundsPlayed("bite"), 0);
    EXPECT_EQ(completions, 0) << "two cookies are still whole";
    // The meter keeps its reading after its card is switched off, so this cookie still counts
    // towards the completion.
    EXPECT_GE(meter->currentProgress, 0.7f);
}

TEST_F(CookiesEatTest, AListOfTwoManagersNeverCompletesAndReadsNothingBeyondIt) {
    controller->scratchCardManagers.pop_back();
    // Both remaining meters read full, so only the absent third entry can hold the completion
    // back.
    for (auto& m : controller->scratchCardManagers) m->Progress->currentProgress = 1.0f;
    h->Advance(0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(controller->eraseCounter);
}

TEST_F(CookiesEatTest, TheThirdCookieAtSeventyPercentCompletesAtOnceWithoutHidingTheInterface) {
    // Exactly 0.7 must be enough, and the single step that follows leaves no room for a delay.
    for (auto& m : controller->scratchCardManagers) m->Progress->currentProgress = 0.7f;
    h->Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uiHidden, 0);
}

}  // namespace
