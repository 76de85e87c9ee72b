#pragma once
// The item, relay and holder sides of the trigger-sort template (see TriggerSortManager.h).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/FieldList.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class Collider2D;
}

namespace Velmora::Trickset {

class TriggerSortManager;

/// When an accepted contact sets the shared flag.
enum class TriggerSetOn { Enter, Stay };

/// A copy's item row.
struct TriggerItemOptions {
    TriggerSetOn setOn = TriggerSetOn::Enter;
    /// Leaving an accepted holder also forgets the target (else it stays remembered).
    bool forgetOnLeave = false;
};

/// One loose item. Its own trigger contacts (or a child's, through TriggerSortRelay) with the
/// colliders it Accepts() set the manager's shared flag and remember the holder.
class TriggerSortItem : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// The holder a placeable release goes to.
    engine::Ref<engine::GameObject> target;
    /// Set when a placement of this item starts; a placed item is never counted again.
    bool placed = false;

    const TriggerItemOptions itemOptions;

    /// True when `other` is a holder for this item; contacts with anything else are ignored.
    virtual bool Accepts(const engine::Collider2D& other) const = 0;
    /// The holder a player should bring the item to; none when it has no home.
    virtual engine::GameObject* Home() const = 0;
    /// The object a press picks and the pointer carries: the item's own, or a draggable parent
    /// of it (the press on that parent finds the item on its child).
    virtual engine::GameObject* Grip() const { return gameObject(); }
    /// True once the item counts as sorted (default: its placement has started).
    virtual bool Done() const { return placed; }
    /// The manager of the level (the nearest one above the item), or null.
    TriggerSortManager* manager() const;
    /// The first object under the level object with a 2D collider and that tag (a copy's one
    /// holder), or null.
    engine::GameObject* FirstTaggedHolder(const char* tag) const;

    /// A contact of the item or of a relayed child.
    void ContactEnter(engine::Collider2D* other);
    void ContactStay(engine::Collider2D* other);
    void ContactExit(engine::Collider2D* other);

    void OnTriggerEnter2D(engine::Collider2D* other) override { ContactEnter(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { ContactStay(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { ContactExit(other); }

    /// What a copy's field list may name: "target" (a copy usually adds its own spelling).
    template <typename Copy>
    static engine::FieldTable<Copy> Fields() {
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>().Field("target", &TriggerSortItem::target);
        return t;
    }

protected:
    explicit TriggerSortItem(const TriggerItemOptions& row = {}) : itemOptions(row) {}

    /// The rule's moment: sets the flag and the target (override for a rule of one's own).
    virtual void Accepted(engine::Collider2D& other);
    /// Leaving an accepted holder: clears the flag (and the target with forgetOnLeave).
    virtual void Left(engine::Collider2D& other);

private:
    mutable engine::Ref<TriggerSortManager> manager_;
};

/// On an item's trigger child: hands the child's contacts to the item above it.
class TriggerSortRelay : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    TriggerSortRelay() = default;
    /// The item the contacts go to (default: the nearest one above this child).
    virtual TriggerSortItem* Item() const;
};

/// A holder that decides itself: its contacts with colliders carrying an item (on them or
/// above them) reach the item hooks; others are ignored, unless a copy reads every collider
/// through the collider hooks.
class TriggerSortHolder : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    TriggerSortHolder() = default;
    /// Every contact; by default handed to the item hooks when the collider carries an item.
    virtual void ColliderEntered(engine::Collider2D& other);
    virtual void ColliderStaying(engine::Collider2D& other);
    virtual void ColliderLeft(engine::Collider2D& other);
    virtual void ItemEntered(TriggerSortItem& /*item*/) {}
    virtual void ItemStaying(TriggerSortItem& /*item*/) {}
    virtual void ItemLeft(TriggerSortItem& /*item*/) {}
};

/// The item carrying `collider` (on its object or above it), or null.
TriggerSortItem* ItemOf(const engine::Collider2D* collider);

}  // namespace Velmora::Trickset
