// The party-hat level: what differs from the trigger-sort family: a hat pairs with a free worm of
// its colour while its trigger touches it, a release unpaired sends it back in 0.25 s, the grab
// point stays under the finger, and the third hat stops the tune and completes 2.5 s after its
// drop, once even when two drops fall within a second.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/events/GameBase.h"
#include "levels/drag/BirthdayWorm/WormBirthdayHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::BirthdayWorm::WormBirthdayHandler;
using Velmora::Trickset::BirthdayWorm::WormInfo;

class BirthdayWormTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BirthdayWorm");
        manager = h->levelObject()->GetComponent<WormBirthdayHandler>();
        ASSERT_NE(manager, nullptr);
    }
    WormInfo* Info(const std::string& name) { return Obj(name)->GetComponent<WormInfo>(); }
    WormBirthdayHandler* manager = nullptr;
};

// Over a worm of another colour, or pulled off its own before the release, a hat is not paired
// and flies back to where it was picked.
TEST_F(BirthdayWormTest, AnUnpairedHatFliesBack) {
    struct Case {
        const char* hat;
        const char* over;
        bool pullAway;
    };
    for (const Case c : {Case{"RedHat", "Worms/PurpleWorm", false}, Case{"PurpleHat", "Worms/PurpleWorm", true}}) {
        SCOPED_TRACE(c.hat);
        const engine::Vector3 home = Pos(c.hat);
        ASSERT_TRUE(h->touchDown(0, c.hat));
        h->Step();
        ASSERT_TRUE(h->touchMove(0, c.over));
        h->Step(3);
        EXPECT_EQ(Info(c.hat)->isOccupied, std::string(c.hat) == "PurpleHat");  // its own colour
        if (c.pullAway) {
            ASSERT_TRUE(Info(c.hat)->isOccupied);
            ASSERT_TRUE(h->touchMove(0, engine::Vector3(0.0f, 1.0f, 0.0f)));
            h->Step(3);
            EXPECT_FALSE(Info(c.hat)->isOccupied);
            EXPECT_FALSE(Info("Worms/PurpleWorm")->isOccupied);
        }
        ASSERT_TRUE(h->touchUp(0));
        h->Advance(0.35f);
        EXPECT_NEAR(glm::distance(Pos(c.hat), home), 0.0f, 1e-3f);
    }
    EXPECT_EQ(manager->counter, 0);
}

// The grab point stays under the finger: a hat pressed off its centre keeps that offset.
TEST_F(BirthdayWormTest, TheGrabPointStaysUnderTheFinger) {
    const engine::Vector3 grab = Pos("OrangeHat") + engine::Vector3(0.3f, -0.4f, 0.0f);
    ASSERT_TRUE(h->touchDown(0, grab));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, grab + engine::Vector3(-2.0f, -1.0f, 0.0f)));
    h->Step(2);
    EXPECT_NEAR(glm::distance(Pos("OrangeHat"), grab + engine::Vector3(-2.3f, -0.6f, 0.0f)), 0.0f, 1e-3f);
    ASSERT_TRUE(h->touchUp(0));
}

// A dropped hat hops onto its worm's head; the third stops the tune, shows the party and
// completes; two drops within a second complete once, 2.5 s after the earlier.
TEST_F(BirthdayWormTest, TheThirdHatCompletesOnce) {
    ASSERT_TRUE(h->drag("RedHat", "Worms/RedWorm", 0.3f));
    h->Advance(0.6f);
    EXPECT_NEAR(glm::distance(Pos("RedHat"), Pos("Worms/RedWorm/HeadCap")), 0.0f, 1e-3f);
    h->Advance(1.5f);
    ASSERT_TRUE(h->drag("PurpleHat", "Worms/PurpleWorm", 0.2f));
    const float second = Now();  // its routine, a second on, finds the third hat in and finishes
    ASSERT_TRUE(h->drag("OrangeHat", "Worms/OrangeWorm", 0.2f));
    EXPECT_FALSE(Obj("Party")->activeSelf());
    h->Advance(3.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - second, 2.5f, 0.05f);
    EXPECT_TRUE(Obj("Party")->activeSelf());
    EXPECT_TRUE(Velmora::Trickset::GameBase::isInputDisabled);
}

}  // namespace
