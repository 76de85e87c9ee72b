// Routines: waits on both clocks, nesting, stopping, and dying with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// An empty behaviour, enough to own routines.
struct Host : Behaviour {};

// Members are built in declaration order, so the engine exists before host's initialiser creates
// its object. Keep engine first.
class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
};

// The routine's frame holds log as a reference across its waits, so the vector must outlive the
// routine. The seconds and the clock choice are copied into the frame.
Routine Waits(std::vector<std::string>& log, float seconds, bool realtime) {
    log.push_back("begin");
    if (realtime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    log.push_back("end");
}

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWait) {
    host->StartCoroutine(Waits(log, 1.0f, false));
    // No Step has run yet, so "begin" can only come from inside StartCoroutine.
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

// framesAt10Hz counts steps of 0.1 s. The value 100 equals the loop's cap in the test and so means
// that the wait was not reached.
struct WaitCase { const char* name; float seconds; bool realtime; float timeScale; int framesAt10Hz; };

class RoutineWaitTable : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTable, ResumesOnTheFrameTheWaitIsReached) {
    const auto& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    host->StartCoroutine(Waits(log, c.seconds, c.realtime));
    int frames = 0;
    // "begin" is logged at the start, so a second entry means that the wait is over. The cap of
    // 100 ends the loop for the row whose clock stands still.
    while (log.size() < 2 && frames < 100) {
        engine.Step(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesAt10Hz);
}

// A wait of 0.25 s is still short at 0.2 after two frames and is passed at 0.3, hence 3. At half
// time scale each frame adds 0.05 s, so 0.3 s takes 6. The exact 0.3 s row also requires that
// float rounding does not push the end to a fourth frame.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTable,
    ::testing::Values(
        WaitCase{"ZeroStillYieldsAFrame", 0.0f, false, 1, 1},
        WaitCase{"ExactBoundary", 0.3f, false, 1, 3},
        WaitCase{"BetweenFrames", 0.25f, false, 1, 3},
        WaitCase{"HalfTimeScaleDoubles", 0.3f, false, 0.5f, 6},
        WaitCase{"RealtimeIgnoresFrozenTime", 0.3f, true, 0.0f, 3},
        WaitCase{"FrozenScaledNeverResumes", 0.3f, false, 0.0f, 100}),
    [](const auto& info) { return std::string(info.param.name); });

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-begin");
    co_await NextFrame();
    log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent-begin");
    // The child starts at once, within the same call, and runs to its own first wait before
    // anything returns to StartCoroutine's caller.
    co_await Child(log);
    log.push_back("parent-after-child");
    co_await NextFrame();
    log.push_back("parent-end");
}

TEST_F(RoutineTest, NestedRoutineResumesItsCallerWhenItEnds) {
    auto handle = host->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    // This one step finishes the child and also carries the parent on to its next wait. The parent
    // loses no extra frame when a nested routine ends.
    engine.Step(0.016f);
    EXPECT_EQ(log.back(), "parent-after-child");
    EXPECT_TRUE(handle.running());
    engine.Step(0.016f);
    EXPECT_EQ(log.back(), "parent-end");
    EXPECT_FALSE(handle.running());
}

// Takes the handle of a routine that was started on its own, unlike Parent, which awaits a routine
// it has just created.
Routine WaitFor(Coroutine other, std::vector<std::string>& log) {
    co_await other;
    log.push_back("other-done");
}

TEST_F(RoutineTest, AwaitingAStartedRoutineWaitsForItsEnd) {
    auto first = host->StartCoroutine(Waits(log, 0.2f, false));
    host->StartCoroutine(WaitFor(first, log));
    engine.Step(0.1f);
    EXPECT_EQ(log.size(), 1u);
    engine.Step(0.1f);  // first ends in this frame's routine pass
    engine.Step(0.1f);  // the waiter sees it on the next
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "other-done"}));
}

// Counts before it waits, so n is already 1 when StartCoroutine returns and grows by one a frame
// after that. It has no end of its own and must be stopped from outside.
Routine Counter(int& n) {
    for (;;) {
        ++n;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StoppingByHandleOrAllStopsForGood) {
    int a = 0, b = 0;
    auto ha = host->StartCoroutine(Counter(a));
    host->StartCoroutine(Counter(b));
    engine.Step(0.016f);
    host->StopCoroutine(ha);
    // Both counters are 1 at the start and 2 after the first step. Only b is still running here,
    // so it reaches 3 while a stays at 2.
    engine.Step(0.016f);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    host->StopAllCoroutines();
    engine.Advance(0.1f);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesDisablingDoesNot) {
    int n = 0;
    host->StartCoroutine(Counter(n));
    host->SetEnabled(false);
    engine.Step(0.016f);
    EXPECT_EQ(n, 2) << "a disabled behaviour's routines go on";
    // Switching the object off ends the routine and does not merely pause it: after switching it
    // on again n stays at 2.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    engine.Advance(0.1f);
    EXPECT_EQ(n, 2);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    int n = 0;
    host->gameObject()->SetActive(false);
    LogCapture logs;
    auto h = host->StartCoroutine(Counter(n));
    EXPECT_FALSE(h.running());
    // Zero shows that the body was not entered at all, since Counter adds one before its first
    // wait.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
}

// Reports through the pointer when it is destroyed, which for a local of a routine is when the
// frame holding it goes.
struct Destructible {
    bool* destroyed;
    ~Destructible() { *destroyed = true; }
};

Routine Holder(bool* destroyed, int* resumed) {
    Destructible d{destroyed};
    // The routine is suspended here with d alive in its frame, so destroyed can turn true only if
    // the suspended frame itself is destroyed.
    co_await WaitForSeconds(1.0f);
    ++*resumed;
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwnerAndFreeTheirFrames) {
    bool destroyed = false;
    int resumed = 0;
    host->StartCoroutine(Holder(&destroyed, &resumed));
    Destroy(host->gameObject());
    engine.Step(0.016f);
    EXPECT_TRUE(destroyed) << "the frame's locals are destroyed with the owner";
    // Runs well past the 1 s wait, so a routine that had outlived its owner would have raised
    // resumed by now.
    engine.Advance(2.0f, 0.1f);
    EXPECT_EQ(resumed, 0);
}

// The stop is called from inside the routine it stops. The call returns into the running body,
// which goes on to the next wait and is not resumed from there, so after stays 0.
Routine StopsItself(Behaviour* self, int& after) {
    co_await NextFrame();
    self->StopAllCoroutines();
    co_await NextFrame();
    ++after;
}

TEST_F(RoutineTest, ARoutineCanStopItselfSafely) {
    int after = 0;
    host->StartCoroutine(StopsItself(host, after));
    engine.Advance(0.1f);
    EXPECT_EQ(after, 0);
}

// Waits a frame before it throws, so the exception leaves the body during engine.Step and not
// during StartCoroutine.
Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("kaput");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALoggedError) {
    LogCapture logs;
    auto h = host->StartCoroutine(Throws());
    engine.Step(0.016f);
    EXPECT_TRUE(logs.Contains("kaput", LogLevel::Error));
    EXPECT_FALSE(h.running());
}

Routine EndOfFrame(std::vector<std::string>& log) {
    co_await WaitForEndOfFrame();
    log.push_back("eof1");
    co_await WaitForEndOfFrame();
    log.push_back("eof2");
}

// log has no initial value and Update writes through it, so it must be set before the first step.
struct UpdateLogger : Behaviour {
    std::vector<std::string>* log;
    void Update() override { log->push_back("update"); }
};

TEST_F(RoutineTest, EndOfFrameWaitsResumeAfterUpdateOncePerFrame) {
    auto* u = GameObject::Create("U")->AddComponent<UpdateLogger>();
    u->log = &log;
    host->StartCoroutine(EndOfFrame(log));
    engine.Step(0.016f);
    engine.Step(0.016f);
    // The routine waits twice in a row, yet each frame lets it pass one wait only, and each time
    // after that frame's update.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "eof1", "update", "eof2"}));
}

// flag is a reference and the lambda captures it by reference, so the test can change its own
// variable later and the waiting routine sees it.
Routine Until(const bool& flag, int& done) {
    co_await WaitUntil([&] { return flag; });
    ++done;
}

TEST_F(RoutineTest, WaitUntilTestsOncePerFrame) {
    bool flag = false;
    int done = 0;
    host->StartCoroutine(Until(flag, done));
    engine.Advance(0.1f);
    EXPECT_EQ(done, 0);
    flag = true;
    engine.Step(0.016f);
    EXPECT_EQ(done, 1);
}

}  // namespace
