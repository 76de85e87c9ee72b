/*
 * Raises the static level events and schedules the delayed completion. ScheduleLevelComplete
 * closes the input gate, then starts a call that ends in onLevelComplete. Calls with a live owner
 * are also held in one static table, cleared of inactive handles on lookup and by each call's own
 * kill handler.
 */
#include "framework/events/EventsManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset {

namespace {

std::map<int, engine::TweenHandle>& Table() {
    static std::map<int, engine::TweenHandle> table;
    return table;
}

engine::TweenHandle StartCompletionCall(float delay) {
    // The final true selects unscaled time, so a paused time scale does not hold the completion
    // back.
    return engine::tweens::DelayedCall(delay, [] { EventsManager::onLevelComplete(); }, true);
}

}  // namespace

std::map<int, engine::TweenHandle>& EventsManager::pendingLevelCompleteTweens() {
    // A call dropped with its owner's object (or its engine) fires no kill handler: prune here.
    std::erase_if(Table(), [](const auto& entry) { return !entry.second.IsActive(); });
    return Table();
}

void EventsManager::onLevelComplete() { levelComplete.Raise(); }

void EventsManager::onDisableUI() { disableUI.Raise(); }

void EventsManager::onShakeCamera() { shakeCamera.Raise(); }

engine::TweenHandle EventsManager::ScheduleLevelComplete(engine::Component* owner, float delay) {
    // Closed on every path, even when a pending handle is returned; nothing in this class opens it
    // again.
    GameBase::isInputDisabled = true;
    if (!engine::IsAlive(owner) || !owner->gameObject()) return StartCompletionCall(delay);

    const int id = owner->GetInstanceID();
    auto& table = pendingLevelCompleteTweens();
    if (auto it = table.find(id); it != table.end()) return it->second;  // only active entries remain

    engine::TweenHandle handle = StartCompletionCall(delay);
    handle.SetLink(owner->gameObject());
    // Held weakly because the handler belongs to the tween itself; a shared pointer would keep the
    // tween alive through its own callback.
    std::weak_ptr<engine::Tween> self = handle.get();
    handle.OnKill([id, self] {
        auto& entries = Table();
        auto it = entries.find(id);
        if (it == entries.end()) return;
        // The id may by now map to a newer call, so the entry is erased only if it still holds
        // this very tween.
        std::shared_ptr<engine::Tween> held = it->second.get();
        if (held && held == self.lock()) entries.erase(it);
    });
    table[id] = handle;
    return handle;
}

bool EventsManager::IsPointerOverUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    if (engine::Input::touchCount() > 0) return events->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
    return events->IsPointerOverGameObject(-1);
}

}  // namespace Velmora::Trickset
