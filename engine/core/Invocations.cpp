/*
 * Keeps delayed calls by owner and name and runs the due ones in PostLateUpdate. The static
 * Invocations functions forward to the current engine's InvocationSystem; without an engine they
 * do nothing or report no pending call. An entry holds its owner twice: a Ref that tells whether
 * it is alive, and a raw address used for matching.
 */
#include "engine/core/Invocations.h"

#include <algorithm>

#include "engine/core/FrameChanges.h"
#include "engine/core/Time.h"

namespace engine {

// Arming the same owner and name again replaces the earlier call. The fresh id lets PostLateUpdate
// tell the new entry from a copy of the old one.
void InvocationSystem::Arm(Object* owner, std::string name, double dueAt, std::function<void()> fn) {
    Cancel(owner, name);
    entries_.push_back(Entry{Ref<Object>(owner), owner, std::move(name), dueAt, ++nextId_, std::move(fn)});
}

bool InvocationSystem::Cancel(const Object* owner, std::string_view name) {
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return e.key == owner && e.name == name; });
    return entries_.size() != before;
}

void InvocationSystem::CancelAll(const Object* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.key == owner; });
}

bool InvocationSystem::IsPending(const Object* owner, std::string_view name) const { return DueAt(owner, name) >= 0; }

// Returns -1 when nothing is pending; an entry whose owner has died counts as nothing.
double InvocationSystem::DueAt(const Object* owner, std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.key == owner && e.name == name && e.owner) return e.dueAt;
    return -1;
}

void InvocationSystem::PostLateUpdate() {
    // The owner's address may be reused after it dies: forget dead entries first.
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    // As the routines' waits: frame times summed in binary fractions may fall a hair short.
    constexpr double kEpsilon = 1e-6;
    const double now = Time::timeAsDouble() + kEpsilon;
    // Works on copies because a call may arm or cancel others and so change entries_. A call armed
    // during this pass waits for the next one, even with no delay.
    std::vector<Entry> due;
    for (Entry& e : entries_)
        if (e.dueAt <= now) due.push_back(e);
    if (due.empty()) return;
    FrameChanges::MarkCurrent();  // a delayed call may change anything
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.dueAt < b.dueAt; });
    for (const Entry& d : due) {
        // Still armed as it was (not cancelled or re-armed by an earlier call), owner still alive.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == d.id; });
        if (it == entries_.end()) continue;
        // Removed before it runs, so the function can arm the same name again and keep the new
        // entry.
        entries_.erase(it);
        if (!d.owner) continue;
        if (d.fn) d.fn();
    }
}

namespace {
// Even a query creates the system if the engine has none yet.
InvocationSystem* System() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<InvocationSystem>() : nullptr;
}
}  // namespace

void Invocations::Invoke(Object* owner, std::string name, float seconds, std::function<void()> fn) {
    // A negative delay is raised to zero.
    if (auto* s = System()) s->Arm(owner, std::move(name), Time::timeAsDouble() + std::max(0.0f, seconds), std::move(fn));
}

bool Invocations::CancelInvoke(const Object* owner, std::string_view name) {
    auto* s = System();
    return s && s->Cancel(owner, name);
}

void Invocations::CancelAllInvokes(const Object* owner) {
    if (auto* s = System()) s->CancelAll(owner);
}

bool Invocations::IsInvoking(const Object* owner, std::string_view name) {
    auto* s = System();
    return s && s->IsPending(owner, name);
}

float Invocations::SecondsLeft(const Object* owner, std::string_view name) {
    auto* s = System();
    const double due = s ? s->DueAt(owner, name) : -1;
    // An overdue call reports 0, which leaves -1 to mean that none is pending.
    return due < 0 ? -1.0f : static_cast<float>(std::max(0.0, due - Time::timeAsDouble()));
}

}  // namespace engine
