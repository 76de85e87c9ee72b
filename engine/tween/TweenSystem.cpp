#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/FrameChanges.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenedValue.h"

namespace engine {
namespace {
constexpr double kEps = 1e-6;  // seconds, as in Tween.cpp
}  // namespace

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
        records_.reserve(active_.capacity());
        for (auto& t : pending_)
            if (!t->killed_ && !t->parent_) {
                t->slot_ = static_cast<uint32_t>(active_.size());
                records_.push_back(TweenRecord{.tween = t.get()});
                active_.push_back(std::move(t));
            }
        pending_.clear();
    }
    const double dt = Time::deltaTime();
    const double udt = Time::unscaledDeltaTime();
    // A tween that steps writes something (a pose, a colour, a value through a setter), so the
    // frame is drawn again.
    if (!active_.empty()) FrameChanges::MarkCurrent();
    // New tweens land in pending_ and killed ones are only flagged, so indices stay valid.
    for (size_t i = 0, n = active_.size(); i < n; ++i) {
        Prefetch(i, n);
        TweenRecord& r = records_[i];
        if (r.armed && r.guard->object) {
            const double step = r.unscaled ? udt : dt;
            if (step <= 0) continue;  // Tick does nothing then
            if (step + kEps < r.length - r.pos) {
                StepArmed(r, step);
                continue;
            }
        }
        Tween* t = r.tween;
        if (t->killed_ || t->parent_) continue;
        if (!t->Alive()) {
            t->KillNow(false);  // target or link destroyed: dropped without a word
            continue;
        }
        if (t->playing_ && !t->complete_) t->Tick((t->unscaled ? udt : dt) * t->timeScale);
        if (r.armable && !r.armed) t->Arm(r);
    }
    if (dirty_) {
        dirty_ = false;
        Compact();
    }
}

void TweenSystem::StepArmed(TweenRecord& r, double dt) {
    // Advance's branch for a step short of the loop's end, then ApplyAt and the write.
    r.pos += dt;
    r.tween->pos_ = r.pos;
    float u = math::Clamp01(static_cast<float>(r.pos / r.length));
    if (r.flip) u = 1 - u;
    const float eased = EvaluateEase(r.ease, u, r.overshoot, r.period);
    TransformTween::Write(r.transform, r.vector, TweenedValue<Vector3>::Blend(r.from, r.to, eased, r.snapping));
    if (!r.armed) r.tween->FinishArmedStep(r.epoch);  // changed from inside the write
}

void TweenSystem::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        Tween* t = active_[i].get();
        if (t->killed_ || t->parent_) {
            t->slot_ = Tween::kNoSlot;
            continue;
        }
        if (kept != i) {
            active_[kept] = std::move(active_[i]);
            records_[kept] = records_[i];
            t->slot_ = static_cast<uint32_t>(kept);
        }
        ++kept;
    }
    records_.resize(kept);
    active_.resize(kept);
}

void TweenSystem::Prefetch(size_t i, size_t n) const {
#if defined(__GNUC__) || defined(__clang__)
    // The pass is bound by memory: ask well ahead for what a tween's step reads and writes. An
    // armed record names it all; otherwise the tween's first lines, then its guard's life record.
    constexpr size_t kAhead = 16, kTokenAhead = 8;
    if (i + kAhead < n) {
        const TweenRecord& r = records_[i + kAhead];
        if (r.armed) {
            __builtin_prefetch(r.guard);
            // Setting a pose reads and writes across the transform (its pose, parent, dirty flag).
            const char* written = reinterpret_cast<const char*>(r.transform);
            for (size_t at = 0; at < sizeof(Transform); at += 64) __builtin_prefetch(written + at);
            __builtin_prefetch(&r.tween->pos_, 1);
        } else {
            const char* ahead = reinterpret_cast<const char*>(r.tween);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
        }
    }
    if (i + kTokenAhead < n && !records_[i + kTokenAhead].armed)
        __builtin_prefetch(records_[i + kTokenAhead].tween->guard_.token().get());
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
