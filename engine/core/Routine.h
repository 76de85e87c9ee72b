#pragma once
// Routines: C++20 coroutines run by the engine clock, owned by a behaviour.
//
//   Routine Blink(int n) {
//       for (int i = 0; i < n; ++i) { Toggle(); co_await WaitForSeconds(0.5f); }
//   }
//   StartCoroutine(Blink(3));
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, Until, EndOfFrame };

/// Book-keeping of one started routine (shared by the engine scheduler, the owner and handles).
struct RoutineState {
    std::coroutine_handle<> root;     // outermost frame, owned
    std::coroutine_handle<> current;  // innermost suspended frame, resumed next
    std::shared_ptr<detail::LifeToken> owner;
    Behaviour* ownerBehaviour = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;   // seconds (scaled or unscaled clock by kind)
    int frame = 0;      // frame of the suspension; nothing resumes in the same frame
    std::function<bool()> predicate;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    bool failed = false;       // an exception escaped: the routine ends
    bool suspendedAtEndOfFrame = false;

    /// Ends the routine, destroying its frames (deferred while it is running).
    void Stop();
    ~RoutineState();
};

/// Return type of a routine coroutine. Lazily started; awaiting one routine from another runs it
/// as a nested step of the caller.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        promise_type() = default;  // user-declared: keeps g++ 12 from aggregate-initialising
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    /// Hands the frame over to the scheduler.
    Handle Release() { auto h = h_; h_ = {}; return h; }

    // Awaiting a routine from a routine: run it inline, resume the caller when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

/// Handle of a started routine. Awaitable: waits until that routine ends.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    /// True while the routine is still running.
    bool running() const { auto s = state_.lock(); return s && !s->done && !s->stopRequested; }
    explicit operator bool() const { return !state_.expired(); }
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
void Suspend(Routine::Handle h, WaitKind kind, double until, std::function<bool()> pred = {});
}

/// Waits `seconds` of scaled time (at least one frame).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of unscaled time (at least one frame); runs on while the time scale is 0.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

/// Waits for the end of the frame (after rendering, before destruction).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

/// Waits until the predicate holds (tested once per frame, from the next frame on).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, WaitKind::Until, 0, predicate); }
    void await_resume() const noexcept {}
};

/// Waits while the predicate holds.
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        auto p = predicate;
        detail::Suspend(h, WaitKind::Until, 0, [p] { return !p(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
