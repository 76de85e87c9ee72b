// The box-packing level: flaps 1 and 2 first (either order) close the box, 2.6 s to the
// completion; a wrong order shakes the box and opens every flap 1.45 s after the fourth fold; an
// opened flap goes to the end of the order; a tap on a folded fourth flap only opens it; and,
// mended, taps during the wrong-order spring-back are ignored, so no quick pair of taps there
// can complete the box.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/events/GameBase.h"
#include "levels/tap/BoxPack/BoxPackManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::BoxPack::BoxClicker;
using Velmora::Trickset::BoxPack::BoxPackManager;

class BoxPackTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BoxPack");
        box = h->levelObject()->GetComponent<BoxPackManager>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        ASSERT_EQ(box->boxPacking.size(), 4u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    BoxClicker* Flap(int id) const {
        for (const auto& f : box->boxPacking)
            if (f && f->boxClickID == id) return f.get();
        return nullptr;
    }
    void Fold(std::initializer_list<int> ids) {
        for (int id : ids) {
            ASSERT_TRUE(h->tap(Flap(id)->Centre())) << id;
            h->Step(2);
        }
    }
    bool AllOpen() const {
        for (const auto& f : box->boxPacking)
            if (f->alreadyClicked) return false;
        return true;
    }

    BoxPackManager* box = nullptr;
};

TEST_F(BoxPackTest, SideFlapsFirstInEitherOrderCloseTheBox) {
    Fold({2, 1, 4});
    ASSERT_TRUE(h->tap(Flap(3)->Centre()));
    const float folded = Now() - h->config().frameSeconds;  // the click comes with the release
    EXPECT_TRUE(GameBase::isInputDisabled);
    h->Advance(0.7f);
    EXPECT_TRUE(box->tapeStrip->activeSelf());
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - folded, 2.6f, 0.05f);
    EXPECT_EQ(h->soundsPlayed("tape"), 1);
    EXPECT_EQ(h->soundsPlayed("boxPack"), 4);
    EXPECT_EQ(h->haptics().size(), 4u);
}

TEST_F(BoxPackTest, AWrongOrderShakesAndOpensEveryFlap) {
    Fold({1, 3, 2});
    ASSERT_TRUE(h->tap(Flap(4)->Centre()));
    EXPECT_FALSE(GameBase::isInputDisabled);
    h->Advance(0.75f);
    EXPECT_EQ(h->soundsPlayed("wrong"), 1);
    EXPECT_FALSE(AllOpen());
    h->Advance(0.8f);
    EXPECT_TRUE(AllOpen());
    EXPECT_EQ(box->boxCounter, 0);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0);
    // A new try from scratch.
    Fold({1, 2, 3, 4});
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.5f));
}

// Mended: inside the spring-back a tap that opens a flap and one that folds it again used to
// find the count at 4 and an empty order list, and close the box.
TEST_F(BoxPackTest, TapsDuringTheSpringBackAreIgnored) {
    Fold({1, 3, 2, 4});
    ASSERT_TRUE(h->tap(Flap(4)->Centre()));
    h->Step();
    ASSERT_TRUE(h->tap(Flap(4)->Centre()));
    h->Advance(3.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_TRUE(AllOpen());
}

TEST_F(BoxPackTest, AnOpenedFlapGoesToTheEndOfTheOrder) {
    Fold({3, 3, 1, 2, 4});  // 3 folded, opened, then folded after 1 and 2
    ASSERT_TRUE(h->tap(Flap(3)->Centre()));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.5f));
}

TEST_F(BoxPackTest, AFourthTapOnAFoldedFlapOnlyOpensIt) {
    Fold({1, 2, 3});
    ASSERT_TRUE(h->tap(Flap(3)->Centre()));
    h->Advance(2.0f);
    EXPECT_FALSE(Flap(3)->alreadyClicked);
    EXPECT_EQ(box->boxCounter, 2);
    EXPECT_EQ(h->soundsPlayed("wrong"), 0);
    EXPECT_EQ(completions, 0);
}

}  // namespace
