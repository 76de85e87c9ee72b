// Named delayed invocations: game time, re-arming by name, cancelling, and dying with the owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Invocations.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

class InvocationsTest : public ::testing::Test {
protected:
    // The scale is set through a static call, so it is put back even when a check fails while it
    // stands at 0.
    void TearDown() override { Time::SetTimeScale(1); }
    /// Frames of 0.1 s until `done` holds (at most `limit`).
    int FramesUntil(const std::function<bool()>& done, int limit = 200) {
        // The condition is tested before each step, so one that already holds returns 0 without
        // running a frame. A condition that stays false returns the limit instead of hanging the
        // test.
        int frames = 0;
        while (!done() && frames < limit) {
            engine.Step(0.1f);
            ++frames;
        }
        return frames;
    }
    Engine engine;
    // Members initialise in declaration order, so the engine already exists when this creates an
    // object.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(InvocationsTest, RunsOnceAfterItsGameTimeAndStandsStillAtTimeScaleZero) {
    Invocations::Invoke(host, "Load", 0.5f, [&] { log.push_back("Load"); });
    EXPECT_TRUE(Invocations::IsInvoking(host, "Load"));
    EXPECT_EQ(FramesUntil([&] { return !log.empty(); }), 5);
    // Two more seconds, four times the delay, would show a call that repeated.
    engine.Advance(2.0f, 0.1f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(Invocations::IsInvoking(host, "Load"));

    Time::SetTimeScale(0);
    Invocations::Invoke(host, "Load", 0.5f, [&] { log.push_back("Frozen"); });
    engine.Advance(3.0f, 0.1f);
    EXPECT_EQ(log.size(), 1u);  // game time does not move
    Time::SetTimeScale(1);
    engine.Advance(0.6f, 0.1f);
    EXPECT_EQ(log.back(), "Frozen");
}

TEST_F(InvocationsTest, ArmingTheSameNameAgainReArmsAndCancelStopsIt) {
    Invocations::Invoke(host, "Refresh", 1.0f, [&] { log.push_back("first"); });
    engine.Advance(0.5f, 0.1f);
    Invocations::Invoke(host, "Refresh", 1.0f, [&] { log.push_back("second"); });
    // Half a second has passed since the first arming, yet the full second is left: re-arming
    // restarts the delay.
    EXPECT_NEAR(Invocations::SecondsLeft(host, "Refresh"), 1.0f, 1e-4f);
    // This reaches 1.2 s, past the first arming's due time of 1.0 s. The second is due at 1.5 s
    // and runs within the next 0.4 s.
    engine.Advance(0.7f, 0.1f);
    EXPECT_TRUE(log.empty());  // the first arming was replaced
    engine.Advance(0.4f, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"second"});

    Invocations::Invoke(host, "Refresh", 1.0f, [&] { log.push_back("third"); });
    Invocations::Invoke(host, "Other", 1.0f, [&] { log.push_back("other"); });
    EXPECT_TRUE(Invocations::CancelInvoke(host, "Refresh"));
    // Nothing is pending under the name any more, so the second cancel reports false.
    EXPECT_FALSE(Invocations::CancelInvoke(host, "Refresh"));
    engine.Advance(1.5f, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "other"}));
    // A negative answer means that nothing is pending; zero would read as due now.
    EXPECT_LT(Invocations::SecondsLeft(host, "Refresh"), 0.0f);
}

TEST_F(InvocationsTest, DueCallsRunEarliestFirstAndMayReArmThemselves) {
    int retries = 0;
    // The function captures itself by reference so it can be armed again from inside its own call.
    // It re-arms after runs one and two and stops at the third.
    std::function<void()> retry = [&] {
        log.push_back("retry" + std::to_string(++retries));
        if (retries < 3) Invocations::Invoke(host, "Retry", 0.2f, retry);
    };
    Invocations::Invoke(host, "B", 0.3f, [&] { log.push_back("B"); });
    Invocations::Invoke(host, "A", 0.1f, [&] { log.push_back("A"); });
    Invocations::Invoke(host, "Retry", 0.0f, retry);
    engine.Step(1.0f);  // one long frame: everything due runs in time order
    // Due times are 0, 0.1 and 0.3 s, the reverse of the arming order. The retry armed during this
    // frame waits for a later one, although its 0.2 s would fit in the long step.
    EXPECT_EQ(log, (std::vector<std::string>{"retry1", "A", "B"}));
    engine.Advance(1.0f, 0.1f);
    EXPECT_EQ(retries, 3);
}

TEST_F(InvocationsTest, ACallWhoseOwnerIsDestroyedNeverRuns) {
    Host* other = GameObject::Create("Other")->AddComponent<Host>();
    Invocations::Invoke(other, "Load", 0.2f, [&] { log.push_back("dead"); });
    // Same name, different owner: the two calls are kept apart, so losing one leaves the other
    // armed.
    Invocations::Invoke(host, "Load", 0.2f, [&] { log.push_back("alive"); });
    Destroy(other->gameObject());
    engine.Advance(1.0f, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"alive"});
    EXPECT_FALSE(Invocations::IsInvoking(other, "Load"));
}

}  // namespace
