// The heart-locket level: the photo is placed only in the open locket within 0.5 of its spot,
// else it slides home in 0.2 s; a press on the photo over the locket takes the photo; taps only
// toggle the locket until the photo is in, and the first close after that wins, also while the
// photo is still sliding in; completion comes 0.5 s after the win, once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/drag/HeartLocket/HeartLockHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::HeartLocket::HeartLockHandler;

class HeartLocketTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("HeartLocket");
        handler = h->levelObject()->GetComponent<HeartLockHandler>();
        ASSERT_NE(handler, nullptr);
        home = Pos("Photo");
    }
    void Open() {
        ASSERT_TRUE(h->tap("Locket/Closed"));
        ASSERT_TRUE(handler->isLocketOpen);
        h->Advance(0.4f);  // the pop
    }
    int PhotoOrder() const { return Obj("Photo")->GetComponent<engine::SpriteRenderer>()->sortingOrder; }
    HeartLockHandler* handler = nullptr;
    engine::Vector3 home{0.0f};
};

// Closed, even on the spot, or open but 0.5 or more away, a release sends the photo home in
// 0.2 s, drawn at its own order again.
TEST_F(HeartLocketTest, AReleaseThatDoesNotPlaceSendsThePhotoHome) {
    struct Case {
        bool open;
        float fromSpot;
    };
    for (const Case c : {Case{false, 0.0f}, Case{false, 0.4f}, Case{true, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << c.open << " " << c.fromSpot);
        ASSERT_TRUE(h->PlayLevel("HeartLocket"));
        h->Advance(0.4f);
        handler = h->levelObject()->GetComponent<HeartLockHandler>();
        if (c.open) Open();
        const engine::Vector3 spot = handler->targetTf->position() + engine::Vector3(c.fromSpot, 0.0f, 0.0f);
        ASSERT_TRUE(h->touchDown(0, "Photo"));
        h->Step();
        ASSERT_TRUE(handler->isDraggingPicture);
        EXPECT_EQ(PhotoOrder(), 100);
        ASSERT_TRUE(h->touchMove(0, spot));  // pressed at its centre, so the photo lands on the finger
        h->Step();
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
        EXPECT_FALSE(handler->isPicturePlaced);
        h->Advance(0.2f);
        EXPECT_NEAR(glm::distance(Pos("Photo"), home), 0.0f, 1e-3f);
        EXPECT_EQ(PhotoOrder(), 5);
    }
    EXPECT_EQ(completions, 0);
}

// Over the open locket's lid a press takes the photo; the locket stays open.
TEST_F(HeartLocketTest, APressOnThePhotoOverTheLocketTakesThePhoto) {
    Open();
    const engine::Vector3 lid = Pos("Locket") + engine::Vector3(4.0f, 0.0f, 0.0f);
    Obj("Photo")->transform()->SetPosition(lid);
    ASSERT_TRUE(h->touchDown(0, "Photo"));
    h->Step();
    EXPECT_TRUE(handler->isDraggingPicture);
    EXPECT_TRUE(handler->isLocketOpen);
    ASSERT_TRUE(h->touchUp(0));
}

// Taps toggle the locket, each with its clip; placed, the photo takes no press; the first close
// after the placement wins: the event, input off, the buttons hidden and completion 0.5 s later,
// once.
TEST_F(HeartLocketTest, TheFirstCloseWithThePhotoInWins) {
    Open();
    ASSERT_TRUE(h->tap("Locket/Open"));
    EXPECT_FALSE(handler->isLocketOpen);
    h->Advance(0.4f);
    Open();
    EXPECT_EQ(h->soundsPlayed("locketOpen"), 2);
    EXPECT_EQ(h->soundsPlayed("locketClose"), 1);
    EXPECT_EQ(completions + h->raised("onLevelCompleting"), 0);
    ASSERT_TRUE(h->drag("Photo", "Locket/Open/Target", 0.4f));
    EXPECT_TRUE(handler->isPicturePlaced);
    h->Advance(0.3f);
    EXPECT_NEAR(glm::distance(Pos("Photo"), Pos("Locket/Open/Target")), 0.0f, 1e-3f);
    EXPECT_EQ(h->soundsPlayed("locketPhotoIn"), 1);
    EXPECT_FALSE(handler->pictureCol->OverlapPoint(engine::Vector2(Pos("Photo")))) << "placed for good";
    ASSERT_TRUE(h->tap("Locket/Open"));
    const float won = Now();
    EXPECT_TRUE(handler->isLevelComplete);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(h->raised("onLevelCompleting"), 1);
    EXPECT_TRUE(Obj("Sparkles")->activeSelf());
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - won, 0.5f, 0.05f);
    EXPECT_GE(uiHiddenAt, 0.0f);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

// Closing the locket while the photo is still sliding in wins at once.
TEST_F(HeartLocketTest, ClosingWhileThePhotoSlidesInWins) {
    Open();
    ASSERT_TRUE(h->touchDown(0, "Photo"));
    h->Step();
    ASSERT_TRUE(h->touchMove(0, Pos("Locket/Open/Target") + engine::Vector3(0.4f, 0.0f, 0.0f)));
    h->Step();
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    ASSERT_TRUE(handler->isPicturePlaced);
    ASSERT_TRUE(h->tap(Pos("Locket") + engine::Vector3(3.5f, 0.0f, 0.0f)));  // on the lid, within the 0.2 s
    EXPECT_TRUE(handler->isLevelComplete);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
}

// Without the gameplay controller no input is read.
TEST_F(HeartLocketTest, NoControllerNoInput) {
    const engine::Ref<Velmora::Trickset::GameManager> controller = Velmora::Trickset::GameManager::instance;
    Velmora::Trickset::GameManager::instance = nullptr;
    ASSERT_TRUE(h->tap("Locket/Closed"));
    EXPECT_FALSE(handler->isLocketOpen);
    ASSERT_TRUE(h->touchDown(0, "Photo"));
    h->Step();
    EXPECT_FALSE(handler->isDraggingPicture);
    ASSERT_TRUE(h->touchUp(0));
    Velmora::Trickset::GameManager::instance = controller;
    EXPECT_TRUE(h->errors().empty());
}

}  // namespace
