// The flea-hunt level: fleas keep still until the glass is held, the lens catches only then; the
// counter reads by its format, filled by hand; a catch blocks input until the next flea, and the
// block also ends when no flea is left to spawn; the last catch completes the level.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RotateTowards.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/fx/TextMesh.h"
#include "framework/events/GameBase.h"
#include "levels/drag/FleaHide/HeadInfo.h"
#include "levels/drag/FleaHide/HideAndSeekHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::FleaHide::HeadInfo;
using Velmora::Trickset::FleaHide::HideAndSeekHandler;

class FleaHideTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("FleaHide");
        handler = h->levelObject()->GetComponent<HideAndSeekHandler>();
        ASSERT_NE(handler, nullptr);
    }
    std::string Counter() const { return Obj("Counter")->GetComponent<engine::TextMesh>()->text; }
    engine::Vector3 Grip() const { return engine::Vector3(handler->dragFingerOffset, 0.0f); }
    /// Takes up the glass (finger 0 down on it).
    void TakeGlass() {
        ASSERT_TRUE(h->touchDown(0, "Glass"));
        h->Step();
        finger = Pos("Glass") - Grip();
    }
    /// Chases the flea with the lens, the glass held, until a flea is caught: this one, or another
    /// the lens runs into on the way. The flea caught, or none after 3 s.
    HeadInfo* ChaseAndCatch(HeadInfo* flea) {
        std::vector<HeadInfo*> out;
        for (const auto& head : handler->activeHeads) out.push_back(head.get());
        const int before = handler->capturedHeadCount;
        for (int f = 0; f < 180 && handler->capturedHeadCount == before; ++f) {
            const engine::Vector3 reach = Pos("Glass/Lens") - (Pos("Glass") - Grip());
            finger = flea->transform()->position() - reach;
            finger.z = 0.0f;
            if (!h->touchMove(0, finger)) return nullptr;
            h->Step();
        }
        for (HeadInfo* head : out)
            if (head->isEscaping) return head;
        return nullptr;
    }
    /// Catches one flea that is out, then lifts the finger.
    void CatchOne() {
        ASSERT_FALSE(handler->activeHeads.empty());
        HeadInfo* flea = handler->activeHeads.front().get();
        TakeGlass();
        ASSERT_TRUE(ChaseAndCatch(flea));
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }
    HideAndSeekHandler* handler = nullptr;
    engine::Vector3 finger{0.0f};
};

// Six fleas, two out; the board reads 0/6. Without the glass held nobody moves or is caught, not
// even with the lens put on a flea; with it held, even still, the fleas run.
TEST_F(FleaHideTest, FleasRunOnlyWhileTheGlassIsHeld) {
    EXPECT_EQ(handler->totalHeadCount, 6);
    ASSERT_EQ(handler->activeHeads.size(), 2u);
    EXPECT_EQ(Counter(), "0/6");
    HeadInfo* flea = handler->activeHeads.front().get();
    const engine::Vector3 spawn = flea->transform()->position();
    h->Advance(3.0f);
    EXPECT_EQ(flea->transform()->position(), spawn);
    // The glass laid on the flea by hand: no catch while it is not held.
    Obj("Glass")->transform()->SetPosition(spawn + (Pos("Glass") - Pos("Glass/Lens")));
    h->Step(3);
    EXPECT_FALSE(flea->isEscaping);
    Obj("Glass")->transform()->SetPosition(engine::Vector3(0.0f, -6.3f, 0.0f));
    h->Step();
    TakeGlass();
    h->Advance(3.5f);  // the first leg stands at the spawn; the others go on
    EXPECT_GT(glm::distance(flea->transform()->position(), spawn), 0.01f);
    EXPECT_TRUE(handler->isDragging);
    EXPECT_NEAR(engine::math::AngleBetween(Obj("Glass")->transform()->rotation(),
                                           engine::math::AngleZ(25.0f)), 0.0f, 0.1f)
        << "the held glass is tilted";
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_NEAR(Obj("Glass")->transform()->eulerAngles().z, 0.0f, 0.01f) << "and straight again when let go";
}

// A catch: the glass drops, the counter goes up, input and fleas hold until the next flea shows
// up 1.32 s later; the caught flea leaves the screen and never comes back.
TEST_F(FleaHideTest, ACatchBlocksUntilTheNextFlea) {
    TakeGlass();
    HeadInfo* flea = ChaseAndCatch(handler->activeHeads.front().get());
    ASSERT_NE(flea, nullptr);
    const float caught = Now();
    EXPECT_FALSE(handler->isDragging) << "the glass is dropped";
    EXPECT_TRUE(handler->isInputBlockedForCaughtSequence);
    EXPECT_EQ(Counter(), "1/6");
    EXPECT_EQ(h->soundsPlayed("foundFlea"), 1);
    EXPECT_EQ(h->haptics().size(), 1u);
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return !handler->isInputBlockedForCaughtSequence; }, 3.0f));
    EXPECT_NEAR(Now() - caught, 1.32f, 0.05f);
    EXPECT_EQ(handler->activeHeads.size(), 2u);
    EXPECT_FALSE(flea->gameObject()->activeSelf()) << "gone";
    EXPECT_EQ(std::ranges::count(handler->pool, engine::Ref<HeadInfo>(flea)), 0);
}

// A flea the lens came onto while the hunt was held (a catch's block) is caught as soon as the
// hunt goes on, without the lens leaving it first.
TEST_F(FleaHideTest, AFleaAlreadyUnderTheLensIsCaughtWhenTheHuntGoesOn) {
    HeadInfo* flea = handler->activeHeads.front().get();
    // The other flea out may have spawned within the lens's reach and be caught first.
    for (const auto& other : handler->activeHeads)
        if (other.get() != flea) other->gameObject()->SetActive(false);
    TakeGlass();
    handler->isInputBlockedForCaughtSequence = true;
    const engine::Vector3 reach = Pos("Glass/Lens") - (Pos("Glass") - Grip());
    finger = flea->transform()->position() - reach;
    finger.z = 0.0f;
    ASSERT_TRUE(h->touchMove(0, finger));
    Obj("Glass")->transform()->SetPosition(finger + Grip());
    h->Step(3);
    EXPECT_FALSE(flea->isEscaping) << "no catch while blocked";
    handler->isInputBlockedForCaughtSequence = false;
    h->Step(2);
    EXPECT_TRUE(flea->isEscaping);
    EXPECT_EQ(Counter(), "1/6");
}

// The counter's format is authored text: the tokens and the numbered holes are filled by hand,
// a malformed format falls back to the plain count, and printf specifiers stay text.
TEST_F(FleaHideTest, TheCounterFollowsItsFormat) {
    struct Case { const char* format; const char* text; };
    const Case cases[] = {{"{0}/{1}", "0/8"},         {"", "0/8"},
                          {"{captured} of {total}", "0 of 8"}, {"{1} left, {0} caught", "8 left, 0 caught"},
                          {"{0}/{1", "0/8"},          {"{0}/{2}", "0/8"},
                          {"%s/%d", "%s/%d"},         {"{0:D2}/{1}", "0/8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        handler->counterFormat = c.format;
        EXPECT_EQ(handler->CounterText(0, 8), c.text);
    }
}

// With the pool empty and a flea still out, the block after a catch ends when the spawn comes
// due (it would soft-lock the level otherwise), and the last flea can be caught; its catch
// completes the level once, 1.224 s and 0.25 s later.
TEST_F(FleaHideTest, TheBlockEndsWithAnEmptyPoolAndTheLastCatchCompletes) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        CatchOne();
        ASSERT_TRUE(h->AdvanceUntil([&] { return !handler->isInputBlockedForCaughtSequence; }, 3.0f));
    }
    EXPECT_TRUE(handler->pool.empty());
    ASSERT_EQ(handler->activeHeads.size(), 1u);
    EXPECT_EQ(Counter(), "5/6");
    HeadInfo* last = handler->activeHeads.front().get();
    TakeGlass();
    ASSERT_TRUE(ChaseAndCatch(last));
    const float caught = Now();
    ASSERT_TRUE(h->touchUp(0));
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - caught, 1.224f + 0.25f, 0.05f);
    EXPECT_EQ(Counter(), "6/6");
    h->Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

// A spawn that comes due under the hint picture's gate is not lost, and the gate does not end
// anything: once it is clear the hunt goes on.
TEST_F(FleaHideTest, ASpawnDueUnderTheGateIsNotLost) {
    CatchOne();
    GameBase::isInputDisabled = true;
    h->Advance(2.0f);
    EXPECT_EQ(handler->activeHeads.size(), 2u);
    EXPECT_FALSE(handler->isCompleting);
    GameBase::isInputDisabled = false;
    h->Step();
    EXPECT_FALSE(handler->isInputBlockedForCaughtSequence);
    CatchOne();
    EXPECT_EQ(Counter(), "2/6");
}

// A flea spawns clear of the glass when one of its spots is free: every spawn box misses the
// glass's collider.
TEST_F(FleaHideTest, FleasSpawnClearOfTheGlass) {
    for (int n = 0; n < 3; ++n) {
        CatchOne();
        ASSERT_TRUE(h->AdvanceUntil([&] { return !handler->isInputBlockedForCaughtSequence; }, 3.0f));
        const HeadInfo* fresh = handler->lastSpawned.get();
        ASSERT_NE(fresh, nullptr);
        const engine::Vector2 half = fresh->GetCachedHalfExtents();
        const engine::Vector3 p = fresh->transform()->position();
        const engine::Bounds glass = Obj("Glass")->GetComponent<engine::Collider2D>()->bounds();
        const bool overlaps = std::abs(p.x - glass.center.x) < half.x + glass.extents.x &&
                              std::abs(p.y - glass.center.y) < half.y + glass.extents.y;
        EXPECT_FALSE(overlaps) << "spawn " << n;
    }
}

}  // namespace
