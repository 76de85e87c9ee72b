// Paper throw: a press beside a ball does nothing, a press and release on one point throws with
// no impulse but still sounds and turns gravity on; the no-network notice holds the presses; the
// zones beside the bin set a ball behind its front and hand it back; the bin counts each ball once
// however long it stays, and the fifth completes the level 0.75 s later, once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/PaperThrow/PaperInfo.h"
#include "levels/tap/PaperThrow/PaperThrowManager.h"
#include "levels/tap/PaperThrow/paperCollision.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::PaperThrow::PaperInfo;
using Velmora::Trickset::PaperThrow::PaperThrowManager;
using Velmora::Trickset::PaperThrow::paperCollision;

class PaperThrowTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("PaperThrow");
        manager = h->levelObject()->GetComponent<PaperThrowManager>();
        ASSERT_NE(manager, nullptr);
    }
    PaperInfo* Ball(int n) const { return Obj("Ball" + std::to_string(n))->GetComponent<PaperInfo>(); }
    /// The zone's callbacks as the physics pass calls them.
    engine::IPhysicsCallbacks* Zone(const std::string& name) const {
        return Obj(name)->GetComponent<paperCollision>();
    }
    engine::Collider2D* ColliderOf(const PaperInfo* ball) const { return ball->gameObject()->GetComponent<engine::Collider2D>(); }
    int Order(const PaperInfo* ball) const { return ball->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder; }
    PaperThrowManager* manager = nullptr;
};

TEST_F(PaperThrowTest, APressBesideABallDoesNothingAndATapThrowsWithoutAnImpulse) {
    PaperInfo* ball = Ball(1);
    const engine::Vector3 at = ball->transform()->position();
    ASSERT_TRUE(h->tap(engine::Vector3(at.x, at.y + 3.0f, 0.0f)));
    h->Step(5);
    EXPECT_EQ(h->soundsPlayed("paperClick"), 0);
    EXPECT_FLOAT_EQ(ball->rb->gravityScale(), 0.0f);

    ASSERT_TRUE(h->tap(ball->gameObject()));
    EXPECT_EQ(h->soundsPlayed("paperClick"), 1);
    EXPECT_EQ(h->soundsPlayed("PaperThrow"), 1);
    EXPECT_FLOAT_EQ(ball->rb->gravityScale(), 1.0f);
    EXPECT_TRUE(ball->rayRemove);
    h->Step(10);
    EXPECT_LT(glm::distance(ball->transform()->position(), at), 0.05f) << "no impulse: it stays on the floor";
}

TEST_F(PaperThrowTest, TheNoNetworkNoticeHoldsThePresses) {
    PaperInfo* ball = Ball(1);
    Velmora::Trickset::GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->tap(ball->gameObject()));
    EXPECT_EQ(h->soundsPlayed("paperClick"), 0);
    EXPECT_FLOAT_EQ(ball->rb->gravityScale(), 0.0f);
    Velmora::Trickset::GameBase::isInternetPanel = false;
    ASSERT_TRUE(h->tap(ball->gameObject()));
    EXPECT_EQ(h->soundsPlayed("paperClick"), 1);
}

struct ZoneRow {
    const char* zone;
    bool throwable;   // the ball's PaperInfo after entering
    int orderShift;   // sorting steps from where it was
};

// The bin's mouth sets the ball behind the front and out of reach; a respawn zone hands it back,
// also after the mouth; the mouth again does not push it further back.
TEST_F(PaperThrowTest, TheZonesBesideTheBinSetABallBackAndHandItBack) {
    PaperInfo* ball = Ball(2);
    const int start = Order(ball);
    Obj("Bin/Mouth")->SetActive(true);
    const ZoneRow rows[] = {
        {"Bin/Mouth", false, -2},
        {"Bin/Mouth", false, -2},
        {"RespawnLeft", true, 0},
        {"RespawnRight", true, 0},
    };
    for (const ZoneRow& row : rows) {
        SCOPED_TRACE(row.zone);
        Zone(row.zone)->OnTriggerEnter2D(ColliderOf(ball));
        EXPECT_EQ(ball->enabled(), row.throwable);
        EXPECT_EQ(Order(ball) - start, row.orderShift);
    }
    EXPECT_FALSE(Obj("Bin/Mouth")->activeSelf()) << "a respawn zone switches the bin's mouth off";
}

// A ball held in the bin over several physics steps before it goes counts once; the fifth ball
// completes the level 0.75 s later, once.
TEST_F(PaperThrowTest, TheBinCountsEachBallOnceAndTheFifthCompletes) {
    engine::IPhysicsCallbacks* inside = Zone("Bin/Inside");
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        engine::Collider2D* ball = ColliderOf(Ball(n));
        inside->OnTriggerStay2D(ball);
        inside->OnTriggerStay2D(ball);
        EXPECT_EQ(manager->PaperCounter, n);
        h->Step();
        EXPECT_EQ(Obj("Ball" + std::to_string(n)), nullptr) << "counted and gone";
        if (n < 5) {
            EXPECT_LT(uiHiddenAt, 0.0f);
        }
    }
    const float fifth = Now();
    EXPECT_EQ(h->soundsPlayed("paperPlace"), 5);
    EXPECT_GE(uiHiddenAt, 0.0f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - fifth, 0.75f, 0.05f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
