// The soot characters: a tap on the basket serves the character only once it has arrived, and
// only once; each serve sends one sweet of every kind to each hand. The last serve hides the
// buttons 0.2 s after it lands and completes the level 1.5 s later. A serve that cannot be made
// (a kind with a single sweet, too few hand slots) logs its error and gives the character its
// turn back, so a later tap tries again; an empty basket ends the serve at once.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/fx/Animator.h"
#include "framework/events/GameBase.h"
#include "levels/tap/SootCandies/CandyInfo.h"
#include "levels/tap/SootCandies/FoodInfo.h"
#include "levels/tap/SootCandies/FoodSupplyHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::SootCandies;

class SootCandiesTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("SootCandies");
        level = h->levelObject()->GetComponent<FoodSupplyHandler>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->allFoodInfos.size(), 24u);
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    bool Ready() const { return level->currentCandy && level->currentCandy->isAcceptingCandy; }
    bool TapBasket() { return h->tap(level->foodBasket.get()); }
    /// The kinds held under one hand's first slot.
    static std::multiset<int> Kinds(const CandyInfo* c, bool left) {
        std::multiset<int> kinds;
        const auto& slots = left ? c->leftHandFood : c->rightHandFood;
        for (FoodInfo* f : slots[0]->gameObject()->GetComponentsInChildren<FoodInfo>(true)) kinds.insert(f->candyID);
        return kinds;
    }

    FoodSupplyHandler* level = nullptr;
};

TEST_F(SootCandiesTest, ATapWhileTheCharacterWalksInDoesNothing) {
    ASSERT_TRUE(h->AdvanceUntil([this] { return level->currentCandy; }, 1.0f));
    ASSERT_FALSE(Ready());
    ASSERT_TRUE(TapBasket());
    EXPECT_EQ(level->allFoodInfos.size(), 24u);
    ASSERT_TRUE(h->AdvanceUntil([this] { return Ready(); }, 2.0f));
    ASSERT_TRUE(TapBasket());
    EXPECT_EQ(level->allFoodInfos.size(), 16u);
}

TEST_F(SootCandiesTest, OneServeSendsEveryKindToEachHandOnce) {
    ASSERT_TRUE(h->AdvanceUntil([this] { return Ready(); }, 3.0f));
    const CandyInfo* first = level->currentCandy.get();
    ASSERT_TRUE(TapBasket());
    ASSERT_TRUE(TapBasket()) << "a second quick tap";
    EXPECT_EQ(level->allFoodInfos.size(), 16u);
    h->Advance(0.6f);
    const std::multiset<int> all{0, 1, 2, 3};
    EXPECT_EQ(Kinds(first, true), all);
    EXPECT_EQ(Kinds(first, false), all);
    EXPECT_EQ(first->animator->GetBool("end"), true) << "it leaves once its sweets have landed";
}

TEST_F(SootCandiesTest, TheGateHoldsTheTap) {
    ASSERT_TRUE(h->AdvanceUntil([this] { return Ready(); }, 3.0f));
    GameBase::isInputDisabled = true;
    ASSERT_TRUE(TapBasket());
    EXPECT_TRUE(Ready());
    EXPECT_EQ(level->allFoodInfos.size(), 24u);
}

TEST_F(SootCandiesTest, EveryCharacterServedCompletesOnce) {
    ASSERT_TRUE(Solve("SootCandies"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(level->allFoodInfos.empty());
    EXPECT_NEAR(completedAt - uiHiddenAt, 1.5f, 0.05f);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

struct DroppedServeCase {
    const char* name;
    /// Leaves one sweet of kind 0 (else: takes a left-hand slot away).
    bool shortKind;
    const char* says;
};

class SootCandiesDroppedServe : public SootCandiesTest, public ::testing::WithParamInterface<DroppedServeCase> {};

TEST_P(SootCandiesDroppedServe, LogsItsErrorAndGivesTheTurnBack) {
    const DroppedServeCase& c = GetParam();
    ASSERT_TRUE(h->AdvanceUntil([this] { return Ready(); }, 3.0f));
    if (c.shortKind) {
        int kept = 0;
        std::erase_if(level->allFoodInfos, [&](const auto& f) { return f->candyID == 0 && kept++ > 0; });
    } else {
        level->currentCandy->leftHandFood.pop_back();
    }
    const size_t before = level->allFoodInfos.size();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(TapBasket());
        ASSERT_EQ(h->errors().size(), static_cast<size_t>(attempt));
        EXPECT_EQ(h->errors().back(), std::string(c.says));
        EXPECT_TRUE(Ready()) << "the character may be served again";
        EXPECT_EQ(level->allFoodInfos.size(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SootCandiesDroppedServe,
    ::testing::Values(
        DroppedServeCase{"OneSweetOfAKind", true, "Not enough FoodInfo objects for each candyID to create two lists!"},
        DroppedServeCase{"ThreeSlotsForFourKinds", false,
                         "LeftHandFood or RightHandFood does not have enough transforms!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SootCandiesTest, AnEmptyBasketEndsTheServeAtOnce) {
    ASSERT_TRUE(h->AdvanceUntil([this] { return Ready(); }, 3.0f));
    const CandyInfo* first = level->currentCandy.get();
    level->allFoodInfos.clear();
    ASSERT_TRUE(TapBasket());
    EXPECT_TRUE(first->animator->GetBool("end"));
    ASSERT_TRUE(h->AdvanceUntil([this, first] { return level->currentCandy && level->currentCandy.get() != first; },
                                0.5f))
        << "the next character is called";
}

}  // namespace
