// The mirror level, as the window level but for its own flag and its end: the mirror's
// onComplete (sparkles) and a twinkle once the sponge has left, then the completion.
#include <gtest/gtest.h>

#include "framework/events/ScratchGates.h"
#include "levels/rub/MirrorClean/WindowCleanHandler.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace G = Velmora::Trickset::ScratchGates;
using Velmora::Trickset::MirrorClean::WindowCleanHandler;

class MirrorCleanTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("MirrorClean");
        handler = h->levelObject()->GetComponent<WindowCleanHandler>();
        ASSERT_NE(handler, nullptr);
    }
    WindowCleanHandler* handler = nullptr;
};

TEST_F(MirrorCleanTest, ItsOwnFlagIsUpAndTheWindowsStaysDown) {
    EXPECT_TRUE(G::MirrorClean_WindowCleanHandler_IsCleanable);
    EXPECT_FALSE(G::WindowClean_WindowCleanHandler_IsCleanable);
    handler->SetEnabled(false);
    EXPECT_FALSE(G::MirrorClean_WindowCleanHandler_IsCleanable);
}

TEST_F(MirrorCleanTest, TheSparklesAndTheTwinkleComeAfterTheSpongeLeavesThenTheCompletion) {
    Down(Obj("Sponge")->transform()->position());
    MoveTo({0.0f, 1.0f, 0.0f});
    handler->scratchCardManager[0]->FillScratchCard();  // the steam all wiped
    MoveTo({0.2f, 1.0f, 0.0f});
    ASSERT_TRUE(handler->isReadyToComplete);
    Up();
    h->Advance(0.4f);
    EXPECT_FALSE(Obj("Mirror/Sparkles")->activeSelf()) << "not before the fade ends";
    EXPECT_EQ(h->soundsPlayed("Twinkle"), 0);
    h->Advance(0.2f);
    EXPECT_TRUE(Obj("Mirror/Sparkles")->activeSelf());
    EXPECT_EQ(h->soundsPlayed("Twinkle"), 1);
    EXPECT_EQ(completions, 0);
    h->Advance(1.1f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
