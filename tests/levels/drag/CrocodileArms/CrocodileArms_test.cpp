// CrocodileArms: the arms are grabbed within 1.6 and ease after the pointer along their line,
// held between rest and the rail's end and at most 4 from rest; let go short they slide home;
// within 0.4 of the tip the cigarette lights, flickers and puffs smoke, and the win comes 1.4 s
// of unscaled time later (time scale 0 included), tied to the level object; leaving first wins
// nothing.
#include <ranges>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "levels/drag/CrocodileArms/CrocodileArmsLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/HeldGesture.h"

namespace {

using namespace Velmora::Trickset::CrocodileArms;

class CrocodileArmsTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CrocodileArms");
        croc = h->levelObject()->GetComponent<CrocodileArmsLevelController>();
        ASSERT_NE(croc, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        rest = Arms();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GameplayLevelTest::TearDown();
    }
    engine::Vector3 Arms() const { return croc->armsRoot->position(); }
    engine::Vector3 Tip() const { return croc->cigaretteTip->position(); }
    /// Holds the arms and carries the finger to the tip, then waits for the light.
    void Light() {
        ASSERT_TRUE(drag_test::HoldMove(*h, rest, engine::Vector3(Tip().x - 0.5f, rest.y, 0), 12));
        ASSERT_TRUE(h->AdvanceUntil([&] { return croc->isLit; }, 1.0f));
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    int Puffs() const {
        int n = 0;
        for (engine::GameObject* go : h->levelObject()->GetComponentsInChildren<engine::Transform>(true) | std::views::transform([](auto* t) { return t->gameObject(); }))
            n += go->name == "SmokePuff";
        return n;
    }
    CrocodileArmsLevelController* croc = nullptr;
    engine::Vector3 rest{0.0f};
};

TEST_F(CrocodileArmsTest, APressFartherThan16FromTheArmsGrabsNothing) {
    for (const float dx : {1.55f, 1.65f}) {
        ASSERT_TRUE(h->touchDown(0, rest + engine::Vector3(0, dx, 0)));
        h->Step();
        EXPECT_EQ(croc->isDragging, dx <= 1.6f) << dx;
        ASSERT_TRUE(h->touchUp(0));
        h->Advance(0.4f);
    }
}

TEST_F(CrocodileArmsTest, TheArmsStayBetweenRestAndFourAwayAndTrailThePointer) {
    ASSERT_TRUE(drag_test::HoldMove(*h, rest, rest + engine::Vector3(2.0f, 0, 0), 4));
    h->Advance(0.3f);
    EXPECT_NEAR(Arms().x, rest.x, 1e-3f) << "never beyond rest, away from the rail's end";
    // Far to the left, up and down: at most 4 from rest, on its line; eased, it trails at first.
    croc->cigaretteTip = nullptr;  // no lighting in the way
    ASSERT_TRUE(h->touchMove(0, rest + engine::Vector3(-6.0f, 1.0f, 0)));
    h->Step();
    EXPECT_GT(Arms().x, rest.x - 4.0f + 0.5f);
    h->Advance(0.6f);
    EXPECT_NEAR(Arms().x, rest.x - 4.0f, 1e-3f);
    EXPECT_NEAR(Arms().y, rest.y, 1e-5f);
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.4f);
    EXPECT_NEAR(glm::distance(Arms(), rest), 0.0f, 1e-3f) << "let go, they slide home";
}

TEST_F(CrocodileArmsTest, LitTheFlameFlickersAndSmokeRisesThenTheWinComesAfterItsUnscaledWait) {
    Light();
    EXPECT_TRUE(croc->fireRenderer1->gameObject()->activeSelf());
    h->Advance(0.35f);
    EXPECT_GT(Puffs(), 0);
    const bool firstShown = croc->fireRenderer1->gameObject()->activeSelf();
    EXPECT_NE(firstShown, croc->fireRenderer2->gameObject()->activeSelf()) << "one flame frame at a time";
    const float lit = Now() - 0.35f;
    engine::Time::SetTimeScale(0.0f);
    h->AdvanceUntil([&] { return croc->isComplete; }, 3.0f);
    EXPECT_NEAR(Now() - lit, 1.4f, 3.0f / 60.0f);
    engine::Time::SetTimeScale(1.0f);
    h->Advance(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(h->Find("Done")->activeSelf());
}

TEST_F(CrocodileArmsTest, LeavingBeforeTheWaitEndsWinsNothing) {
    Light();
    h->levelObject()->SetActive(false);
    engine::Destroy(h->levelObject());
    h->Advance(2.5f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
