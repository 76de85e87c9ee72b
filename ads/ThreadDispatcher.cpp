#include "ads/ThreadDispatcher.h"

#include <exception>
#include <string>

#include "analytics/AppmetricaAnalytics.h"
#include "analytics/GameAnalyticsManager.h"
#include "engine/data/Schema.h"

void ThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    adEventsQueue_.push_back(std::move(action));
    adEventsQueueEmpty_.store(false, std::memory_order_release);
}

size_t ThreadDispatcher::pending() {
    std::lock_guard lock(mutex_);
    return adEventsQueue_.size();
}

void ThreadDispatcher::Drain() {
    if (adEventsQueueEmpty_.load(std::memory_order_acquire)) return;
    // The queue is swapped out under the lock and run without it, so an SDK thread never waits
    // for game code; actions enqueued meanwhile (also by the running ones) run in this drain.
    for (;;) {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            if (adEventsQueue_.empty()) {
                adEventsQueueEmpty_.store(true, std::memory_order_release);
                return;
            }
            batch.swap(adEventsQueue_);
        }
        for (auto& action : batch) {
            if (!action) continue;
            try {
                action();
            } catch (const std::exception& e) {
                AppmetricaAnalytics::ReportError("Dispatcher", e.what());
                GameAnalyticsManager::LogException(std::string("Dispatcher : Message = ") + e.what());
            }
        }
    }
}

void ThreadDispatcher::Update() { Drain(); }

void ThreadDispatcher::Describe(engine::Schema<ThreadDispatcher>& s) { s.Base<engine::Behaviour>(); }
