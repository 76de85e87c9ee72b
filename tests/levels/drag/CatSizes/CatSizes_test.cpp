// The cat-sizes level, the canonical sorting copy: the nearest free box judges a drop, a box of
// another size refuses the cat, and every released cat ends at its start scale.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "levels/drag/CatSizes/CatSizesLevelController.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::CatSizes::BoxSlot;
using Velmora::Trickset::CatSizes::CatItem;
using Velmora::Trickset::CatSizes::CatSizesLevelController;

class CatSizesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CatSizes");
        controller = h->levelObject()->GetComponent<CatSizesLevelController>();
        ASSERT_NE(controller, nullptr);
    }
    engine::Vector3 Anchor(const std::string& box) const { return Obj(box)->GetComponent<BoxSlot>()->AnchorPosition(); }
    CatItem* Cat(const std::string& name) const { return Obj(name)->GetComponent<CatItem>(); }
    /// Drops the cat with its centre on `at` (it is pressed at its centre).
    void DropAt(const std::string& cat, engine::Vector3 at) { ASSERT_TRUE(h->drag(cat, at, 0.3f)); }
    CatSizesLevelController* controller = nullptr;
};

TEST_F(CatSizesTest, ACatOnABoxOfAnotherSizeShakesFlashesAndGoesHome) {
    const engine::Vector3 home = Pos("CatBig");
    DropAt("CatBig", Anchor("BoxSmall"));
    EXPECT_EQ(h->soundsPlayed("catWrong"), 1);
    h->Advance(0.1f);
    EXPECT_GT(Obj("Cats/CatBig/Flash")->GetComponent<engine::SpriteRenderer>()->color.a, 0.3f);
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_NEAR(glm::distance(Pos("CatBig"), home), 0.0f, 1e-3f);
    EXPECT_NEAR(Obj("Cats/CatBig/Flash")->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f, 1e-4f);
    EXPECT_EQ(controller->placedCount, 0);
    EXPECT_FALSE(Obj("BoxSmall")->GetComponent<BoxSlot>()->IsOccupied());
}

// The nearest free box decides, even when a box of the cat's own size is also within reach.
TEST_F(CatSizesTest, ACatNearerToAnotherSizeIsRefusedThoughItsOwnBoxIsInReach) {
    const engine::Vector3 own = Anchor("BoxMedium"), other = Anchor("BoxSmall");
    const engine::Vector3 at = own + (other - own) * 0.55f;
    ASSERT_LE(glm::distance(at, own), controller->snapDistance);
    DropAt("CatMedium", at);
    EXPECT_EQ(h->soundsPlayed("catWrong"), 1);
    EXPECT_EQ(controller->placedCount, 0);
}

// An occupied box is passed over; the next free one beyond reach sends the cat home silently.
TEST_F(CatSizesTest, AnOccupiedBoxIsIgnoredAndBeyondReachTheCatSlidesHomeSilently) {
    DropAt("CatSmall", Anchor("BoxSmall"));
    ASSERT_TRUE(h->WaitUntilIdle());
    const int sounds = static_cast<int>(h->sounds().size());
    const engine::Vector3 home = Pos("CatMedium");
    DropAt("CatMedium", Anchor("BoxSmall") + engine::Vector3(-0.3f, 0.0f, 0.0f));
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(static_cast<int>(h->sounds().size()), sounds);
    EXPECT_NEAR(glm::distance(Pos("CatMedium"), home), 0.0f, 1e-3f);
    EXPECT_EQ(controller->placedCount, 1);
}

TEST_F(CatSizesTest, OfTwoEquallyNearFreeBoxesTheEarlierInTheListTakesTheCat) {
    // The medium box becomes a second box for small cats, its anchor on the small box's.
    Obj("BoxMedium")->GetComponent<BoxSlot>()->accepts = 0;
    Obj("Boxes/BoxMedium/Anchor")->transform()->SetPosition(Anchor("BoxSmall"));
    DropAt("CatSmall", Anchor("BoxSmall") + engine::Vector3(0.2f, 0.3f, 0.0f));
    EXPECT_TRUE(Obj("BoxSmall")->GetComponent<BoxSlot>()->IsOccupied());
    EXPECT_FALSE(Obj("BoxMedium")->GetComponent<BoxSlot>()->IsOccupied());
}

// A wrong drop then a pick of another cat: the first shakes and goes home, the second stays held.
TEST_F(CatSizesTest, GrabbingAnotherCatDuringAWrongShakeLeavesBothRight) {
    const engine::Vector3 home = Pos("CatBig");
    DropAt("CatBig", Anchor("BoxSmall"));
    ASSERT_TRUE(h->press("CatSmall"));
    h->Advance(0.9f);
    EXPECT_EQ(controller->HeldPiece(), Obj("CatSmall"));
    EXPECT_NEAR(glm::distance(Pos("CatBig"), home), 0.0f, 1e-3f);
    ASSERT_TRUE(h->release());
}

// The release's scale tween is spared by the later kills: every outcome ends at the start scale.
TEST_F(CatSizesTest, EveryReleasedCatEndsAtItsStartScale) {
    struct Case { const char* cat; const char* box; bool lands; } cases[] = {
        {"CatBig", "BoxSmall", false},    // wrong size: shake and home
        {"CatMedium", "BoxMedium", true}, // right: snap and bounce
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cat);
        const engine::Vector3 start = Cat(c.cat)->startScale;
        // Let go while still growing from the pick.
        ASSERT_TRUE(h->touchDown(0, c.cat));
        h->Step(2);
        ASSERT_EQ(controller->HeldPiece(), Obj(c.cat));
        ASSERT_TRUE(h->touchMove(0, Anchor(c.box)));
        h->Step();
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
        EXPECT_EQ(controller->HeldPiece(), nullptr);
        ASSERT_TRUE(h->WaitUntilIdle());
        EXPECT_EQ(Obj(c.box)->GetComponent<BoxSlot>()->IsOccupied(), c.lands);
        EXPECT_NEAR(glm::distance(Obj(c.cat)->transform()->localScale(), start), 0.0f, 1e-4f);
    }
}

TEST_F(CatSizesTest, ALandedCatPlaysItsOwnClipAndShowsItsBoxFront) {
    DropAt("CatSmall", Anchor("BoxSmall"));
    EXPECT_EQ(h->soundsPlayed("catRight"), 1);
    EXPECT_FALSE(Obj("Boxes/BoxSmall/Front")->activeSelf());
    ASSERT_TRUE(h->WaitUntilIdle());
    EXPECT_EQ(h->soundsPlayed("meowHigh"), 1);
    EXPECT_TRUE(Obj("Boxes/BoxSmall/Front")->activeSelf());
    EXPECT_NEAR(Obj("Boxes/BoxSmall/Front")->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 1e-4f);
}

// More cats of a size than boxes for it can never complete: one error at start, naming the level.
TEST(CatSizesData, MoreCatsOfASizeThanBoxesForItIsOneErrorAtStart) {
    std::string json = controller_test::LevelJson("Level23");
    ASSERT_TRUE(controller_test::Edit(json, "\"acceptsCatIndex\": 2", "\"acceptsCatIndex\": 0"));  // no big box
    const auto errors = controller_test::ErrorsAtStart(json, "Level23 with no big box");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Level23"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("cannot complete"), std::string::npos) << errors[0];
}

}  // namespace
