#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

/// Per-engine table of named delayed calls on game (scaled) time. Reach it through Invocations.
class InvocationSystem : public EngineSystem {
public:
    /// Arms `fn` under (owner, name) to run once game time reaches `dueAt`; a pending call of the
    /// same owner and name is replaced (re-armed).
    void Arm(Object* owner, std::string name, double dueAt, std::function<void()> fn);
    /// Drops the pending call of (owner, name); true when there was one.
    bool Cancel(const Object* owner, std::string_view name);
    /// Drops every pending call of the owner.
    void CancelAll(const Object* owner);
    bool IsPending(const Object* owner, std::string_view name) const;
    /// Game time (s) at which (owner, name) is due; negative when nothing is pending.
    double DueAt(const Object* owner, std::string_view name) const;

    /// Runs the due calls, earliest first (equal times in arming order); calls whose owner is gone
    /// are dropped unrun. A call may arm or cancel others safely.
    void PostLateUpdate() override;

private:
    struct Entry {
        Ref<Object> owner;
        const Object* key;
        std::string name;
        double dueAt;
        std::uint64_t id;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
};

/// Named delayed invocations as game code uses them: `Invoke(this, "LoadAd", 2)` runs the call
/// after 2 s of game time (it stands still while the time scale is 0), once, unless cancelled or
/// re-armed by name first; it dies silently with its owner. Without an engine nothing is armed.
class Invocations {
public:
    /// Arms `fn` after `seconds` (negative counts as 0) of game time; re-arms a pending one.
    static void Invoke(Object* owner, std::string name, float seconds, std::function<void()> fn);
    /// Cancels the pending call of that name; true when one was pending.
    static bool CancelInvoke(const Object* owner, std::string_view name);
    /// Cancels every pending call of the owner.
    static void CancelAllInvokes(const Object* owner);
    static bool IsInvoking(const Object* owner, std::string_view name);
    /// Seconds of game time left until the named call runs; negative when none is pending.
    static float SecondsLeft(const Object* owner, std::string_view name);
};

}  // namespace engine
