/*
 * Judges a level's end by two measures: whether the objects its completion events switch are in
 * the state last asked of them, and whether its picture differs from the first one. The
 * constructor takes that first fingerprint, AfterFrame must then run after each frame to catch
 * when completion was requested, and Faults compares both at the goal. The raises come from the
 * harness's record, and only those between request and completion by components under the root
 * count.
 */
#include "tools/levelcheck/EndState.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataText.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/TypeSchema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventsManager.h"
#include "tools/harness/PlayerView.h"

namespace levelcheck {

namespace {

// Walks up the parents from the object, so the root counts as part of its own subtree.
bool InSubtree(const engine::GameObject* go, const engine::GameObject* root) {
    if (!go || !root) return false;
    for (const engine::Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

/// The event a raise names, looked up on its owner by field; null when the owner is gone.
const engine::SceneEvent* EventOf(const harness::EventRaise& raise) {
    engine::Component* owner = raise.owner.get();
    const engine::TypeSchema* schema = owner ? engine::detail::SchemaOf(owner->type()) : nullptr;
    if (!schema || raise.field.empty()) return nullptr;
    // The schema works on the object behind the component, so the field is looked up and read
    // through that pointer.
    void* object = schema->FromComponent(owner);
    const engine::FieldInfo* field = object ? schema->FindField(raise.field, object) : nullptr;
    return field ? field->sceneEvent(object) : nullptr;
}

/// One object a completion event switches.
struct Switch {
    bool on = false;
    std::string event;  // "onLevelCompleteStarted of CatCoughLevelController"
};

}  // namespace

std::uint64_t DrawnState(const engine::GameObject& root) {
    engine::DrawFingerprint print;
    std::vector<engine::Transform*> nodes;
    root.transform()->CollectSubtree(nodes);
    // The node count goes in first, so an object added or removed alters the input even if it is
    // inactive.
    print.Add(nodes.size());
    for (const engine::Transform* node : nodes) {
        const engine::GameObject* go = node->gameObject();
        print.Add(go->activeInHierarchy());
        // A hidden object adds only its flag: changes to its fields can't be seen and must not
        // count as a changed picture.
        if (!go->activeInHierarchy()) continue;
        for (const engine::Renderer* r : go->GetComponents<engine::Renderer>()) {
            print.Add(r->isActiveAndEnabled());
            if (!r->isActiveAndEnabled()) continue;
            r->AddDrawState(print);
            print.Add(node->localToWorldMatrix());
        }
        for (const engine::Graphic* g : go->GetComponents<engine::Graphic>()) {
            print.Add(g->isActiveAndEnabled());
            if (!g->isActiveAndEnabled()) continue;
            g->AddDrawState(print);
            // The world corners stand in for the matrix here, as they carry the rectangle's size
            // as well as its pose.
            if (const engine::RectTransform* rect = g->rectTransform()) {
                engine::Vector3 corners[4];
                rect->GetWorldCorners(corners);
                for (const engine::Vector3& corner : corners) print.Add(corner);
            }
        }
    }
    return print.value();
}

EndState::EndState(engine::GameObject& root) : root_(&root), first_(DrawnState(root)) {}

void EndState::AfterFrame(int frame) {
    // Only the first frame with a pending completion is kept; -1 means none has been seen.
    if (requestedFrame_ < 0 && !Velmora::Trickset::EventsManager::pendingLevelCompleteTweens().empty())
        requestedFrame_ = frame;
}

std::vector<std::string> EndState::Faults(const std::vector<harness::EventRaise>& raises, int completedFrame) const {
    std::vector<std::string> faults;
    engine::GameObject* root = root_.get();
    if (!root) return faults;
    // A level that completes without asking ahead raises its event in the completion's frame.
    const int from = requestedFrame_ >= 0 ? requestedFrame_ : completedFrame;
    std::map<engine::GameObject*, Switch> switches;
    std::vector<engine::GameObject*> order;  // as first switched, so the lines keep the event's order
    std::vector<const engine::SceneEvent*> seen;
    for (const harness::EventRaise& raise : raises) {
        // Both ends count. With a request in frame 100 and completion in 120, raises from 100 to
        // 120 are read; with no request, only those of frame 120.
        if (raise.frame < from || raise.frame > completedFrame) continue;
        // The owner may have been destroyed since the raise, so it is tested before it is
        // followed.
        if (!raise.owner || !InSubtree(raise.owner->gameObject(), root)) continue;
        const engine::SceneEvent* event = EventOf(raise);
        // An event raised more than once is read at its first raise only.
        if (!event || std::find(seen.begin(), seen.end(), event) != seen.end()) continue;
        seen.push_back(event);
        const std::string name = fmt::format("{} of {}", raise.field, engine::detail::ShortTypeName(raise.ownerType));
        for (const engine::SceneEventListener& l : event->persistentListeners()) {
            // Other listeners, such as sounds or animations, say nothing about whether an object
            // is shown.
            if (l.component != "GameObject" || l.method != "SetActive" || l.arg.kind != engine::ArgKind::Bool) continue;
            engine::GameObject* target = l.target.get();
            if (!target) continue;  // the event's own raise logged that
            // A later switch of the same object replaces the state and event name but keeps its
            // place in the order. Switched off and then on, it is expected on and reported once at
            // most.
            if (!switches.contains(target)) order.push_back(target);
            switches[target] = {l.arg.boolValue, name};
        }
    }
    for (engine::GameObject* target : order) {
        const Switch& s = switches[target];
        // The state compared includes the parents: an object switched on under an inactive parent
        // is still "not shown".
        if (target->activeInHierarchy() == s.on) continue;
        faults.push_back(fmt::format("'{}' is {} at the goal, but the completion event {} switches it {}",
                                     harness::PlayerView::PathOf(*target), s.on ? "not shown" : "still shown", s.event,
                                     s.on ? "on" : "off"));
    }
    // This must be the same fingerprint function the constructor used, on the same root, for
    // equality to mean an unchanged picture.
    if (DrawnState(*root) == first_)
        faults.push_back("its picture at the goal is the one it showed first: nothing the level draws changed");
    return faults;
}

}  // namespace levelcheck
