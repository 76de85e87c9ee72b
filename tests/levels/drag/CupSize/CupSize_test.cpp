// The cup-size level: a drop near any cup sends the capybara into its own; only its own free cup
// earns the pulse; a drop away from every cup slides it home with its order restored.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/CupSize/CupSizeHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::CupSize::CapybaraItem;
using Velmora::Trickset::CupSize::CupSizeHandler;

// Plays the CupSize level through the harness and checks the handler's state next to what the
// player would see and hear. A test drags a capybara, waits in Settle until the handler has
// resolved the drop, and then reads position, sorting order, sounds and haptics. Reading earlier
// would catch the capybara still on its way.
class CupSizeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CupSize");
        handler = h->levelObject()->GetComponent<CupSizeHandler>();
        ASSERT_NE(handler, nullptr);
    }
    // Numbers start at 1 to match the object names, so Item(1) is capybaras[0] and belongs to
    // Capybara1; 0 is not a valid argument.
    CapybaraItem& Item(int i) { return *handler->capybaras[i - 1]; }
    std::string Capy(int i) const { return "Capybara" + std::to_string(i); }
    engine::Vector3 Spot(int i) const { return Obj("Cup" + std::to_string(i))->transform()->Find("Spot")->position(); }
    bool Settle() { return h->AdvanceUntil([this] { return !handler->isResolvingDrop; }, 2.0f); }
    int Order(int i) const { return Obj(Capy(i))->GetComponent<engine::SpriteRenderer>()->sortingOrder; }
    CupSizeHandler* handler = nullptr;
};

TEST_F(CupSizeTest, DropsNearAnyCupEndInTheOwnCup) {
    struct Case {
        const char* name;
        int cup;           // the cup dropped near
        float dx;          // from its spot, world units
        bool placed, pulse;
    };
    const Case cases[] = {
        {"own cup", 1, 0.3f, true, true},
        {"another cup", 2, 0.0f, true, false},
        {"just inside the snap distance", 1, 0.55f, true, true},
        {"away from every cup", 1, 2.0f, false, false},
    };
    // Each case restarts the level, because the sound and haptic counts and the placement would
    // otherwise carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Read before the press, which lifts the order by 50; the same value must be back after
        // the drop.
        const int start = Order(1);
        ASSERT_TRUE(h->press(Capy(1)));
        EXPECT_EQ(Order(1), start + 50) << "lifted while held";
        // Letting go without moving is a drop as well. The counts below still expect at most one
        // sound and one pulse, so this one must add neither.
        ASSERT_TRUE(h->release());
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(h->drag(Capy(1), Spot(c.cup) + engine::Vector3(c.dx, 0.0f, 0.0f), 0.4f));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Item(1).isPlacedCorrectly, c.placed);
        EXPECT_EQ(Order(1), start);
        EXPECT_EQ(h->soundsPlayed("Correct"), c.placed ? 1 : 0);
        EXPECT_EQ(h->haptics().size(), c.pulse ? 1u : 0u);
        const engine::Vector3 at = Obj(Capy(1))->transform()->position();
        // Measured to Spot(1) even when the drop was on cup 2.
        if (c.placed) EXPECT_LT(glm::distance(at, Spot(1)), 1e-3f) << "its own cup, whichever was near";
        else EXPECT_LT(glm::distance(at, Item(1).startPosition), 1e-3f);
        EXPECT_EQ(Obj("Shadow1")->activeSelf(), !c.placed);
    }
}

// Two cups equally near: the later one counts (here: not the own one, so no pulse).
TEST_F(CupSizeTest, ATieGoesToTheLaterCup) {
    // With both Spots offset alike in their cups, each lies 0.5 from the midpoint, nearer than the
    // 0.55 that still snaps above.
    Obj("Cup2")->transform()->SetPosition(Obj("Cup1")->transform()->position() + engine::Vector3(1.0f, 0.0f, 0.0f));
    h->Step();
    const engine::Vector3 mid = (Spot(1) + Spot(2)) * 0.5f;
    EXPECT_EQ(handler->FindNearestTarget(mid), Obj("Cup2")->transform()->Find("Spot"));
}

TEST_F(CupSizeTest, TheLastPlacementCompletesOnce) {
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(h->drag(Capy(i), Spot(i), 0.4f));
        ASSERT_TRUE(Settle());
    }
    // Taken once the last drop has resolved, so the 0.35 s below runs from there and not from the
    // release.
    const float placed = Now();
    EXPECT_TRUE(Obj("Hearts")->activeSelf());
    EXPECT_GE(uiHiddenAt, 0.0f);
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - placed, 0.35f, 0.05f);
    // One more second gives a repeated completion time to show up in the count.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
