// The shrimp batches: a head piece takes two presses (the first nudges it 0.2 against its right),
// the others one; a piece already flying off takes no more presses, so a shrimp counts once; a
// shrimp still sliding in can be peeled; a batch ends when its last flight lands, the next comes
// 1 s later, and after the second the dish comes and the level completes on its timings, once.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ModalDialog.h"
#include "framework/events/GameBase.h"
#include "levels/tap/ShrimpCleaning/Shell.h"
#include "levels/tap/ShrimpCleaning/Shrimp.h"
#include "levels/tap/ShrimpCleaning/ShrimpCleaningManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::ShrimpCleaning;

// Each test starts with the first batch at rest. `level` and the pointers from `S` and `Piece` are
// borrowed from the running level, so they must not be used once it is destroyed.
class ShrimpCleaningTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("ShrimpCleaning");
        level = h->levelObject()->GetComponent<ShrimpCleaningManager>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        // An ASSERT inside a helper such as this one leaves only the helper, so the test body runs
        // on after a failed wait.
        WaitBatch(0);
    }
    /// Steps until batch `n` (from 0) stands at its places.
    void WaitBatch(int n) {
        // The cycle count goes up when a batch ends, while the list stays empty until the next one
        // spawns, so the size check covers that gap and also guards the indexing below. Positions
        // are compared exactly: a shrimp even slightly short of its place keeps the wait going.
        ASSERT_TRUE(h->AdvanceUntil([this, n] {
            if (level->_numberOfCycles != n || level->_spawnedShrimps.size() != 2) return false;
            for (size_t i = 0; i < 2; ++i)
                if (level->_spawnedShrimps[i]->transform()->position() != level->finalMovePoints[i]->position())
                    return false;
            return true;
        }, 3.0f));
    }
    // Needs a spawned batch: between batches the list is empty and no index is valid.
    Shrimp* S(int i) { return level->_spawnedShrimps[static_cast<size_t>(i)].get(); }
    // Gives the first shell of that type, or null when the shrimp has none.
    Shell* Piece(Shrimp* s, ShellType type) {
        for (const auto& shell : s->_shells)
            if (shell->shellType == type) return shell.get();
        return nullptr;
    }
    bool AnyPieceInFlight() const {
        return std::ranges::any_of(level->_spawnedShrimps, [](const auto& s) { return s->AnyShellInFlight(); });
    }
    /// Presses a piece at rest once no piece flies: one in flight keeps its collider and can take
    /// the press.
    void Press(Shell* shell) {
        Shrimp* s = shell->_parentShrimp.get();
        // The shrimp's own tween counts too, since its slide or shake carries the piece along.
        // Flights are checked on both shrimps, not just this one.
        ASSERT_TRUE(h->AdvanceUntil([&] {
            return !engine::tweens::IsTweening(s->transform()) && !engine::tweens::IsTweening(shell->transform()) &&
                   !AnyPieceInFlight();
        }, 2.0f));
        ASSERT_TRUE(h->tap(shell->gameObject()));
    }
    // Returns right after the tail's press, with the tail still in flight, so a caller can time
    // the landing or act before it.
    void Peel(Shrimp* s) {
        Press(Piece(s, ShellType::Head));
        Press(Piece(s, ShellType::Head));
        Press(Piece(s, ShellType::Body));
        Press(Piece(s, ShellType::Tail));
    }
    int Clips() const { return h->soundsPlayed("Head") + h->soundsPlayed("Body") + h->soundsPlayed("Tail"); }
    ShrimpCleaningManager* level = nullptr;
};

TEST_F(ShrimpCleaningTest, AHeadNeedsTwoPressesTheOtherPiecesOne) {
    struct Case {
        ShellType type;
        int pressesToLeave;
    } cases[] = {{ShellType::Head, 2}, {ShellType::Body, 1}, {ShellType::Tail, 1}};
    // All three cases use the same shrimp; the untouched second one keeps the batch from ending,
    // so S(0) stays valid throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Shell* shell = Piece(S(0), c.type);
        for (int p = 1; p <= c.pressesToLeave; ++p) {
            Press(shell);
            // For the head, press 1 expects false and press 2 true; a body or tail expects true at
            // press 1.
            EXPECT_EQ(shell->IsLeaving(), p == c.pressesToLeave) << "press " << p;
        }
        if (c.type == ShellType::Head) {
            EXPECT_EQ(h->soundsPlayed("Head"), 2);
        }
        // Slightly longer than the 0.5 s flight.
        h->Advance(0.6f);
        EXPECT_FALSE(shell->gameObject()->activeSelf()) << "flown off and hidden";
    }
}

TEST_F(ShrimpCleaningTest, TheFirstHeadPressNudgesItAgainstItsRight) {
    Shell* head = Piece(S(1), ShellType::Head);
    const engine::Vector3 at = head->transform()->position();
    const engine::Vector3 right = head->transform()->right();
    Press(head);
    h->Advance(0.3f);  // the nudge and the shrimp's shake are over
    const engine::Vector3 moved = head->transform()->position() - at;
    EXPECT_NEAR(moved.x, -0.2f * right.x, 1e-3f);
    EXPECT_NEAR(moved.y, -0.2f * right.y, 1e-3f);
    EXPECT_TRUE(head->gameObject()->activeSelf());
    EXPECT_FALSE(head->IsLeaving());
}

TEST_F(ShrimpCleaningTest, APieceInFlightTakesNoMorePressesSoTheShrimpCountsOnce) {
    Shrimp* s = S(0);
    Press(Piece(s, ShellType::Head));
    Press(Piece(s, ShellType::Head));
    Press(Piece(s, ShellType::Body));
    Shell* tail = Piece(s, ShellType::Tail);
    Press(tail);
    // Counted after the tail's first press, so only the second could change it.
    const int clips = Clips();
    ASSERT_TRUE(tail->IsLeaving());
    // Taps directly, because `Press` would wait until the flight was over.
    ASSERT_TRUE(h->tap(tail->gameObject())) << "pressed again in flight";
    EXPECT_EQ(Clips(), clips) << "no second sound";
    h->Advance(1.0f);
    EXPECT_EQ(level->_cleanedShrimpsCount, 1) << "one shrimp peeled, once";
    EXPECT_EQ(level->_numberOfCycles, 0) << "the batch is not over";
    EXPECT_TRUE(level->_spawnedShrimps[1]->isClickable);
}

TEST_F(ShrimpCleaningTest, ABatchEndsAtItsLastFlightAndTheNextSlidesInPeelable) {
    Peel(S(0));
    Shrimp* last = S(1);
    Press(Piece(last, ShellType::Head));
    Press(Piece(last, ShellType::Head));
    Press(Piece(last, ShellType::Body));
    Press(Piece(last, ShellType::Tail));
    // Read just after the final press, so the difference below is the flight alone.
    const float tapped = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return level->_numberOfCycles == 1; }, 2.0f));
    const float ended = Now();
    EXPECT_NEAR(ended - tapped, 0.5f, 0.04f) << "the last piece's flight";
    EXPECT_TRUE(level->_spawnedShrimps.empty());
    ASSERT_TRUE(h->AdvanceUntil([&] { return !level->_spawnedShrimps.empty(); }, 2.0f));
    EXPECT_NEAR(Now() - ended, 1.0f, 0.04f);
    // Still sliding in: a press already peels.
    h->Step(10);
    // A body leaves on its first press, so a single tap is enough to show the effect.
    Shell* body = Piece(S(0), ShellType::Body);
    // Proves the slide is still under way; without this the tap below could land on a shrimp at
    // rest and show nothing new.
    ASSERT_NE(S(0)->transform()->position(), level->finalMovePoints[0]->position());
    ASSERT_TRUE(h->tap(body->gameObject()));
    EXPECT_TRUE(body->IsLeaving());
}

TEST_F(ShrimpCleaningTest, TheSecondBatchServesTheDishAndCompletesOnce) {
    for (int batch = 0; batch < 2; ++batch) {
        SCOPED_TRACE(batch);
        WaitBatch(batch);
        // A copy, so the loop does not walk the manager's own list while `Peel` steps the game.
        const std::vector<engine::Ref<Shrimp>> shrimps = level->_spawnedShrimps;
        for (const auto& s : shrimps) Peel(s.get());
        EXPECT_EQ(completions, 0);
    }
    ASSERT_TRUE(h->AdvanceUntil([&] { return level->_numberOfCycles == 2; }, 2.0f));
    const float lastFlight = Now();
    ASSERT_TRUE(h->AdvanceUntil([&] { return uiHiddenAt > 0; }, 3.0f));
    // Counted from the last landing, the interface hides at 1.3 s, input goes off 0.5 s later at
    // 1.8 s, and the level completes at 2.3 s.
    EXPECT_NEAR(uiHiddenAt - lastFlight, 1.3f, 0.05f);
    EXPECT_NEAR(level->dish->transform()->localScale().x, 1.0f, 1e-3f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return GameBase::isInputDisabled; }, 1.0f));
    EXPECT_NEAR(Now() - uiHiddenAt, 0.5f, 0.05f);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 2.0f));
    EXPECT_NEAR(completedAt - lastFlight, 2.3f, 0.06f);
    // Leaves time for a second completion to show up.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ShrimpCleaningTest, LeavingMidBatchStopsTheCycle) {
    Peel(S(0));
    Peel(S(1));
    // The last tail is still flying here, so the level goes before its batch has ended. The 4 s
    // that follow outlast the rest of the flight and the 1 s pause after it.
    engine::Destroy(h->levelObject());
    h->Advance(4.0f);
    EXPECT_EQ(completions, 0);
}

// A dialog over the game (an ad's card, whose Close may lie over a shrimp) takes the press.
TEST_F(ShrimpCleaningTest, APressOnADialogOverTheLevelPeelsNothing) {
    Shell* body = Piece(S(1), ShellType::Body);
    engine::GameObject* dialog = engine::GameObject::Create("Dialog");
    dialog->AddComponent<engine::ModalDialog>();
    // `tap` returns true even though the dialog takes the press, so only the piece's state tells
    // whether it was hit.
    ASSERT_TRUE(h->tap(body->gameObject()));
    EXPECT_FALSE(body->IsLeaving());
    EXPECT_EQ(Clips(), 0);
    engine::Destroy(dialog);
    h->Step();
    // The same tap on the same piece now works, which shows that the dialog alone was holding it
    // back.
    ASSERT_TRUE(h->tap(body->gameObject()));
    EXPECT_TRUE(body->IsLeaving());
}

TEST_F(ShrimpCleaningTest, TheSolutionPeelsBothBatches) {
    EXPECT_TRUE(Solve("ShrimpCleaning"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
