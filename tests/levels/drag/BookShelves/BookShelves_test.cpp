// BookShelves: input opens after the start pause; a drag reports its direction only after 2
// units of travel, and a reversal swaps the shown triggers; a push moves a book one width
// (two pushes two) and pushed books keep their place when the dragged one slides home; a drag
// that pushes nothing never completes; the shelf in order completes once, 1 s after its last
// push has settled.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "levels/drag/BookShelves/BookShelfHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace B = Velmora::Trickset::BookShelves;
using Velmora::Trickset::GameBase;

class BookShelvesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BookShelves");
        handler = h->levelObject()->GetComponent<B::BookShelfHandler>();
        ASSERT_NE(handler, nullptr);
    }
    B::BookInfo* Book(int n) const { return Obj("Book" + std::to_string(n))->GetComponent<B::BookInfo>(); }
    float X(int n) const { return Book(n)->rectTransform->anchoredPosition().x; }
    float Width() const { return 240.0f * Book(1)->transform()->lossyScale().x; }  // world units
    /// Finger down on book `n` and moved `dx` world units, in `steps` frames; left down.
    void Hold(int n, float dx, int steps = 20) {
        const engine::Vector3 from = Book(n)->transform()->position();
        ASSERT_TRUE(h->touchDown(0, from));
        h->Step();
        Move(from, dx, steps);
    }
    void Move(engine::Vector3 from, float dx, int steps = 20) {
        for (int k = 1; k <= steps; ++k) {
            ASSERT_TRUE(h->touchMove(0, from + engine::Vector3(dx * static_cast<float>(k) / steps, 0.0f, 0.0f)));
            h->Step();
        }
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    bool AnyTriggerShown() const {
        for (int n = 1; n <= 4; ++n)
            if (Book(n)->leftTrigger->activeSelf() || Book(n)->rightTrigger->activeSelf()) return true;
        return false;
    }
    B::BookShelfHandler* handler = nullptr;
};

TEST_F(BookShelvesTest, InputOpensAfterTheStartPause) { EXPECT_FALSE(GameBase::isInputDisabled); }

TEST_F(BookShelvesTest, AJitterBelowTwoUnitsReportsNothingAndAReversalSwapsTheTriggers) {
    const engine::Vector3 from = Book(1)->transform()->position();
    Hold(1, 0.6f, 6);
    Move(from + engine::Vector3(0.6f, 0, 0), -0.6f, 6);
    Move(from, 0.6f, 6);  // 1.8 units in all
    EXPECT_FALSE(AnyTriggerShown());
    Move(from + engine::Vector3(0.6f, 0, 0), 1.0f, 8);  // past 2: moving right
    EXPECT_TRUE(Book(3)->rightTrigger->activeSelf());
    EXPECT_FALSE(Book(3)->leftTrigger->activeSelf());
    Move(from + engine::Vector3(1.6f, 0, 0), -2.1f, 10);  // 2 more units, to the left
    EXPECT_TRUE(Book(3)->leftTrigger->activeSelf());
    EXPECT_FALSE(Book(3)->rightTrigger->activeSelf());
    Lift();
    EXPECT_FALSE(AnyTriggerShown());
    h->Advance(0.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(BookShelvesTest, PushedBooksKeepTheirPlaceAndTheDraggedOneGoesHome) {
    const float x2 = X(2), x3 = X(3), x4 = X(4);
    Hold(2, 3.05f * Width(), 40);  // across book 4 and book 3
    Lift();
    h->Advance(0.7f);
    EXPECT_NEAR(X(2), x2, 1.0f);
    EXPECT_NEAR(X(4), x4 - 240.0f, 1.0f);
    EXPECT_NEAR(X(3), x3 - 240.0f, 1.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(BookShelvesTest, TwoPushesTheSameWayMoveABookTwoWidths) {
    B::BookMovement* pusher = Book(2)->rightTrigger->GetComponent<B::BookMovement>();
    B::BookMovement* pushed = Book(4)->rightTrigger->GetComponent<B::BookMovement>();
    auto* collider = pusher->GetComponent<engine::Collider2D>();
    const float x4 = X(4);
    pushed->OnTriggerEnter2D(collider);
    h->Step(5);
    pushed->OnTriggerEnter2D(collider);  // while the first push still runs
    h->Advance(0.7f);
    EXPECT_NEAR(X(4), x4 - 480.0f, 1.0f);
}

TEST_F(BookShelvesTest, ADragThatPushesNothingNeverCompletes) {
    const float x1 = X(1);
    Hold(1, -1.5f);  // toward the shelf's end, where no book is
    Lift();
    h->Advance(1.5f);
    EXPECT_NEAR(X(1), x1, 1.0f);
    EXPECT_FALSE(handler->Solved());
    EXPECT_EQ(completions, 0);
}

TEST_F(BookShelvesTest, TheShelfInOrderCompletesOnceASecondAfterItsLastPush) {
    // Books 3 and 4 as the first push leaves them: 4 in the gap, 3 in 4's place.
    Book(4)->rectTransform->SetAnchoredPosition({0.0f, 0.0f});
    Book(3)->rectTransform->SetAnchoredPosition({240.0f, 0.0f});
    h->Step();
    Hold(4, 1.1f * Width(), 20);  // book 4 one place right pushes book 3 into the gap
    Lift();
    ASSERT_TRUE(h->AdvanceUntil([&] { return handler->Solved(); }, 1.0f));
    const float solvedAt = Now();
    EXPECT_GE(uiHiddenAt, 0.0f);
    h->Advance(1.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - solvedAt, 1.0f, 0.05f);
}

}  // namespace
