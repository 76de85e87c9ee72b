// The dodging cat: a tap dodges on its release, away from the tapped half (the exact middle
// counts as the left), with that side's hand striking; taps while the cat moves are dropped; the
// cat moves by the nudge unless it is 0; the sixth dodge completes the level 1 s after the cat
// settles; the gates hold the taps; the right hand mirrors the left where unset; a level without
// its cat says so once and still counts its dodges.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "levels/tap/CatDodge/CatDodgeLevelController.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::CatDodge::CatDodgeLevelController;

// Plays the CatDodge level through simulated touches and reads the controller's state between
// frames. The fixture keeps the controller and the cat's rest position, which is local, so offsets
// are measured on localPosition. Taps go through Half, or straight to DodgeByScreenX where an
// exact screen x or a level without a cat is needed. A dodge holds busy until the cat is back, so
// a test that wants its next tap counted has to call Settle first.
class CatDodgeTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("CatDodge");
        level = h->levelObject()->GetComponent<CatDodgeLevelController>();
        ASSERT_NE(level, nullptr);
        rest = level->catRestPos;
    }
    /// A point on the cat's left (-1) or right (+1) half.
    harness::Target Half(int side) const {
        // The offset is 0.6 world units from the cat's centre: side -1 aims at x - 0.6, side +1 at
        // x + 0.6.
        return harness::Target::On(Obj("Cat"), Pos("Cat") + engine::Vector3(0.6f * static_cast<float>(side), 0, 0));
    }
    // A failed ASSERT here leaves only this helper; the calling test records the failure and runs
    // on.
    void Settle() { ASSERT_TRUE(h->AdvanceUntil([this] { return !level->busy; }, 2.0f)); }

    CatDodgeLevelController* level = nullptr;
    engine::Vector3 rest{0.0f};
};

// The sign of catMovesBy also picks the expected picture and hand flip: 0.12 expects leftSprite
// and an unflipped hand, -0.12 rightSprite and a flipped one.
struct SideCase {
    const char* name;
    int tappedHalf;  // -1 left, +1 right
    float catMovesBy;
    const char* hand;
};

class CatDodgeSides : public CatDodgeTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(CatDodgeSides, TheCatLeansAwayFromTheTappedSideOnTheRelease) {
    const SideCase& c = GetParam();
    const engine::Vector3 handRest = Pos(c.hand);
    // Press and release are sent apart because a plain tap could not show which of the two starts
    // the dodge.
    ASSERT_TRUE(h->press(Half(c.tappedHalf)));
    EXPECT_FALSE(level->busy) << "nothing on the press";
    ASSERT_TRUE(h->release());
    EXPECT_TRUE(level->busy);
    EXPECT_EQ(level->catRenderer->sprite.get(), (c.catMovesBy > 0 ? level->leftSprite : level->rightSprite).get());
    EXPECT_EQ(Obj(c.hand)->GetComponent<engine::SpriteRenderer>()->flipX, c.catMovesBy < 0);
    // At 0.18 s the cat is still out to the side; a later sample would catch it on its way back to
    // rest.
    h->Advance(0.18f);
    EXPECT_NEAR(Obj("Cat")->transform()->localPosition().x - rest.x, c.catMovesBy, 0.02f);
    EXPECT_GT(std::abs(Pos(c.hand).x - handRest.x), 1.0f) << "that side's hand struck";
    Settle();
    EXPECT_EQ(level->dodges, 1);
    // Exact equality, so repeated dodges cannot add up to a drift.
    EXPECT_EQ(Obj("Cat")->transform()->localPosition(), rest);
    EXPECT_EQ(level->catRenderer->sprite.get(), level->straightSprite.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, CatDodgeSides,
                         ::testing::Values(SideCase{"LeftHalf", -1, 0.12f, "LeftHand"},
                                           SideCase{"RightHalf", 1, -0.12f, "RightHand"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatDodgeTest, TheExactMiddleCountsAsTheLeftHalf) {
    // Half the width goes in directly, as a tap aimed at the cat need not land on the exact
    // middle. A move to positive x is the left-half answer, as in the LeftHalf case.
    level->DodgeByScreenX(0.5f * static_cast<float>(engine::Screen::width()));
    h->Advance(0.18f);
    EXPECT_GT(Obj("Cat")->transform()->localPosition().x, rest.x);
}

TEST_F(CatDodgeTest, TapsDuringADodgeAreDroppedNotQueued) {
    ASSERT_TRUE(h->tap(Half(-1)));
    h->Step(3);
    ASSERT_TRUE(h->tap(Half(1)));
    ASSERT_TRUE(h->tap(Half(1)));
    Settle();
    // A queued tap would start its dodge only after the first one settles, so this extra second
    // gives it time to show up in both counts.
    h->Advance(1.0f);
    EXPECT_EQ(level->dodges, 1);
    EXPECT_EQ(h->soundsPlayed("catDodge"), 1);
}

TEST_F(CatDodgeTest, ANudgeOfZeroMovesTheCatByTheDodgeOffset) {
    level->catNudgeOffset = 0.0f;
    ASSERT_TRUE(h->tap(Half(-1)));
    h->Advance(0.18f);
    // With the nudge at 0 the shift is about 0.6 instead of the usual 0.12.
    EXPECT_NEAR(Obj("Cat")->transform()->localPosition().x - rest.x, 0.6f, 0.05f);
}

TEST_F(CatDodgeTest, TheSixthDodgeCompletesOnceTheCatSettles) {
    for (int i = 0; i < 6; ++i) {
        // Checked before each tap, so the last pass proves that five dodges are not enough.
        EXPECT_FALSE(level->isComplete) << "after " << i << " dodges";
        ASSERT_TRUE(h->tap(Half(i % 2 ? 1 : -1)));
        Settle();
    }
    const float settled = Now();
    EXPECT_TRUE(level->isComplete);
    EXPECT_EQ(Obj("Cat")->transform()->localPosition(), rest);
    ASSERT_TRUE(h->AdvanceUntil([this] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - settled, 1.0f, 0.05f);
    ASSERT_TRUE(h->tap(Half(-1)));
    Settle();
    EXPECT_EQ(level->dodges, 6) << "a tap after the end counts nothing";
}

TEST_F(CatDodgeTest, TheGatesHoldTheTaps) {
    // Each flag is cleared at the end of its pass, so the second gate is tested alone.
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        ASSERT_TRUE(h->tap(Half(-1)));
        h->Advance(0.6f);
        EXPECT_EQ(level->dodges, 0);
        *gate = false;
    }
}

TEST_F(CatDodgeTest, TheRightHandMirrorsTheLeftWhereUnset) {
    // Rest and attack differ only in x: the strike runs 3 units inwards, from 5.2 to 2.2.
    EXPECT_EQ(level->rightArmRestPos, engine::Vector3(5.2f, -1.4f, 0.0f));
    EXPECT_EQ(level->rightArmAttackPos, engine::Vector3(2.2f, -1.4f, 0.0f));
}

TEST_F(CatDodgeTest, WithoutItsCatTheLevelSaysSoOnceAndStillCounts) {
    engine::GameObject* root = h->LoadJson(R"({
      "name": "NoCat",
      "components": [{"type": "Velmora.Trickset.CatDodge.CatDodgeLevelController", "dodgesToWin": 2}]
    })");
    ASSERT_NE(root, nullptr);
    h->Step();
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(h->errors().size(), 1u);
    EXPECT_NE(h->errors()[0].find("NoCat: CatDodgeLevelController.catRoot"), std::string::npos) << h->errors()[0];
    auto* noCat = root->GetComponent<CatDodgeLevelController>();
    // Both calls count without a frame between them: with no cat to move, the first leaves nothing
    // that blocks the second.
    noCat->DodgeByScreenX(0.0f);
    noCat->DodgeByScreenX(0.0f);
    EXPECT_EQ(noCat->dodges, 2);
    EXPECT_TRUE(noCat->isComplete);
}

TEST_F(CatDodgeTest, TheSolutionDodgesSixTimes) {
    ASSERT_TRUE(Solve("CatDodge"));
    EXPECT_EQ(completions, 1);
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

}  // namespace
