// BrushSort: a brush is placed into the holder it touches itself, also when another holder's exit
// cleared the class-shared latest holder meanwhile; a brush sent home
// gets its start pose back, also from a slot; a wrong holder takes the brush into its own slot and
// counts nothing; an occupied holder takes no other brush and gets its lying brush back after one
// passes through; a brush pressed while it slides is taken from there and counted only where it
// is put next; the win waits 2 s of game time; the authoring operations give the level's data, and
// a slot list too short is one error.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "framework/events/GameBase.h"
#include "levels/drag/BrushSort/BrushSortManager.h"
#include "levels/drag/BrushSort/brushCollision.h"
#include "levels/drag/BrushSort/brushMover.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/drag/templates/LevelDataEdit.h"

namespace {

using namespace Velmora::Trickset::BrushSort;
using Velmora::Trickset::GameBase;

constexpr float kFrame = 1.0f / 60.0f;

class BrushSortTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play("BrushSort");
        manager = h->levelObject()->GetComponent<BrushSortManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    brushMover& Brush(int i) const { return *manager->brushes[static_cast<size_t>(i)]; }
    engine::GameObject* Holder(int i) const { return manager->brushHolder[static_cast<size_t>(i)].get(); }
    brushCollision& HolderOf(int i) const { return *Holder(i)->GetComponent<brushCollision>(); }
    /// A canvas point in world units.
    engine::Vector3 CanvasPoint(float x, float y) const {
        return manager->brushCanvas->transform()->TransformPoint(engine::Vector3(x, y, 0.0f));
    }
    /// Between the jars and the tray, where no holder is touched.
    engine::Vector3 Nowhere() const { return CanvasPoint(0.0f, -100.0f); }
    /// A finger down on brush i, carried in steps to the world point `to` (the grip's offset from
    /// the brush kept), and left down.
    void Carry(int finger, int brush, engine::Vector3 to) {
        engine::GameObject* object = Brush(brush).gameObject();
        const engine::Vector3 from = object->transform()->position();
        ASSERT_TRUE(h->touchDown(finger, object));
        h->Step();
        for (int k = 1; k <= 10; ++k) {
            ASSERT_TRUE(h->touchMove(finger, from + (to - from) * (static_cast<float>(k) / 10.0f)));
            h->Step();
        }
        h->Step(3);
    }
    /// A finger down on brush i, held until it stands upright; the grip (anchored position less
    /// the finger's point, canvas units) is measured by moving the finger onto its anchored point.
    void Press(int finger, int brush) {
        ASSERT_TRUE(h->touchDown(finger, Brush(brush).gameObject()));
        h->Step();
        const engine::Vector2 before = Anchored(brush);
        ASSERT_TRUE(h->touchMove(finger, CanvasPoint(before.x, before.y)));
        h->Step();
        grip_ = Anchored(brush) - before;
        h->Advance(0.3f);
    }
    /// The held brush's anchored position carried in steps to `to` (canvas units).
    void Glide(int finger, int brush, engine::Vector2 to) {
        const engine::Vector2 from = Anchored(brush);
        for (int k = 1; k <= 10; ++k) {
            const engine::Vector2 want = from + (to - from) * (static_cast<float>(k) / 10.0f) - grip_;
            ASSERT_TRUE(h->touchMove(finger, CanvasPoint(want.x, want.y)));
            h->Step();
        }
        h->Step(3);
    }
    void CarryTo(int finger, int brush, int holder) { Carry(finger, brush, Holder(holder)->transform()->position()); }
    void Lift(int finger) {
        ASSERT_TRUE(h->touchUp(finger));
        h->Step();
    }
    /// Carried onto holder `holder`, let go, and the slide waited out.
    void Place(int brush, int holder) {
        CarryTo(0, brush, holder);
        Lift(0);
        h->Advance(0.8f);
    }
    engine::Vector2 Anchored(int i) const { return Brush(i).rectTransform->anchoredPosition(); }
    engine::Vector2 Slot(int brush, int holder) const {
        return {manager->xPositions[static_cast<size_t>(holder)] + Brush(brush).offsetValue, Brush(brush).yPosition};
    }
    void ExpectInSlot(int brush, int holder) const {
        EXPECT_NEAR(glm::distance(Anchored(brush), Slot(brush, holder)), 0.0f, 0.5f)
            << "brush " << brush << " at " << Anchored(brush).x << "," << Anchored(brush).y;
        EXPECT_TRUE(Brush(brush).Placed());
        EXPECT_EQ(Brush(brush).transform()->parent(), manager->placedParent->transform());
    }
    BrushSortManager* manager = nullptr;
    engine::Vector2 grip_{0.0f};
};

TEST_F(BrushSortTest, ABrushGoesIntoTheHolderItTouchesItselfAfterAnothersExitClearedTheLatestHolder) {
    Place(1, 1);
    ASSERT_TRUE(Brush(1).Placed());
    Press(0, 0);
    Glide(0, 0, {-340.0f, 150.0f});
    ASSERT_EQ(BrushSortManager::currentHolder.get(), Holder(0));
    // Reaching over the gap into the edge of holder 1, where brush 1 lies, and back: that holder's
    // exit clears the class-shared latest holder while brush 0 still lies in its own.
    Glide(0, 0, {-170.0f, 150.0f});
    Glide(0, 0, {-340.0f, 150.0f});
    ASSERT_EQ(BrushSortManager::currentHolder.get(), nullptr);
    ASSERT_TRUE(Brush(0).brushCollided);
    Lift(0);
    h->Advance(0.8f);
    ExpectInSlot(0, 0);
    EXPECT_TRUE(Brush(0).isPlacedCorrectly);
    // Holder 1's next stay took its lying brush back.
    EXPECT_EQ(HolderOf(1).BrushMover.get(), &Brush(1));
    EXPECT_EQ(manager->RemainingMoves().size(), 1u);
}

// Where a brush starts before it is dropped where no holder is.
class BrushSortHomeTest : public BrushSortTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BrushSortHomeTest, ABrushDroppedOnNoHolderGetsItsStartPoseBack) {
    const bool fromSlot = GetParam();
    engine::Transform* t = Brush(0).transform();
    const engine::Transform* home = t->parent();
    const engine::Vector3 start = t->position();
    const float tilt = t->eulerAngles().z;
    ASSERT_GT(std::fabs(tilt), 1.0f);
    if (fromSlot) {
        Place(0, 1);
        ASSERT_TRUE(Brush(0).Placed());
    }
    const int slides = h->soundsPlayed("brushSlide");
    Carry(0, 0, Nowhere());
    EXPECT_NEAR(t->eulerAngles().z, 0.0f, 0.5f);  // upright while held
    Lift(0);
    h->Advance(0.25f + 2 * kFrame);
    EXPECT_EQ(h->soundsPlayed("brushSlide"), slides + 1);
    EXPECT_EQ(t->parent(), home);
    EXPECT_NEAR(glm::distance(t->position(), start), 0.0f, 1e-3f);
    EXPECT_NEAR(std::remainder(t->eulerAngles().z - tilt, 360.0f), 0.0f, 0.05f);
    EXPECT_FALSE(Brush(0).Placed());
    EXPECT_EQ(manager->RemainingMoves().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(From, BrushSortHomeTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Slot" : "Home"; });

TEST_F(BrushSortTest, AWrongHolderTakesTheBrushIntoItsSlotAndCountsNothing) {
    CarryTo(0, 0, 1);
    Lift(0);
    const float released = Now();
    EXPECT_TRUE(h->AdvanceUntil([&] { return Brush(0).Placed(); }, 1.0f));
    EXPECT_NEAR(Now() - released, 0.51f, 2 * kFrame);
    ExpectInSlot(0, 1);
    EXPECT_FALSE(Brush(0).isPlacedCorrectly);
    EXPECT_EQ(h->soundsPlayed("brushPlace"), 1);
    EXPECT_EQ(manager->RemainingMoves().size(), 3u);
    h->Advance(3.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(BrushSortTest, AnOccupiedHolderTakesNoOtherBrushAndGetsItsOwnBackAfterOnePassesThrough) {
    Place(1, 0);
    ASSERT_EQ(HolderOf(0).BrushMover.get(), &Brush(1));
    const engine::Vector3 start = Brush(0).transform()->position();
    CarryTo(0, 0, 0);
    EXPECT_EQ(HolderOf(0).BrushMover.get(), &Brush(1));
    Lift(0);
    h->Advance(0.5f);
    EXPECT_NEAR(glm::distance(Brush(0).transform()->position(), start), 0.0f, 1e-3f);
    // The passing brush's exit cleared the holder; the next stay takes its lying brush back.
    EXPECT_EQ(HolderOf(0).BrushMover.get(), &Brush(1));
    EXPECT_EQ(HolderOf(0).colliderState, CollisionState::occupied);
}

TEST_F(BrushSortTest, ABrushPressedWhileItSlidesIsTakenFromThereAndCountedOnlyWhereItIsPutNext) {
    CarryTo(0, 0, 0);
    Lift(0);
    h->Advance(0.2f);
    ASSERT_FALSE(Brush(0).Placed());
    Carry(0, 0, Nowhere());
    h->Advance(0.6f);  // past the end of the dropped slide
    EXPECT_FALSE(Brush(0).Placed());
    EXPECT_EQ(h->soundsPlayed("brushPlace"), 0);
    Lift(0);
    h->Advance(0.5f);
    EXPECT_EQ(manager->RemainingMoves().size(), 3u);
}

TEST_F(BrushSortTest, TheWinWaitsTwoSecondsOfGameTimeThenTheCanvasIsInTheWorld) {
    Place(0, 0);
    Place(1, 1);
    CarryTo(0, 2, 2);
    Lift(0);
    ASSERT_TRUE(h->AdvanceUntil([&] { return manager->LevelWon(); }, 1.0f));
    const float won = Now();
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_TRUE(manager->disableTouch->activeSelf());
    EXPECT_EQ(manager->brushCanvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(Now() - won, BrushSortManager::kWinSeconds, 2 * kFrame);
    EXPECT_NEAR(uiHiddenAt, won, kFrame);
    EXPECT_EQ(manager->brushCanvas->renderMode, engine::RenderMode::WorldSpace);
    h->Advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(BrushSortTest, TheAuthoringOperationsGiveTheLevelsData) {
    const auto xs = manager->xPositions;
    std::vector<float> ys;
    std::vector<std::string> names;
    for (const auto& b : manager->brushes) {
        ys.push_back(b->yPosition);
        names.push_back(b->gameObject()->name);
    }
    const auto brushes = manager->brushes;
    manager->getData();
    manager->getPositions();
    EXPECT_EQ(manager->brushes, brushes);
    EXPECT_EQ(manager->xPositions, xs);
    for (size_t i = 0; i < brushes.size(); ++i) {
        EXPECT_EQ(manager->brushes[i]->BrushID, static_cast<int>(i));
        EXPECT_EQ(manager->brushes[i]->yPosition, ys[i]);
        EXPECT_EQ(manager->brushes[i]->gameObject()->name, names[i]);
        EXPECT_EQ(HolderOf(static_cast<int>(i)).holderID, static_cast<int>(i));
    }
}

TEST(BrushSortData, ASlotListShorterThanTheHoldersIsOneError) {
    engine::RegisterUiTypes();  // the plain harness has no interface
    std::string json = controller_test::LevelJsonOf("BrushSort");
    ASSERT_TRUE(controller_test::Edit(json, "\"xPositions\": [-340, 0, 340]", "\"xPositions\": [-340, 0]"));
    const auto errors = controller_test::ErrorsAtStart(json, "BrushSort with two slots");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("BrushSortManager.xPositions has 2 entries for 3 holders"), std::string::npos) << errors[0];
}

}  // namespace
