// The paper dog: each stage pops in and takes a tap only once it has (1 s after it shows); the
// fourth fold barks over the fold sound on the same channel, grows the heart and completes 1.5 s
// later, once, whatever folds follow; the input gate does not hold the taps, the no-network
// notice does.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/events/GameBase.h"
#include "levels/tap/DogFold/DogFold.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::DogFold;

class DogFoldTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("DogFold");
        manager = h->levelObject()->GetComponent<DogFoldManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    DogPaperClick* Step(int n) const {
        return Obj("Canvas/Paper/Step" + std::to_string(n))->GetComponent<DogPaperClick>();
    }
    /// Waits for the step to be ready and folds it.
    void Fold(int n) {
        DogPaperClick* step = Step(n);
        ASSERT_TRUE(h->AdvanceUntil([&] { return step->isclickable; }, 1.5f));
        ASSERT_TRUE(h->tap(step->gameObject()));
        ASSERT_FALSE(step->gameObject()->activeSelf()) << "step " << n << " did not fold";
    }

    DogFoldManager* manager = nullptr;
};

// A stage that has just appeared grows for 1 s (a 0.5 s wait, a 0.5 s pop) and takes no tap
// until it has grown.
TEST_F(DogFoldTest, AStageTakesNoTapUntilItHasPoppedIn) {
    Fold(1);
    DogPaperClick* second = Step(2);
    ASSERT_TRUE(second->gameObject()->activeSelf());
    const float shown = Now();
    EXPECT_EQ(second->transform()->localScale(), engine::Vector3(0.0f));
    h->Advance(0.7f);  // half grown: drawn, but not ready
    ASSERT_TRUE(h->tap(second->gameObject()));
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(manager->DogCount, 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return second->isclickable; }, 1.0f));
    EXPECT_NEAR(Now() - shown, 1.0f, 0.05f);
    EXPECT_EQ(second->transform()->localScale(), engine::Vector3(1.0f));
}

TEST_F(DogFoldTest, TheFourthFoldBarksOverTheFoldAndCompletesOnce) {
    for (int n = 1; n <= 3; ++n) Fold(n);
    EXPECT_EQ(manager->DogCount, 3);
    EXPECT_EQ(h->soundsPlayed("dogBow"), 0);
    Fold(4);
    const float fourth = Now() - h->config().frameSeconds;
    ASSERT_GE(h->sounds().size(), 2u);
    const auto& last = h->sounds().back();
    const auto& before = h->sounds()[h->sounds().size() - 2];
    EXPECT_EQ(before.clip, "paperFold");
    EXPECT_EQ(last.clip, "dogBow");
    EXPECT_EQ(last.frame, before.frame) << "the bark replaces the fold sound at once";
    EXPECT_EQ(last.source.get(), before.source.get()) << "on the same channel";
    EXPECT_TRUE(Obj("Canvas/Paper/Dog")->activeSelf());
    EXPECT_EQ(manager->stepCanvas->renderMode, engine::RenderMode::WorldSpace);
    // A fifth fold (were the scene to offer one) only sounds and counts.
    manager->LevelComplete();
    EXPECT_EQ(manager->DogCount, 5);
    EXPECT_EQ(h->soundsPlayed("dogBow"), 1);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - fourth, 1.5f, 0.05f);
    EXPECT_NEAR(uiHiddenAt, fourth, 0.05f);
    EXPECT_EQ(manager->dogHeart->transform()->localScale(), engine::Vector3(1.0f));
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h->soundsPlayed("paperFold"), 5);
}

TEST_F(DogFoldTest, TheInputGateDoesNotHoldTheFoldsTheNoNetworkNoticeDoes) {
    GameBase::isInputDisabled = true;
    Fold(1);
    EXPECT_EQ(manager->DogCount, 1);
    GameBase::isInputDisabled = false;
    DogPaperClick* second = Step(2);
    ASSERT_TRUE(h->AdvanceUntil([&] { return second->isclickable; }, 1.5f));
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h->tap(second->gameObject()));
    EXPECT_EQ(manager->DogCount, 1);
    EXPECT_TRUE(second->gameObject()->activeSelf());
}

}  // namespace
