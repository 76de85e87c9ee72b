// JengaGame: the rod drawn on top whose picture is opaque under the finger is grabbed (layer, then
// order, then sibling; a full tie keeps the earlier rod); only the grabbing finger moves or drops
// it; a rod let go short stays and the next grab continues from there; input waits out the
// 0.15 s glide; the drag loop runs from the grab until 0.08 s after the glide; the completion
// comes 0.35 s after the last glide, once; leaving mid-glide finishes nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/drag/JengaGame/JengaGameHandler.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/HeldGesture.h"

namespace {

using namespace Velmora::Trickset::JengaGame;
using Velmora::Core::AudioSources;

// Plays the real level for each test and keeps its handler, whose public list and flags the tests
// read directly. A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use the
// handler without a null check.
class JengaGameTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("JengaGame");
        handler = h->levelObject()->GetComponent<JengaGameHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    // Gives a reference into the handler's own vector, so it holds only while the list does not
    // grow. The index is not checked: it must lie between 0 and the rod count less one.
    ToothItem& Rod(int i) { return handler->jengaRods[static_cast<size_t>(i)]; }
    // The position is read at the moment of the call and returned by value; a test that needs the
    // place before a move must store it first.
    engine::Vector3 At(int i) { return Rod(i).movableTransform->position(); }
    /// Finger 0 down on rod i's middle, then moved `dx` world units along x and left down.
    bool Hold(int i, float dx, int steps = 8) {
        // The path starts where the rod is now, so dx counts from there and not from the rod's
        // place at the start of the level. The finger stays down, and the caller must lift finger
        // 0 itself.
        return drag_test::HoldMove(*h, At(i), At(i) + engine::Vector3(dx, 0, 0), steps);
    }
    // Asks whether the loop's audio source is playing at this moment; soundsPlayed, used beside
    // it, counts starts, so the two together tell a loop that goes on from one that was started
    // again.
    bool Loop() const {
        return Velmora::Core::ServiceManager::instance()->soundManager->isAudioPlaying(AudioSources::gameplaySounds);
    }
    JengaGameHandler* handler = nullptr;
};

TEST_F(JengaGameTest, APressOnARodsClearCornerGrabsNothing) {
    // The rod's picture has rounded corners: its bounds' very corner is clear.
    const engine::Bounds b = Rod(0).spriteRenderer->bounds();
    // The point lies 0.03 inside both edges, so a test of the bounds alone would grab the rod. The
    // later press on the middle shows that the rod can be grabbed, which leaves the clear corner
    // as the reason for the -1.
    ASSERT_TRUE(h->touchDown(0, engine::Vector3(b.max().x - 0.03f, b.max().y - 0.03f, 0)));
    h->Step();
    EXPECT_EQ(handler->activeTooth, -1);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    ASSERT_TRUE(h->touchDown(0, At(0)));
    h->Step();
    EXPECT_EQ(handler->activeTooth, 0);
}

TEST_F(JengaGameTest, OnlyTheGrabbingFingerMovesOrDropsTheRod) {
    const float startX = At(0).x;
    // The goal may lie on either side of the rod. With a start at 1 and a goal at -2 the sign is
    // -1, and the half-unit drag ends at 0.5, on the way to the goal.
    const float toward = Rod(0).TargetX() < startX ? -1.0f : 1.0f;
    ASSERT_TRUE(Hold(0, 0.5f * toward));
    // A second finger on another rod grabs nothing and moves nothing.
    const engine::Vector3 other = At(1);
    ASSERT_TRUE(h->touchDown(1, other));
    h->Step();
    ASSERT_TRUE(h->touchMove(1, other + engine::Vector3(0.6f, 0, 0)));
    h->Step();
    EXPECT_EQ(handler->activeTooth, 0);
    EXPECT_NEAR(At(1).x, other.x, 1e-4f);
    // The hold belongs to finger 0: lifting finger 1 must leave rod 0 active, and only lifting
    // finger 0 sets activeTooth back to -1.
    ASSERT_TRUE(h->touchUp(1));
    h->Step();
    EXPECT_EQ(handler->activeTooth, 0);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    EXPECT_EQ(handler->activeTooth, -1);
    EXPECT_NEAR(At(0).x, startX + 0.5f * toward, 0.02f);
}

TEST_F(JengaGameTest, ARodLetGoShortStaysAndTheNextGrabContinuesFromThere) {
    const float startX = At(0).x, targetX = Rod(0).TargetX();
    // The way is signed. From 0 to a goal at 2 it is 2: the first hold ends at 1, the second
    // starts there and ends at 2. Had the rod slipped back to 0 after the release, the second hold
    // would only reach 1 again.
    const float way = targetX - startX;
    ASSERT_TRUE(Hold(0, 0.5f * way));
    ASSERT_TRUE(h->touchUp(0));
    h->Advance(0.5f);
    EXPECT_NEAR(At(0).x, startX + 0.5f * way, 0.02f);
    EXPECT_FALSE(Rod(0).isCompleted);
    ASSERT_TRUE(Hold(0, 0.5f * way));
    h->Step();
    // Either flag will do, since the glide may still be running or have ended by this step.
    EXPECT_TRUE(handler->isCompletingTooth || Rod(0).isCompleted);
}

TEST_F(JengaGameTest, TheGlideTakesAFifteenthOfASecondAndInputWaitsItOut) {
    const float targetX = Rod(0).TargetX();
    ASSERT_TRUE(Hold(0, targetX - At(0).x));
    ASSERT_TRUE(handler->isCompletingTooth);
    // The clock is read after Hold returns, when the glide may already have begun; the two frames
    // of tolerance below allow for that.
    const float glideStart = Now();
    // A press on another rod during the glide is not read.
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    ASSERT_TRUE(h->touchDown(1, At(1)));
    h->Step();
    EXPECT_EQ(handler->activeTooth, -1);
    ASSERT_TRUE(h->touchUp(1));
    // The result is not asserted here: a glide that never ended would use up the full second and
    // fail the 0.15 s check on the next line.
    h->AdvanceUntil([&] { return Rod(0).isCompleted; }, 1.0f);
    EXPECT_NEAR(Now() - glideStart, 0.15f, 2.0f / 60.0f);
    // The rod must end on the goal itself, not merely near it as the drag left it.
    EXPECT_FLOAT_EQ(At(0).x, targetX);
    EXPECT_FALSE(handler->isCompletingTooth);
}

TEST_F(JengaGameTest, TheDragLoopRunsFromTheGrabUntilJustAfterTheLastMovement) {
    EXPECT_FALSE(Loop());
    ASSERT_TRUE(h->touchDown(0, At(0)));
    h->Step();
    EXPECT_TRUE(Loop());
    EXPECT_EQ(h->soundsPlayed("JengaRod"), 1);
    // Held still, it keeps playing: it follows the hold, not the finger's motion.
    h->Advance(0.5f);
    EXPECT_TRUE(Loop());
    EXPECT_EQ(h->soundsPlayed("JengaRod"), 1);
    ASSERT_TRUE(h->touchUp(0));
    h->Step();
    // No glide follows this release, so the 0.08 s count from the drop. One frame and 0.05 s make
    // about 0.067 s, when the loop still plays; a further 0.05 s makes about 0.117 s, when it has
    // stopped.
    h->Advance(0.05f);
    EXPECT_TRUE(Loop());
    h->Advance(0.05f);
    EXPECT_FALSE(Loop());
}

TEST_F(JengaGameTest, TheLastRodCompletesOnceAThirdOfASecondAfterItsGlide) {
    const int rods = static_cast<int>(handler->jengaRods.size());
    for (int i = 0; i < rods; ++i) {
        ASSERT_TRUE(Hold(i, Rod(i).TargetX() - At(i).x));
        ASSERT_TRUE(h->touchUp(0));
        ASSERT_TRUE(h->AdvanceUntil([&] { return Rod(i).isCompleted; }, 1.0f));
        // Checked after every rod, so an early event fails at the rod that raised it. With three
        // rods the expected counts are 0, 0 and 1.
        EXPECT_EQ(h->raisedBy(handler, "onAllTeethPlaced"), i == rods - 1 ? 1 : 0);
    }
    const float lastGlideEnd = Now();
    EXPECT_TRUE(h->Find("Done")->activeSelf());
    // A full second is well past the 0.35 s, so a second completion would have time to show in the
    // count.
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - lastGlideEnd, 0.35f, 2.0f / 60.0f);
    EXPECT_GE(uiHiddenAt, 0.0f);
    EXPECT_LE(uiHiddenAt, completedAt);
    EXPECT_EQ(h->errors().size(), 0u);
}

TEST_F(JengaGameTest, LeavingMidGlideFinishesNothing) {
    ASSERT_TRUE(Hold(0, Rod(0).TargetX() - At(0).x));
    ASSERT_TRUE(handler->isCompletingTooth);
    h->levelObject()->SetActive(false);
    // Half a second is over three times the glide's length: a glide that outlived the level's
    // switching off would have finished the rod by now. The handler's gliding flag must be cleared
    // as well.
    h->Advance(0.5f);
    EXPECT_FALSE(Rod(0).isCompleted);
    EXPECT_FALSE(handler->isCompletingTooth);
    EXPECT_EQ(h->raisedBy(handler), 0);
}

TEST_F(JengaGameTest, ARodListThatCannotCompleteIsOneErrorAtLoadNamingTheField) {
    struct Case {
        const char* rods;
        const char* error;
    };
    // The second list has one whole entry before the broken one, so its message must name index 1;
    // the third is broken at index 0. The refs point to the two children in the prefab below.
    const Case cases[] = {
        {"[]", "Broken: JengaGameHandler.jengaRods is empty; the level cannot complete"},
        {R"([{"movableTransform": {"ref": "Rod"}, "targetPoint": {"ref": "Goal"}}, {"movableTransform": {"ref": "Rod"}}])",
         "Broken: JengaGameHandler.jengaRods[1] has no targetPoint; it is never picked and the level cannot complete"},
        {R"([{"targetPoint": {"ref": "Goal"}}])",
         "Broken: JengaGameHandler.jengaRods[0] has no movableTransform; it is never picked and the level cannot complete"},
    };
    for (const Case& c : cases) {
        // The error list grows over the cases, so each case compares with the count before its own
        // load.
        const size_t before = h->errors().size();
        const std::string prefab = std::string(R"({"name": "Broken", "components": [{"type": "Velmora.Trickset.JengaGame.JengaGameHandler", "jengaRods": )") +
                                   c.rods + R"(}], "children": [{"name": "Rod"}, {"name": "Goal"}]})";
        engine::GameObject* broken = h->LoadJson(prefab);
        ASSERT_NE(broken, nullptr);
        const auto errors = h->errors();
        ASSERT_EQ(errors.size(), before + 1) << c.rods;
        EXPECT_NE(errors.back().find(c.error), std::string::npos) << errors.back();
        broken->SetActive(false);
    }
}

/// The pick on rods made here: two overlapping rods under one point, ranked by their renderers.
class JengaGamePickTest : public JengaGameTest {
protected:
    /// A handler on an inactive object of its own: it never starts, so its list is the test's.
    static JengaGameHandler* Detached() {
        engine::GameObject* go = engine::GameObject::Create("Picker");
        // Switched off before the handler is added, so the handler is at no time on an active
        // object.
        go->SetActive(false);
        return go->AddComponent<JengaGameHandler>();
    }
    // Builds a pile of two rods at one place and returns the index picked: 0 for the first rod, 1
    // for the second. The list order stays the same whatever the sibling order, so the two can be
    // told apart.
    int Pick(const char* firstLayer, int firstOrder, const char* secondLayer, int secondOrder, bool secondIsLater) {
        engine::GameObject* parent = engine::GameObject::Create("Pile");
        engine::GameObject* target = engine::GameObject::Create("Goal");
        engine::GameObject* a = engine::GameObject::Create("A", parent->transform());
        engine::GameObject* b = engine::GameObject::Create("B", parent->transform());
        // B is created last and so is the later sibling; moving it to the front makes A the later
        // one.
        if (!secondIsLater) b->transform()->SetAsFirstSibling();
        const auto rod = engine::Sprite::Load("shape:rect;size=200x100;fill=#c98a45");
        for (auto [go, layer, order] : {std::tuple{a, firstLayer, firstOrder}, std::tuple{b, secondLayer, secondOrder}}) {
            auto* r = go->AddComponent<engine::SpriteRenderer>();
            r->sprite = rod;
            r->sortingLayerName = layer;
            r->sortingOrder = order;
        }
        JengaGameHandler* pile = Detached();
        for (engine::GameObject* go : {a, b}) {
            ToothItem item;
            item.movableTransform = go->transform();
            item.targetPoint = target->transform();
            // Cache comes after the transforms are set and the renderers have been added and
            // filled in.
            item.Cache();
            pile->jengaRods.push_back(std::move(item));
        }
        return pile->FindTopMostRod(engine::Vector3(0.2f, 0.1f, 0.0f));
    }
};

TEST_F(JengaGamePickTest, TheRodDrawnOnTopIsPickedLayerThenOrderThenSiblingThenListOrder) {
    struct Case {
        const char* what;
        const char* layerA;
        int orderA;
        const char* layerB;
        int orderB;
        bool bIsLaterSibling;
        int picked;
    };
    // Each case sets a stronger rule against a weaker one: in the second, B wins by order although
    // A is the later sibling. The last two differ only in the sibling order, and the pick changes
    // from 1 to 0 with it.
    const Case cases[] = {
        {"higher layer wins over a higher order", "TopSharpen", 0, "Default", 9, true, 0},
        {"same layer: higher order", "Default", 1, "Default", 2, false, 1},
        {"same order: the later sibling", "Default", 2, "Default", 2, true, 1},
        {"same order: the later sibling, wherever it is listed", "Default", 2, "Default", 2, false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Pick(c.layerA, c.orderA, c.layerB, c.orderB, c.bIsLaterSibling), c.picked) << c.what;
}

TEST_F(JengaGamePickTest, AFullTieKeepsTheRodEarlierInTheList) {
    // Two rods on one object share layer, order and sibling index.
    engine::GameObject* shared = engine::GameObject::Create("Shared");
    engine::GameObject* target = engine::GameObject::Create("Goal");
    auto* r = shared->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Load("shape:rect;size=200x100;fill=#c98a45");
    JengaGameHandler* pile = Detached();
    for (int i = 0; i < 2; ++i) {
        ToothItem item;
        item.movableTransform = shared->transform();
        item.targetPoint = target->transform();
        item.Cache();
        pile->jengaRods.push_back(std::move(item));
    }
    // Nothing ranks one above the other, so the first found must stand; a comparison that let an
    // equal rod replace it would give 1.
    EXPECT_EQ(pile->FindTopMostRod(engine::Vector3(0.0f)), 0);
    pile->jengaRods[0].isCompleted = true;
    EXPECT_EQ(pile->FindTopMostRod(engine::Vector3(0.0f)), 1) << "a finished rod is never picked";
}

}  // namespace
