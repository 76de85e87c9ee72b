// The window level: one clean pane is enough and the level completes at the release, readiness
// is read in each pane's mode, a jump in progress gives one sound and one pulse, and the
// cleaning flag does not outlive the handler.
#include <string>

#include <gtest/gtest.h>

#include "framework/events/ScratchGates.h"
#include "levels/rub/WindowClean/WindowCleanHandler.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

namespace D = Velmora::Trickset::DiscoveringItem;
using Velmora::Trickset::WindowClean::WindowCleanHandler;

class WindowCleanTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("WindowClean");
        handler = h->levelObject()->GetComponent<WindowCleanHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_EQ(handler->scratchCardManager.size(), 2u);
        left = handler->scratchCardManager[0].get();
        right = handler->scratchCardManager[1].get();
    }
    engine::Vector3 Sponge() const { return Obj("Sponge")->transform()->position(); }
    /// Wipes the left pane (3.4 x 7 units about (-1.85, 1)) in bands, finger held.
    void WipeLeftHeld() {
        for (float y = 4.2f; y >= -2.2f; y -= 0.8f) {
            MoveTo({-3.3f, y, 0.0f}, 2);
            for (int k = 1; k <= 8; ++k) MoveTo({-3.3f + 2.9f * static_cast<float>(k) / 8.0f, y, 0.0f});
        }
    }
    WindowCleanHandler* handler = nullptr;
    D::ScratchCardManager* left = nullptr;
    D::ScratchCardManager* right = nullptr;
};

TEST_F(WindowCleanTest, OneCleanPaneIsEnoughAndTheLevelCompletesAtTheRelease) {
    Down(Sponge());
    WipeLeftHeld();
    EXPECT_GE(left->Progress->GetProgress(), 0.9f);
    EXPECT_LT(right->Progress->GetProgress(), 0.1f);
    EXPECT_TRUE(handler->isReadyToComplete);
    h->Advance(2.0f);
    EXPECT_EQ(completions, 0) << "not while the finger is down";
    Up();
    h->Advance(1.4f);
    EXPECT_EQ(completions, 0) << "the fade and the sponge's exit first";
    h->Advance(0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(WindowCleanHandler::IsCleanable);
}

TEST_F(WindowCleanTest, ARubWithoutTheSpongeWipesNothing) {
    Down({-1.85f, 1.0f, 0.0f});
    WipeLeftHeld();
    Up();
    EXPECT_EQ(left->Progress->GetProgress(), 0.0f);
    EXPECT_FALSE(handler->isReadyToComplete);
}

struct ModeCase {
    const char* name;
    D::ScratchMode mode;
    bool filled;  // the pane's mask full (else empty)
    bool ready;
};

class WindowCleanModes : public WindowCleanTest, public ::testing::WithParamInterface<ModeCase> {};

// Done is read in the pane's mode: an Erase pane when erased, a Restore pane when restored.
TEST_P(WindowCleanModes, APaneIsDoneInItsOwnMode) {
    const ModeCase& c = GetParam();
    left->SetMode(c.mode);
    Down(Sponge());
    if (c.filled) left->FillScratchCard();
    else left->ClearScratchCard();
    h->Step();
    EXPECT_EQ(handler->isReadyToComplete, c.ready);
    Up();
}

INSTANTIATE_TEST_SUITE_P(Table, WindowCleanModes,
                         ::testing::Values(ModeCase{"eraseErased", D::ScratchMode::Erase, true, true},
                                           ModeCase{"eraseDirty", D::ScratchMode::Erase, false, false},
                                           ModeCase{"restoreUnpainted", D::ScratchMode::Restore, true, false},
                                           ModeCase{"restorePainted", D::ScratchMode::Restore, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowCleanTest, AJumpInProgressGivesOneSoundAndOnePulse) {
    Down(Sponge());
    MoveTo(Sponge() + engine::Vector3(0.2f, 0.0f, 0.0f));
    const size_t pulses = h->haptics().size();
    left->FillScratchCard();  // 0 to 1 at once
    MoveTo(Sponge() + engine::Vector3(0.4f, 0.0f, 0.0f), 3);
    EXPECT_EQ(h->soundsPlayed("spongeClean"), 1);
    EXPECT_EQ(h->haptics().size(), pulses + 1);
    Up();
}

TEST_F(WindowCleanTest, TheCleaningFlagGoesWithTheHandler) {
    EXPECT_TRUE(WindowCleanHandler::IsCleanable);
    handler->SetEnabled(false);
    EXPECT_FALSE(Velmora::Trickset::ScratchGates::WindowClean_WindowCleanHandler_IsCleanable);
}

}  // namespace
