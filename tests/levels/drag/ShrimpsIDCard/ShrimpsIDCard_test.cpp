// The shrimps' cards level: a card goes only to its own shrimp's hand, within 1 unit; the first
// entry's card wins a shared point; a held card is drawn on top and gets its order back.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "levels/drag/ShrimpsIDCard/ShrimpsIDCardLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::ShrimpsIDCard::ShrimpsIDCardLevelController;

// Every test plays the level afresh, so the cards, the arms and the handed count start untouched.
class ShrimpsIDCardTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ShrimpsIDCard");
        controller = h->levelObject()->GetComponent<ShrimpsIDCardLevelController>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use controller
        // without checking it.
        ASSERT_NE(controller, nullptr);
    }
    // Object names count from 1 but controller->shrimps from 0: Hand(1) belongs to shrimps[0].
    engine::Vector3 Hand(int n) const { return Pos("Shrimps/Shrimp" + std::to_string(n) + "/Arm/Hand"); }
    int Order(const std::string& card) const { return Obj(card)->GetComponent<engine::SpriteRenderer>()->sortingOrder; }
    ShrimpsIDCardLevelController* controller = nullptr;
};

TEST_F(ShrimpsIDCardTest, ACardAtAnotherShrimpsHandSlidesBackTurningToItsStartRotation) {
    const engine::Vector3 home = Pos("Card1");
    const engine::Quaternion turned = Obj("Card1")->transform()->rotation();
    const int order = Order("Card1");
    ASSERT_TRUE(h->drag("Card1", Hand(2), 0.3f));
    // The slide back takes time; position, rotation and order are compared only once it has ended.
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(Pos("Card1"), home), 0.0f, 1e-3f);
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 both mean
    // the start rotation is back.
    EXPECT_NEAR(std::abs(glm::dot(Obj("Card1")->transform()->rotation(), turned)), 1.0f, 1e-4f);
    EXPECT_EQ(Order("Card1"), order);
    EXPECT_EQ(h->soundsPlayed("cardHanded"), 0);
    EXPECT_FALSE(Obj("Shrimps/Shrimp2/Arm")->activeSelf());
}

TEST_F(ShrimpsIDCardTest, ACardIsHandedOverWithinOneUnitOfItsOwnHand) {
    // The miss has to come first: once Card1 is handed over, isHandedOver could no longer show
    // that 1.1 is too far.
    struct Case { const char* card; int shrimp; float off; bool handed; } cases[] = {
        {"Card1", 1, 1.1f, false},
        {"Card1", 1, 0.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        ASSERT_TRUE(h->drag(c.card, Hand(c.shrimp) + engine::Vector3(0.0f, -c.off, 0.0f), 0.3f));
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_EQ(controller->shrimps[0].isHandedOver, c.handed);
        EXPECT_EQ(Obj("Shrimps/Shrimp1/Arm")->activeSelf(), c.handed);
    }
    // In the hand, lifted a little to show it off.
    EXPECT_NEAR(Obj("Card1")->transform()->localPosition().y, 0.15f, 1e-3f);
    // Two drags, one handover: the miss at 1.1 added nothing.
    EXPECT_EQ(controller->handed, 1);
}

TEST_F(ShrimpsIDCardTest, OfTwoCardsUnderThePointerTheEarlierEntrysIsPicked) {
    // Both cards now share one point, so only the entry order can decide.
    Obj("Card3")->transform()->SetPosition(Pos("Card1"));
    ASSERT_TRUE(h->press(Pos("Card1")));
    EXPECT_EQ(controller->HeldPiece(), Obj("Card1"));
    EXPECT_EQ(Order("Card1"), 200);
    ASSERT_TRUE(h->release());
}

TEST_F(ShrimpsIDCardTest, ACardWithoutAPictureIsPickedWithinItsRadius) {
    engine::Destroy(Obj("Card2")->GetComponent<engine::SpriteRenderer>());
    // Destroy takes effect at the end of the frame, so one step removes the picture before the
    // first press.
    h->Step();
    const engine::Vector3 at = Pos("Card2");
    // The two offsets lie on either side of the pick radius: 0.65 misses, 0.45 picks.
    for (const auto& [off, picked] : {std::pair{0.65f, false}, std::pair{0.45f, true}}) {
        SCOPED_TRACE(off);
        ASSERT_TRUE(h->press(at + engine::Vector3(off, 0.0f, 0.0f)));
        EXPECT_EQ(controller->HeldPiece() == Obj("Card2"), picked);
        ASSERT_TRUE(h->release());
        ASSERT_TRUE(h->WaitUntilIdle());
    }
}

}  // namespace
