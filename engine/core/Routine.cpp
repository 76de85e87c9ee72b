/*
 * Controls how routines nest, wait, stop, fail and release their frames. An awaited routine takes
 * over its parent's state, so a whole chain shares one record whose current handle is the frame
 * that waited last. Waits store their kind, deadline and predicate in that record, and a finished
 * routine either resumes its parent or marks the record done.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void RoutineState::Stop() {
    // A frame must not be destroyed while it is executing, so a routine that stops itself is only
    // flagged.
    if (running) {
        stopRequested = true;  // finishes at its next wait; frames freed by the scheduler
        return;
    }
    stopRequested = true;
    done = true;
    if (root) {
        // The handles are cleared first, so code run by destructors in the frame cannot reach a
        // second destroy through this state.
        auto r = root;
        root = {};
        current = {};
        r.destroy();
    }
}

RoutineState::~RoutineState() {
    if (root) root.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // A failure ends the whole chain: the parent is not resumed, and the exception does not reach
    // it.
    if (p.state && p.state->failed) {
        p.state->done = true;
        return std::noop_coroutine();
    }
    if (p.continuation) return p.continuation;
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError("Exception in routine: {}", e.what());
    } catch (...) {
        Log::Error("Unknown exception in routine");
    }
    if (state) state->failed = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    // The state must be in place before the child runs, because its first wait reads it from the
    // promise. Returning the child's handle starts it at once.
    h_.promise().state = parent.promise().state;
    h_.promise().continuation = parent;
    return h_;
}

void Coroutine::await_suspend(Routine::Handle h) const {
    // The predicate holds only a weak reference, so waiting does not keep the target's state
    // alive; an expired state counts as finished.
    auto weak = state_;
    detail::Suspend(h, WaitKind::Until, 0, [weak] {
        auto s = weak.lock();
        return !s || s->done || s->stopRequested;
    });
}

namespace detail {
void Suspend(Routine::Handle h, WaitKind kind, double until, std::function<bool()> pred) {
    RoutineState* st = h.promise().state;
    if (!st) {
        Log::Error("A routine waited without being started with StartCoroutine");
        return;
    }
    st->current = h;
    st->wait = kind;
    st->until = until;
    st->predicate = std::move(pred);
    st->frame = Time::frameCount();
    Engine* e = Engine::current();
    st->suspendedAtEndOfFrame = e && e->inEndOfFrame();
}
}  // namespace detail

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, WaitKind::Seconds, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, WaitKind::SecondsRealtime, Time::unscaledTimeAsDouble() + seconds);
}

}  // namespace engine
