// The self-drag kit on a small level of its own: the press goes to the collider nearest the
// camera, only that item follows (at its own depth), the release reaches it wherever the
// pointer is let go, a drop strictly inside the radius snaps and anything else goes home, a
// re-press during the move home takes the item where it is, the no-network notice holds the
// drag; and the walk-in queue's arrivals and departures.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "framework/events/GameBase.h"
#include "levels/LevelTypes.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/WalkInQueue.h"
#include "tools/harness/Harness.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::SelfDragItem;

/// A plain copy: radius 1, 0.3 s snap and return, order 15 while held.
class KitItem : public SelfDragItem {
public:
    KitItem() : SelfDragItem({.radius = 1.0f}) {}
    engine::Ref<engine::Transform> target;
    int snapped = 0, returned = 0;

    static void Describe(engine::Schema<KitItem>& s) {
        Fields<KitItem>().Field("target", &KitItem::target).Declare(s, "target isPlaced _isClickable");
    }

protected:
    bool TargetPosition(engine::Vector3& out) const override {
        if (!target) return false;
        out = target->position();
        return true;
    }
    void Snapped() override { ++snapped; }
    void Returned() override { ++returned; }
};

const char* const kPrefab = R"({
  "name": "Kit",
  "children": [
    {"name": "Far", "transform": {"position": [0, 0, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=150x150;fill=#3070ff", "sortingOrder": 2},
                    {"type": "BoxCollider2D", "size": [1.5, 1.5]},
                    {"type": "Test.SelfDragKitItem", "target": {"ref": "Slot"}}]},
    {"name": "Near", "transform": {"position": [0.4, 0, -1]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:rect;size=150x150;fill=#ff7030", "sortingOrder": 1},
                    {"type": "BoxCollider2D", "size": [1.5, 1.5]},
                    {"type": "Test.SelfDragKitItem", "target": {"ref": "Slot"}}]},
    {"name": "Slot", "transform": {"position": [0, 6, 0]}},
    {"name": "Walker", "active": false, "transform": {"position": [20, 2.5, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=50;fill=#20a060"}]}
  ]
})";

class SelfDragKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        engine::RegisterComponent<KitItem>("Test.SelfDragKitItem");
        GameBase::isInternetPanel = false;
        GameBase::isInputDisabled = false;
        ASSERT_NE(h.LoadJson(kPrefab, "kit.json"), nullptr);
        h.Step();
        far = Item("Far");
        near = Item("Near");
        ASSERT_NE(far, nullptr);
        ASSERT_NE(near, nullptr);
    }
    void TearDown() override { GameBase::isInternetPanel = false; }
    KitItem* Item(const char* name) { return h.Find(name)->GetComponent<KitItem>(); }
    engine::Vector3 Pos(const KitItem* item) const { return item->transform()->position(); }
    /// The world point `distance` below the slot (on the open side).
    engine::Vector3 BelowSlot(float distance) const { return {0.0f, 6.0f - distance, 0.0f}; }

    harness::Harness h;
    KitItem* far = nullptr;
    KitItem* near = nullptr;
};

TEST_F(SelfDragKitTest, ThePressGoesToTheNearestColliderAndOnlyThatItemFollowsAtItsDepth) {
    const engine::Vector3 farStart = Pos(far);
    ASSERT_TRUE(h.press(engine::Vector3(0.2f, 0.0f, 0.0f)));  // over both
    EXPECT_TRUE(near->pressed);
    EXPECT_FALSE(far->pressed);
    EXPECT_EQ(near->renderer->sortingOrder, 15);
    ASSERT_TRUE(h.release());
    h.Advance(0.5f);

    ASSERT_TRUE(h.drag(engine::Vector3(0.2f, 0.0f, 0.0f), engine::Vector3(0.2f, -3.0f, 0.0f), 0.3f));
    // The release left it 3 below where it was pressed, at its own depth; then it goes home.
    EXPECT_EQ(Pos(far), farStart);
    h.Advance(0.5f);
    EXPECT_NEAR(glm::distance(Pos(near), engine::Vector3(0.4f, 0.0f, -1.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(near->returned, 2);
    EXPECT_EQ(near->renderer->sortingOrder, 1);
}

TEST_F(SelfDragKitTest, TheDragKeepsTheItemsDepthAndOffset) {
    ASSERT_TRUE(h.touchDown(0, engine::Vector3(0.6f, 0.3f, 0.0f)));
    h.Step();
    ASSERT_TRUE(h.touchMove(0, engine::Vector3(2.6f, 1.3f, 0.0f)));
    h.Step(2);
    const engine::Vector3 held = Pos(near);
    EXPECT_NEAR(held.x, 2.4f, 1e-3f);  // the press was 0.2 right of its centre
    EXPECT_NEAR(held.y, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(held.z, -1.0f);
    ASSERT_TRUE(h.touchUp(0));
    h.Step();
}

struct DropCase {
    const char* name;
    float distance;  // world units from the slot
    bool snaps;
};

class SelfDragDrop : public SelfDragKitTest, public ::testing::WithParamInterface<DropCase> {};

// Strictly below the radius snaps (and stays: unclickable); at it or beyond goes home.
TEST_P(SelfDragDrop, SnapsStrictlyInsideTheRadius) {
    const DropCase& c = GetParam();
    far->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    far->startPosition = {-3.0f, 0.0f, 0.0f};
    ASSERT_TRUE(h.drag(far->gameObject(), BelowSlot(c.distance), 0.3f));
    h.Advance(0.5f);
    EXPECT_EQ(far->placed, c.snaps);
    EXPECT_EQ(far->snapped, c.snaps ? 1 : 0);
    EXPECT_EQ(far->returned, c.snaps ? 0 : 1);
    EXPECT_NEAR(glm::distance(Pos(far), c.snaps ? engine::Vector3(0, 6, 0) : engine::Vector3(-3, 0, 0)), 0.0f, 1e-4f);
    // A placed item ignores presses.
    if (c.snaps) {
        ASSERT_TRUE(h.drag(engine::Vector3(0.0f, 6.0f, 0.0f), engine::Vector3(0.0f, 3.0f, 0.0f), 0.3f));
        EXPECT_NEAR(glm::distance(Pos(far), engine::Vector3(0, 6, 0)), 0.0f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SelfDragDrop,
                         ::testing::Values(DropCase{"inside", 0.95f, true}, DropCase{"outside", 1.05f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfDragKitTest, AReleaseAtExactlyTheRadiusMisses) {
    far->pressed = true;
    far->transform()->SetPosition(BelowSlot(1.0f));
    far->OnMouseUp();
    h.Advance(0.5f);
    EXPECT_FALSE(far->placed);
    EXPECT_EQ(far->returned, 1);
}

TEST_F(SelfDragKitTest, TheReleaseReachesThePressedItemWhereverThePointerIsLetGo) {
    far->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    far->startPosition = {-3.0f, 0.0f, 0.0f};
    // Let go far off any collider, over empty space: it still hears the release and goes home.
    ASSERT_TRUE(h.drag(far->gameObject(), engine::Vector3(3.5f, -7.0f, 0.0f), 0.3f));
    EXPECT_FALSE(far->pressed);
    h.Advance(0.5f);
    EXPECT_EQ(far->returned, 1);
}

TEST_F(SelfDragKitTest, ARePressDuringTheMoveHomeTakesTheItemWhereItIs) {
    far->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    far->startPosition = {-3.0f, 0.0f, 0.0f};
    ASSERT_TRUE(h.drag(far->gameObject(), engine::Vector3(-3.0f, -6.0f, 0.0f), 0.2f));
    h.Step(3);
    ASSERT_TRUE(far->Returning());
    ASSERT_TRUE(h.touchDown(0, far->gameObject()));
    h.Step();
    ASSERT_TRUE(far->pressed);
    EXPECT_FALSE(far->Returning());
    const engine::Vector3 pressedAt = Pos(far);
    h.Step(10);  // held still: the killed move no longer pulls it
    EXPECT_NEAR(glm::distance(Pos(far), pressedAt), 0.0f, 1e-4f);
    EXPECT_GT(glm::distance(pressedAt, far->startPosition), 0.5f);
    ASSERT_TRUE(h.touchMove(0, BelowSlot(0.5f)));
    h.Step();
    ASSERT_TRUE(h.touchUp(0));
    h.Step();
    h.Advance(0.5f);
    EXPECT_TRUE(far->placed);
    EXPECT_EQ(far->returned, 0);
}

TEST_F(SelfDragKitTest, TheNoNetworkNoticeHoldsPressesAndEndsADragWithoutLanding) {
    far->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    far->startPosition = {-3.0f, 0.0f, 0.0f};
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h.drag(far->gameObject(), BelowSlot(0.2f), 0.3f));
    EXPECT_NEAR(glm::distance(Pos(far), far->startPosition), 0.0f, 1e-4f);
    EXPECT_FALSE(far->placed);

    // Pressed before the notice: the notice freezes it and its release lands nothing.
    GameBase::isInternetPanel = false;
    ASSERT_TRUE(h.touchDown(0, far->gameObject()));
    h.Step();
    GameBase::isInternetPanel = true;
    ASSERT_TRUE(h.touchMove(0, BelowSlot(0.2f)));
    h.Step(2);
    EXPECT_NEAR(glm::distance(Pos(far), far->startPosition), 0.0f, 0.3f);
    ASSERT_TRUE(h.touchUp(0));
    h.Step();
    EXPECT_FALSE(far->pressed);
    h.Advance(0.5f);
    EXPECT_FALSE(far->placed);
    EXPECT_EQ(far->snapped, 0);
}

// ---- the walk-in queue ----

TEST_F(SelfDragKitTest, TheQueueWalksACharacterInAndOutOnceEachWithBobbingRestored) {
    using Velmora::Trickset::WalkInQueue;
    const WalkInQueue queue({.fixedSpawn = true, .spawnAt = {20.0f, 2.5f, 0.0f}, .inX = 2.0f, .inSeconds = 0.8f,
                             .inEase = engine::Ease::Linear, .outX = -10.0f, .outSeconds = 0.8f,
                             .outEase = engine::Ease::Linear, .bobHeight = 0.4f});
    engine::Component* owner = h.level()->transform();
    engine::GameObject* walker = queue.Spawn(owner, h.Find("Walker"));
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->activeInHierarchy());
    int arrived = 0, left = 0;
    float maxLift = 0.0f;
    queue.WalkIn(owner, walker->transform(), [&] { ++arrived; });
    for (int i = 0; i < 30; ++i) {
        h.Step();
        maxLift = std::max(maxLift, std::fabs(walker->transform()->position().y - 2.5f));
    }
    EXPECT_EQ(arrived, 0);
    EXPECT_GT(maxLift, 0.1f);
    EXPECT_LE(maxLift, 0.4f + 1e-4f);
    h.Advance(0.5f);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(walker->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(walker->transform()->position().y, 2.5f);

    queue.WalkOut(owner, walker->transform(), [&] { ++left; });
    h.Advance(1.0f);
    EXPECT_EQ(left, 1);
    EXPECT_NEAR(walker->transform()->position().x, -10.0f, 1e-4f);
    EXPECT_TRUE(walker->activeInHierarchy());  // walked out, not hidden
    EXPECT_EQ(arrived, 1);
}

TEST_F(SelfDragKitTest, AWalkDiesWithItsManager) {
    using Velmora::Trickset::WalkInQueue;
    const WalkInQueue queue({.inX = 0.0f, .inSeconds = 1.0f});
    engine::GameObject* manager = h.Find("Slot");
    engine::GameObject* walker = queue.Spawn(manager->transform(), h.Find("Walker"));
    ASSERT_NE(walker, nullptr);
    EXPECT_FLOAT_EQ(walker->transform()->position().x, 20.0f);  // the template's own position
    int arrived = 0;
    queue.WalkIn(manager->transform(), walker->transform(), [&] { ++arrived; });
    h.Step(5);
    engine::Destroy(manager);
    h.Advance(1.5f);
    EXPECT_EQ(arrived, 0);
}

}  // namespace
