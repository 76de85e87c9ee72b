/*
 * Turns 2D trigger contacts into the state that decides a drop. Contacts of an item, or of a child
 * through its relay, pass the Accepts test and then reach Accepted or Left, which write the
 * manager's shared flag and the item's target for the manager to read at the release. Holders work
 * from the other side: they look for the item that carries the collider and hand it to their own
 * hooks.
 */
#include "levels/drag/templates/triggersort/TriggerSortItem.h"

#include "engine/physics/Collider2D.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

namespace Velmora::Trickset {

TriggerSortManager* TriggerSortItem::manager() const {
    // Searched once and then kept, even if the item is later moved under another manager. A failed
    // search leaves the reference empty, so the next call tries again.
    if (!manager_) manager_ = engine::Ref<TriggerSortManager>(GetComponentInParent<TriggerSortManager>(true));
    return manager_.get();
}

engine::GameObject* TriggerSortItem::FirstTaggedHolder(const char* tag) const {
    const TriggerSortManager* level = manager();
    if (!level) return nullptr;
    // The tag has to be on the collider's own object; one on a parent does not count.
    for (engine::Collider2D* c : level->gameObject()->GetComponentsInChildren<engine::Collider2D>())
        if (c->gameObject()->CompareTag(tag)) return c->gameObject();
    return nullptr;
}

void TriggerSortItem::ContactEnter(engine::Collider2D* other) {
    if (other && itemOptions.setOn == TriggerSetOn::Enter && Accepts(*other)) Accepted(*other);
}

void TriggerSortItem::ContactStay(engine::Collider2D* other) {
    // Stay contacts repeat while the overlap lasts, so the flag comes back after another item's
    // leave has cleared it. With Enter it takes a new contact.
    if (other && itemOptions.setOn == TriggerSetOn::Stay && Accepts(*other)) Accepted(*other);
}

void TriggerSortItem::ContactExit(engine::Collider2D* other) {
    // Not tied to setOn: a leave counts in both modes.
    if (other && Accepts(*other)) Left(*other);
}

void TriggerSortItem::Accepted(engine::Collider2D& other) {
    // A placed item still touching a holder must not make the next item's release placeable.
    if (placed) return;
    TriggerSortManager* m = manager();
    if (!m) return;
    m->isPlacable = true;
    target = engine::Ref<engine::GameObject>(other.gameObject());
}

void TriggerSortItem::Left(engine::Collider2D& other) {
    if (TriggerSortManager* m = manager()) m->isPlacable = false;
    // After entering A and then B the target is B, so leaving A clears the flag but keeps the
    // target.
    if (itemOptions.forgetOnLeave && target.get() == other.gameObject()) target.reset();
}

TriggerSortItem* TriggerSortRelay::Item() const {
    // The search starts at the parent, so an item on the relay's own object is passed over; a
    // relay without a parent has no item.
    const engine::GameObject* parent = gameObject()->transform()->parent()
                                           ? gameObject()->transform()->parent()->gameObject()
                                           : nullptr;
    return parent ? parent->GetComponentInParent<TriggerSortItem>(true) : nullptr;
}

void TriggerSortRelay::OnTriggerEnter2D(engine::Collider2D* other) {
    if (TriggerSortItem* item = Item()) item->ContactEnter(other);
}
void TriggerSortRelay::OnTriggerStay2D(engine::Collider2D* other) {
    if (TriggerSortItem* item = Item()) item->ContactStay(other);
}
void TriggerSortRelay::OnTriggerExit2D(engine::Collider2D* other) {
    if (TriggerSortItem* item = Item()) item->ContactExit(other);
}

TriggerSortItem* ItemOf(const engine::Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<TriggerSortItem>(true) : nullptr;
}

void TriggerSortHolder::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) ColliderEntered(*other);
}
void TriggerSortHolder::OnTriggerStay2D(engine::Collider2D* other) {
    if (other) ColliderStaying(*other);
}
void TriggerSortHolder::OnTriggerExit2D(engine::Collider2D* other) {
    if (other) ColliderLeft(*other);
}
void TriggerSortHolder::ColliderEntered(engine::Collider2D& other) {
    // An override that does not call this base version gets no ItemEntered calls.
    if (TriggerSortItem* item = ItemOf(&other)) ItemEntered(*item);
}
void TriggerSortHolder::ColliderStaying(engine::Collider2D& other) {
    if (TriggerSortItem* item = ItemOf(&other)) ItemStaying(*item);
}
void TriggerSortHolder::ColliderLeft(engine::Collider2D& other) {
    if (TriggerSortItem* item = ItemOf(&other)) ItemLeft(*item);
}

}  // namespace Velmora::Trickset
