#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

TweenSystem::~TweenSystem() {
    // The engine is going away with its objects: nothing may call back any more.
    for (auto* list : {&active_, &pending_})
        for (auto& t : *list) {
            t->killed_ = true;
            t->system_ = nullptr;
        }
}

TweenSystem* TweenSystem::Current() {
    Engine* e = Engine::current();
    if (!e) {
        Log::Error("Tweens need a running engine; nothing was tweened");
        return nullptr;
    }
    return &e->GetSystem<TweenSystem>();
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    tween->system_ = this;
    pending_.push_back(std::move(tween));
}

void TweenSystem::PostLateUpdate() {
    if (!pending_.empty()) {
        active_.reserve(active_.size() + pending_.size());
        for (auto& t : pending_)
            if (!t->killed_ && !t->parent_) active_.push_back(std::move(t));
        pending_.clear();
    }
    const double dt = Time::deltaTime();
    const double udt = Time::unscaledDeltaTime();
    // New tweens land in pending_ and killed ones are only flagged, so indices stay valid.
    for (size_t i = 0, n = active_.size(); i < n; ++i) {
        Prefetch(i, n);
        Tween* t = active_[i].get();
        if (t->killed_ || t->parent_) continue;
        if (!t->Alive()) {
            t->KillNow(false);  // target or link destroyed: dropped without a word
            continue;
        }
        if (!t->playing_ || t->complete_) continue;
        t->Tick(t->unscaled ? udt : dt);
    }
    if (dirty_) {
        dirty_ = false;
        std::erase_if(active_, [](const std::shared_ptr<Tween>& t) { return t->killed_ || t->parent_; });
    }
}

void TweenSystem::Prefetch(size_t i, size_t n) const {
#if defined(__GNUC__) || defined(__clang__)
    // The pass is bound by memory: ask for a tween's first lines well ahead, and for its
    // written object's life record once the tween itself has arrived.
    constexpr size_t kObjectAhead = 16, kTokenAhead = 8;
    if (i + kObjectAhead < n) {
        const char* ahead = reinterpret_cast<const char*>(active_[i + kObjectAhead].get());
        __builtin_prefetch(ahead);
        __builtin_prefetch(ahead + 64);
        __builtin_prefetch(ahead + 128);
    }
    if (i + kTokenAhead < n) __builtin_prefetch(active_[i + kTokenAhead]->guard_.token().get());
#else
    (void)i;
    (void)n;
#endif
}

template <typename Pred>
int TweenSystem::KillWhere(Pred pred, bool complete) {
    int count = 0;
    for (auto* list : {&active_, &pending_}) {
        // Callbacks may add tweens to pending_: only those present now are considered.
        const size_t n = list->size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Tween> t = (*list)[i];
            if (t->killed_ || t->parent_ || !pred(*t)) continue;
            t->Kill(complete);
            ++count;
        }
    }
    return count;
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

int TweenSystem::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.hasTarget_ && t.target_.get() == target; }, complete);
}

int TweenSystem::Kill(const Object* target, const TweenId& id, bool complete) {
    if (!target) return 0;
    return KillWhere([&](const Tween& t) { return t.hasTarget_ && t.target_.get() == target && t.id == id; },
                     complete);
}

bool TweenSystem::IsTweening(const Object* target) const {
    if (!target) return false;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->parent_ && t->playing() && t->Targets(target)) return true;
    return false;
}

int TweenSystem::PlayingCount() const {
    int count = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->parent_ && t->playing()) ++count;
    return count;
}

int TweenSystem::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->parent_ && t->active()) ++count;
    return count;
}

}  // namespace engine
