/*
 * Checks the queue that carries work from other threads to the main one: producers call Enqueue,
 * and Drain runs the actions on the thread that calls it, directly or through the component's
 * frame step. The queue is static, so each test starts by emptying it. The tests cover order,
 * actions that enqueue more, producers running beside a drain, and actions that throw or are null.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ads/ThreadDispatcher.h"
#include "tests/analytics/EventLines.h"
#include "tools/harness/Harness.h"

namespace {

class ThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { ThreadDispatcher::Drain(); }
    testutil::FreshAnalytics analytics;
    harness::Harness h;
};

TEST_F(ThreadDispatcherTest, ActionsFromAnotherThreadRunInOrderOnTheNextFrameIncludingTheirOwnFollowUps) {
    engine::GameObject::Create("Dispatcher")->AddComponent<ThreadDispatcher>();
    std::vector<int> ran;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    std::thread producer([&] {
        for (int i = 1; i <= 3; ++i)
            ThreadDispatcher::Enqueue([&, i] {
                onMain = onMain && std::this_thread::get_id() == mainThread;
                ran.push_back(i);
                if (i == 1) ThreadDispatcher::Enqueue([&] { ran.push_back(4); });  // joins the end
            });
    });
    producer.join();
    // The producer has finished by now, so an empty list shows that Enqueue runs nothing itself.
    EXPECT_TRUE(ran.empty());
    h.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(ThreadDispatcher::pending(), 0u);
}

TEST_F(ThreadDispatcherTest, ProducersNeverWaitForARunningDrainAndNothingIsLost) {
    std::atomic<bool> draining{false}, producersDone{false};
    std::atomic<int> count{0};
    // The first action waits for producers that enqueue while it runs: a drain holding the lock
    // for its whole length would deadlock here.
    ThreadDispatcher::Enqueue([&] {
        // The producers spin until this flag is set, so their first Enqueue falls inside the
        // running drain.
        draining = true;
        while (!producersDone) std::this_thread::yield();
    });
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&] {
            while (!draining) std::this_thread::yield();
            for (int i = 0; i < 250; ++i) ThreadDispatcher::Enqueue([&] { ++count; });
        });
    std::thread waiter([&] {
        for (auto& p : producers) p.join();
        producersDone = true;
    });
    ThreadDispatcher::Drain();
    waiter.join();
    // Actions that the first drain no longer saw are run here, so the total of 4 times 250 holds
    // whatever the timing.
    ThreadDispatcher::Drain();
    EXPECT_EQ(count.load(), 1000);
}

TEST_F(ThreadDispatcherTest, AThrowingActionIsReportedOnceAndTheNextStillRuns) {
    std::vector<int> ran;
    ThreadDispatcher::Enqueue([&] { ran.push_back(1); });
    ThreadDispatcher::Enqueue([] { throw std::runtime_error("boom"); });
    ThreadDispatcher::Enqueue(nullptr);
    ThreadDispatcher::Enqueue([&] { ran.push_back(3); });
    ThreadDispatcher::Drain();
    // The null action is skipped silently, so the only error recorded below is the thrown one.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));

    const auto errors = analytics.Lines(sdk::analytics::AnalyticsSimulation::kMobileAnalytics, "error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["parameters"]["condition"], "Dispatcher");
    EXPECT_EQ(errors[0]["parameters"]["message"], "boom");
    const auto logged = analytics.Lines(sdk::analytics::AnalyticsSimulation::kGameAnalytics, "exception");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["parameters"]["message"], "Dispatcher : Message = boom");
}

}  // namespace
