// The trigger-sort kit on a small level of its own: the overlap pass between carried items and
// static holders (enter, stay, exit, and exit when a holder goes), a holder the item does not
// accept, the shared flag of the manager, the glide back, counting once, and the family solver
// playing the level to one completion.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/LevelTypes.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"
#include "tools/harness/Harness.h"

namespace levels::families {
bool TriggerSort(harness::Harness& h);
}

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::TriggerSetOn;
using Velmora::Trickset::TriggerSortHolder;
using Velmora::Trickset::TriggerSortItem;
using Velmora::Trickset::TriggerSortManager;

/// An item whose holders are the colliders tagged "CollisionObject"; its home is a field.
template <TriggerSetOn On>
class KitItem : public TriggerSortItem {
public:
    KitItem() : TriggerSortItem({.setOn = On}) {}
    engine::Ref<engine::GameObject> home;
    bool Accepts(const engine::Collider2D& other) const override {
        return other.gameObject()->CompareTag("CollisionObject");
    }
    engine::GameObject* Home() const override { return home.get(); }
    static void Describe(engine::Schema<KitItem>& s) {
        Fields<KitItem>().Field("home", &KitItem::home).Declare(s, "target home");
    }
};
using EnterItem = KitItem<TriggerSetOn::Enter>;
using StayItem = KitItem<TriggerSetOn::Stay>;

/// An item on the child of the object a press picks and the pointer carries.
class ChildItem : public EnterItem {
public:
    engine::GameObject* Grip() const override { return transform()->parent()->gameObject(); }
    static void Describe(engine::Schema<ChildItem>& s) {
        Fields<ChildItem>().Field("home", &ChildItem::home).Declare(s, "target home");
    }
};

/// A holder that counts the items it hears about.
class KitHolder : public TriggerSortHolder {
public:
    int entered = 0, staying = 0, left = 0;
    static void Describe(engine::Schema<KitHolder>& s) { s.Base<engine::Behaviour>(); }

protected:
    void ItemEntered(TriggerSortItem&) override { ++entered; }
    void ItemStaying(TriggerSortItem&) override { ++staying; }
    void ItemLeft(TriggerSortItem&) override { ++left; }
};

class KitManager : public TriggerSortManager {
public:
    KitManager() : TriggerSortManager({.cameraField = true, .miss = Velmora::Trickset::TriggerMiss::GlideBack}) {}
    static void Describe(engine::Schema<KitManager>& s) {
        Fields<KitManager>().Declare(s, "selectedItem isDragging componentsLayer stepCamera isPlacable counter");
    }
};

// Items on layer Water (4) are picked; holders and the decoy lie on TransparentFX.
const char* const kPrefab = R"({
  "name": "Kit",
  "components": [{"type": "Test.TriggerKitManager", "componentsLayer": ["Water"]}],
  "children": [
    {"name": "Red", "layer": "Water", "transform": {"position": [-3, -4, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60;fill=#e03030"},
                    {"type": "CircleCollider2D", "radius": 0.6},
                    {"type": "Test.TriggerKitEnterItem", "home": {"ref": "Tray"}}]},
    {"name": "Blue", "layer": "Water", "transform": {"position": [3, -4, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60;fill=#3050e0"},
                    {"type": "CircleCollider2D", "radius": 0.6},
                    {"type": "Test.TriggerKitStayItem", "home": {"ref": "Tray"}}]},
    {"name": "Tray", "tag": "CollisionObject", "layer": "TransparentFX", "transform": {"position": [0, 3, 0]},
     "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}, {"type": "Test.TriggerKitHolder"}]},
    {"name": "Decoy", "layer": "TransparentFX", "transform": {"position": [4, 3, 0]},
     "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]},
    {"name": "Holder", "layer": "Water", "transform": {"position": [0, -7, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle;r=60;fill=#30a030"},
                    {"type": "CircleCollider2D", "radius": 0.6}],
     "children": [{"name": "Green", "transform": {"position": [0, 0.3, 0]},
                   "components": [{"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true},
                                  {"type": "Test.TriggerKitChildItem", "home": {"ref": "Tray"}}]}]}
  ]
})";

class TriggerSortKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        engine::RegisterComponent<KitManager>("Test.TriggerKitManager");
        engine::RegisterComponent<EnterItem>("Test.TriggerKitEnterItem");
        engine::RegisterComponent<StayItem>("Test.TriggerKitStayItem");
        engine::RegisterComponent<ChildItem>("Test.TriggerKitChildItem");
        engine::RegisterComponent<KitHolder>("Test.TriggerKitHolder");
        GameBase::isInternetPanel = false;
        GameBase::isInputDisabled = false;
        ASSERT_NE(h.LoadJson(kPrefab, "triggerkit.json"), nullptr);
        manager = h.level()->GetComponent<KitManager>();
        ASSERT_NE(manager, nullptr);
        manager->stepCameraField = h.camera();
        red = h.Find("Red")->GetComponent<EnterItem>();
        blue = h.Find("Blue")->GetComponent<StayItem>();
        tray = h.Find("Tray")->GetComponent<KitHolder>();
        Velmora::Trickset::EventsManager::levelComplete.Add(this, [this] { ++completions; });
        h.Step();
    }
    void TearDown() override { Velmora::Trickset::EventsManager::levelComplete.Remove(this); }
    engine::Vector3 Pos(const char* name) { return h.Find(name)->transform()->position(); }
    /// Puts a finger on the item and carries it to `to` over a few frames, still held.
    void Carry(const char* item, engine::Vector3 to) {
        ASSERT_TRUE(h.touchDown(0, item));
        h.Step();
        Move(to);
    }
    void Move(engine::Vector3 to) {
        ASSERT_TRUE(h.touchMove(0, to));
        h.Step(3);
    }
    void Drop() {
        ASSERT_TRUE(h.touchUp(0));
        h.Step();
    }

    harness::Harness h;
    KitManager* manager = nullptr;
    EnterItem* red = nullptr;
    StayItem* blue = nullptr;
    KitHolder* tray = nullptr;
    int completions = 0;
};

// The overlap pass sees a transform-moved item over a static trigger: enter on the first step,
// stay on each later one, exit when it leaves; the release then misses and glides home.
TEST_F(TriggerSortKitTest, EnterStayAndExitFollowTheCarriedItemAndAnExitedReleaseGlidesHome) {
    Carry("Red", Pos("Tray"));
    EXPECT_EQ(tray->entered, 1);
    EXPECT_GE(tray->staying, 1);
    EXPECT_TRUE(manager->isPlacable);
    EXPECT_EQ(red->target.get(), h.Find("Tray"));
    Move(engine::Vector3(0, -1, 0));
    EXPECT_EQ(tray->left, 1);
    EXPECT_FALSE(manager->isPlacable);
    ASSERT_TRUE(h.touchUp(0));
    h.Step();
    EXPECT_TRUE(manager->gliding());
    h.Advance(0.6f);
    EXPECT_FALSE(manager->gliding());
    EXPECT_NEAR(glm::distance(Pos("Red"), engine::Vector3(-3, -4, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(manager->counter, 0);
    EXPECT_TRUE(h.Find("Red")->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(h.Find("Red")->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Picked");
}

struct RuleCase {
    const char* name;
    const char* item;
    const char* over;  // where the item is carried to
    bool placeable;
};

class TriggerSortRule : public TriggerSortKitTest, public ::testing::WithParamInterface<RuleCase> {};

// Enter and stay rules both set the flag over an accepted holder; a trigger the item does not
// accept (the untagged decoy) is ignored, and its release is a miss.
TEST_P(TriggerSortRule, OnlyAnAcceptedHolderMakesTheReleasePlaceable) {
    const RuleCase& c = GetParam();
    const engine::Vector3 start = Pos(c.item);
    Carry(c.item, Pos(c.over));
    EXPECT_EQ(manager->isPlacable, c.placeable);
    Drop();
    h.Advance(0.6f);
    EXPECT_EQ(manager->counter, c.placeable ? 1 : 0);
    EXPECT_NEAR(glm::distance(Pos(c.item), c.placeable ? Pos("Tray") : start), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rules, TriggerSortRule,
                         ::testing::Values(RuleCase{"EnterOnTray", "Red", "Tray", true},
                                           RuleCase{"StayOnTray", "Blue", "Tray", true},
                                           RuleCase{"EnterOnDecoy", "Red", "Decoy", false},
                                           RuleCase{"StayOnDecoy", "Blue", "Decoy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A holder destroyed under a held item ends the contact: the exit clears the flag and the release
// misses.
TEST_F(TriggerSortKitTest, AHolderDestroyedUnderTheItemSendsTheExit) {
    Carry("Red", Pos("Tray"));
    ASSERT_TRUE(manager->isPlacable);
    engine::Destroy(h.Find("Tray"));
    h.Step();
    EXPECT_FALSE(manager->isPlacable);
    Drop();
    h.Advance(0.6f);
    EXPECT_EQ(manager->counter, 0);
}

// An item destroyed while it rests in a holder sends the holder its exit too.
TEST_F(TriggerSortKitTest, AnItemDestroyedInAHolderSendsTheHolderItsExit) {
    Carry("Red", Pos("Tray"));
    ASSERT_EQ(tray->entered, 1);
    engine::Destroy(h.Find("Red"));
    h.Step();
    EXPECT_EQ(tray->left, 1);
    Drop();
}

// The flag is the manager's, not the item's: a second item's contact makes a release placeable
// that touches nothing now, onto the holder it remembers. Kept as the template has it.
TEST_F(TriggerSortKitTest, TheSharedFlagLetsAnotherItemsContactPlaceTheHeldOne) {
    Carry("Blue", Pos("Tray"));  // Blue remembers the tray ...
    Move(engine::Vector3(-1, -1, 0));
    ASSERT_FALSE(manager->isPlacable);  // ... and has left it
    // Red is moved onto the tray by hand (not held): its enter sets the shared flag.
    h.Find("Red")->transform()->SetPosition(Pos("Tray"));
    h.Step(2);
    ASSERT_TRUE(manager->isPlacable);
    Drop();  // Blue, far from the tray, lands on it
    h.Advance(0.6f);
    EXPECT_EQ(manager->counter, 1);
    EXPECT_NEAR(glm::distance(Pos("Blue"), Pos("Tray")), 0.0f, 1e-3f);
}

// A placed item loses its colliders: pressed again it is not picked, and it counts once.
TEST_F(TriggerSortKitTest, APlacedItemIsCountedOnceAndCannotBePickedAgain) {
    Carry("Red", Pos("Tray"));
    Drop();
    ASSERT_TRUE(red->placed);
    manager->PlaceItem(red, h.Find("Tray"));
    EXPECT_EQ(manager->counter, 1);
    h.Advance(0.6f);
    ASSERT_TRUE(h.press("Red"));
    h.Step();
    EXPECT_EQ(manager->selectedItem.get(), nullptr);
    ASSERT_TRUE(h.release());
    EXPECT_EQ(manager->LoosePieces().size(), 2u);  // Blue and the child item
}

// A press on a draggable parent finds the item on its child: the parent is held and carried, the
// child's contacts decide, and a miss glides the parent home.
TEST_F(TriggerSortKitTest, APressOnADraggableParentCarriesItAndItsChildsItemDecides) {
    engine::GameObject* holder = h.Find("Holder");
    Carry("Holder", Pos("Decoy"));
    EXPECT_EQ(manager->selectedItem.get(), holder);
    EXPECT_NEAR(glm::distance(Pos("Holder"), Pos("Decoy")), 0.0f, 1e-4f);
    EXPECT_FALSE(manager->isPlacable);
    Drop();
    h.Advance(0.6f);
    EXPECT_NEAR(glm::distance(Pos("Holder"), engine::Vector3(0, -7, 0)), 0.0f, 1e-4f);
    Carry("Holder", Pos("Tray") - engine::Vector3(0, 0.3f, 0));
    EXPECT_TRUE(manager->isPlacable);
    Drop();
    EXPECT_EQ(manager->counter, 1);
}

// The family solver plays the level: every item home, one completion after the last landing's
// move and the end delay.
TEST_F(TriggerSortKitTest, TheFamilySolverPlaysTheLevelToOneCompletion) {
    EXPECT_EQ(manager->GoalCount(), 3);
    ASSERT_TRUE(levels::families::TriggerSort(h));
    h.Advance(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager->LoosePieces().empty());
}

}  // namespace
