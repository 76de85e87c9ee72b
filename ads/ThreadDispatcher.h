#pragma once
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

/// Hands work from the ad networks' threads to the main thread: an SDK callback only wraps its
/// work in an action and enqueues it; the one dispatcher on the service object runs every queued
/// action once per frame, in enqueue order.
class ThreadDispatcher : public engine::Behaviour {
public:
    /// Queues an action for the next drain; safe from any thread. Empty actions are skipped.
    static void Enqueue(std::function<void()> action);
    /// Runs every queued action now, including those the running actions enqueue. An action
    /// that throws is reported to the analytics services ("Dispatcher") and the rest still run.
    /// Main thread only.
    static void Drain();
    /// Actions waiting for the next drain (tests).
    static size_t pending();

    static void Describe(engine::Schema<ThreadDispatcher>& s);

protected:
    void Update() override;

private:
    static inline std::mutex mutex_;
    static inline std::deque<std::function<void()>> adEventsQueue_;
    // A hint read without the lock: true means there is nothing to look at.
    static inline std::atomic<bool> adEventsQueueEmpty_{true};
};
