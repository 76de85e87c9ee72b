/*
 * Runs posted jobs one at a time, in posting order, on its own thread. Post queues under mutex_
 * and wakes Run; Run signals idle_ once the queue is empty, which releases WaitIdle.
 */
#include "sdk/common/WorkerThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace sdk {

// thread_ is declared last, so the mutex, queue and flags exist before Run starts.
WorkerThread::WorkerThread() : thread_([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping with nothing left
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked so that a job may itself call Post; busy_ keeps WaitIdle blocked meanwhile.
        lock.unlock();
        try {
            if (job) job();
        } catch (const std::exception& e) {
            // A vendor thread that dies takes the process with it; ours logs and goes on.
            engine::LogError("SDK worker job failed: {}", e.what());
        }
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace sdk
