#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sdk {

/// One background thread that runs posted jobs in order, as a vendor SDK's callback thread does.
/// Destroying it finishes the queued jobs and joins the thread.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Queues a job; safe from any thread.
    void Post(std::function<void()> job);
    /// Blocks until every job posted so far has run (tests and shutdown).
    void WaitIdle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace sdk
