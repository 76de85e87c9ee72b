// One tween's timeline: callbacks, loops, delays, time scale, kills, lifetimes and awaiting.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "tests/tween/TweenFixture.h"

using namespace engine;
using namespace tween_test;

namespace {

using TweenTimeline = TweenFixture;

// ---- callbacks fire once, in order, whatever the frame step ----

class TweenCallbackOnce : public TweenFixture, public ::testing::WithParamInterface<float> {};

// The parameter is the frame step. At 100 s a single step passes all three loop ends, and each
// must still report its own "step" before the one "complete" and "kill".
TEST_P(TweenCallbackOnce, StartStepsCompleteAndKillFireOnceInOrder) {
    Transform* t = Make();
    auto h = tweens::LocalMoveX(t, 1, 1)
                 .SetEase(Ease::Linear)
                 .SetLoops(3, LoopType::Yoyo)
                 .OnStart(Rec("start"))
                 .OnStepComplete(Rec("step"))
                 .OnComplete(Rec("complete"))
                 .OnKill(Rec("kill"));
    RunOut(h, GetParam());
    EXPECT_EQ(log, (Lines{"start", "step", "step", "step", "complete", "kill"}));
    // The loops run 0 to 1, 1 to 0 and 0 to 1 again. The comparison is exact: however far the last
    // step overshoots, the end value itself must be written.
    EXPECT_EQ(t->localPosition().x, 1.0f) << "three yoyo loops end at the end value";
}

// Tiny steps, steps landing exactly on the loop ends, one loop per step, and one huge step.
INSTANTIATE_TEST_SUITE_P(Steps, TweenCallbackOnce, ::testing::Values(0.01f, 0.25f, 1.0f, 100.0f));

TEST_F(TweenTimeline, OnUpdateFiresOncePerAdvancingFrameAndNotWhilePaused) {
    int updates = 0;
    auto h = tweens::LocalMoveX(Make(), 1, 1).OnUpdate([&] { ++updates; });
    engine.Step(0.1f);
    engine.Step(0.1f);
    h.Pause();
    engine.Step(0.1f);
    EXPECT_EQ(updates, 2);
    h.Play();
    // Far past the 1 s duration, yet it counts as one advancing frame and adds one update, in the
    // same frame in which the tween ends.
    engine.Step(5.0f);
    EXPECT_EQ(updates, 3);
}

// ---- loops ----

struct LoopCase {
    // Used as the test's name by the generator below the table, so it must be unique there.
    const char* name;
    // 0 is accepted and plays once, as the ZeroPlaysOnce row shows.
    int loops;
    LoopType type;
    float midValue;  // at 1.25 s, when there is a second loop
    float endValue;
};

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// With a linear 0 to 1 move of 1 s, five steps of 0.25 s end 0.25 s into the second loop. Yoyo is
// then on its way back at 1 - 0.25 = 0.75, Restart begins anew at 0.25, and Incremental goes on
// from the first loop's end at 1.25.
TEST_P(TweenLoops, ValueMidwayAndAtTheEnd) {
    const LoopCase c = GetParam();
    Transform* t = Make();
    auto h = tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    for (int i = 0; i < 5; ++i) engine.Step(0.25f);
    // A tween that plays once is already over at 1.25 s, so its midValue is a filler and is
    // skipped.
    if (c.loops > 1) {
        EXPECT_NEAR(t->localPosition().x, c.midValue, 1e-5f);
    }
    RunOut(h, 0.25f);
    // Exact on purpose: the last write must give the end value and no sum of steps. Three
    // incremental loops end at 3, an even number of yoyo loops back at 0.
    EXPECT_EQ(t->localPosition().x, c.endValue);
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{"OneYoyo", 1, LoopType::Yoyo, 0, 1},
                                           LoopCase{"EvenYoyo", 2, LoopType::Yoyo, 0.75f, 0},  // back at start
                                           LoopCase{"OddYoyo", 3, LoopType::Yoyo, 0.75f, 1},   // at the end
                                           LoopCase{"Restart", 3, LoopType::Restart, 0.25f, 1},
                                           LoopCase{"Incremental", 3, LoopType::Incremental, 1.25f, 3},
                                           LoopCase{"ZeroPlaysOnce", 0, LoopType::Restart, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTimeline, DelayRunsBeforeTheFirstLoopOnly) {
    Transform* t = Make();
    auto h = tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2).OnStart(Rec("start"));
    // Half of the delay: neither a value nor OnStart may come through yet.
    engine.Step(0.25f);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    EXPECT_TRUE(log.empty()) << "OnStart waits for the delay";
    engine.Step(0.5f);  // 0.25 s into the first loop
    EXPECT_NEAR(t->localPosition().x, 0.25f, 1e-5f);
    engine.Step(1.0f);  // 0.25 s into the second loop: no second delay
    EXPECT_NEAR(t->localPosition().x, 0.25f, 1e-5f);
    // By now 1.75 s have passed, 0.5 s of delay and 1.25 s of play, which is one finished loop and
    // a quarter of the next.
    EXPECT_EQ(h.CompletedLoops(), 1);
    // Brings the total to 2.5 s, the delay plus two loops, so the tween ends exactly here. OnStart
    // must not have fired again for the second loop.
    engine.Step(0.75f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(log, (Lines{"start"}));
}

TEST_F(TweenTimeline, StartValueIsReadWhenTheDelayEnds) {
    Transform* t = Make();
    tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    engine.Step(0.25f);
    t->SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
    // One step that first uses up the remaining 0.25 s of delay and then plays 0.5 s. Half of the
    // way from 4 to 10 is 7; a start value read when the tween was made would give 5.
    engine.Step(0.25f + 0.5f);
    EXPECT_NEAR(t->localPosition().x, 7.0f, 1e-4f);
}

TEST_F(TweenTimeline, EndlessTweenCompletesAtTheEndOfTheLoopInProgress) {
    Transform* t = Make();
    auto h = tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(Rec("complete"));
    engine.Step(1.5f);  // halfway back in the second loop
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
    // An endless tween has no last loop, so Complete finishes the one it is in. That loop runs
    // backwards here, so the final value is 0, not 1, and it is reached without another step.
    h.Complete();
    EXPECT_EQ(t->localPosition().x, 0.0f);
    EXPECT_EQ(log, (Lines{"complete"}));
    EXPECT_FALSE(h.IsActive());
}

// ---- time scale ----

TEST_F(TweenTimeline, UnscaledTweensAndCallsRunAtTimeScaleZero) {
    Transform* scaled = Make("Scaled");
    Transform* unscaled = Make("Unscaled");
    tweens::LocalMoveX(scaled, 1, 1);
    tweens::LocalMoveX(unscaled, 1, 1).SetUnscaled();
    tweens::DelayedCall(0.5f, Rec("unscaled call"));  // delayed calls are unscaled by default
    tweens::DelayedCall(0.5f, Rec("scaled call"), false);
    // Set after the tweens are made and before the first step, so the scaled ones have gained no
    // time when the clock stops.
    Time::SetTimeScale(0);
    // 1 s of real time: enough for the unscaled tween and the unscaled call to finish, while the
    // scaled pair stays at zero.
    for (int i = 0; i < 4; ++i) engine.Step(0.25f);
    EXPECT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_EQ(unscaled->localPosition().x, 1.0f);
    EXPECT_EQ(log, (Lines{"unscaled call"}));
    Time::SetTimeScale(2);
    // At scale 2 a quarter second counts as 0.5 s, just the scaled call's delay. It would not fire
    // yet if the step were taken unscaled.
    engine.Step(0.25f);
    EXPECT_EQ(log, (Lines{"unscaled call", "scaled call"}));
}

TEST_F(TweenTimeline, DelayedCallFiresOnceAfterItsTime) {
    auto h = tweens::DelayedCall(0.5f, Rec("call")).OnComplete(Rec("complete"));
    engine.Step(0.3f);
    EXPECT_TRUE(log.empty());
    // Completes the 0.5 s. The call itself runs ahead of the OnComplete attached to it.
    engine.Step(0.2f);
    EXPECT_EQ(log, (Lines{"call", "complete"}));
    engine.Step(1.0f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(h.IsActive());
}

// ---- kill and complete ----

struct KillCase {
    const char* name;
    // Chooses tweens::Kill on the transform instead of Kill on the handle; both ways must give the
    // same log and value.
    bool byTarget;
    bool complete;
    Lines expected;
    // Whether x must have reached 1. Where it is false, x must differ from 1, so a kill that wrote
    // the end value anyway would fail.
    bool atEnd;
};

class TweenKillVsComplete : public TweenFixture, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillVsComplete, CompletionCallbackAndEndValueOnlyWhenCompleting) {
    const KillCase& c = GetParam();
    Transform* t = Make();
    auto h = tweens::LocalMoveX(t, 1, 1).OnComplete(Rec("complete")).OnKill(Rec("kill"));
    // A quarter of the duration, so the end value can only come from completing and not from
    // playing out.
    engine.Step(0.25f);
    // Kill by target returns how many tweens it ended, and just one is on this transform.
    if (c.byTarget) EXPECT_EQ(tweens::Kill(t, c.complete), 1);
    else h.Kill(c.complete);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(t->localPosition().x == 1.0f, c.atEnd);
    EXPECT_FALSE(h.IsActive());
    // Long enough to have finished the tween, had the kill left it running.
    engine.Step(1.0f);
    EXPECT_EQ(log, c.expected) << "nothing more after the kill";
}

// A completing kill reports "complete" before "kill", in the same order as a tween that plays to
// its end.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenKillVsComplete,
                         ::testing::Values(KillCase{"HandleKill", false, false, {"kill"}, false},
                                           KillCase{"HandleKillComplete", false, true, {"complete", "kill"}, true},
                                           KillCase{"TargetKill", true, false, {"kill"}, false},
                                           KillCase{"TargetKillComplete", true, true, {"complete", "kill"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three tweens share one target and two share an id. A kill with an id must match both target and
// id, so each call ends one tween and spares the rest.
TEST_F(TweenTimeline, KillByTargetAndIdSparesTheOthers) {
    Transform* t = Make();
    auto scale = tweens::Scale(t, 2, 1);
    auto move = tweens::LocalMoveX(t, 1, 1).SetId(1);
    auto turn = tweens::LocalRotate(t, {0, 0, 90}, 1).SetId("spin");
    auto other = tweens::LocalMoveX(Make("Other"), 1, 1).SetId(1);
    engine.Step(0.1f);
    EXPECT_EQ(tweens::Kill(t, 1), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(turn.IsActive());
    // The std::string is spelled out because a bare literal converts to bool more readily than to
    // std::string, and Kill also takes a bool in this place.
    EXPECT_EQ(tweens::Kill(t, std::string("spin")), 1);
    EXPECT_FALSE(turn.IsActive());
    EXPECT_EQ(tweens::Kill(t, 2), 0);
    EXPECT_TRUE(scale.IsActive());
    EXPECT_TRUE(other.IsActive()) << "same id, other target";
    // Takes the scale tween to 1.1 s, past its 1 s duration, so reaching 2 proves the kills left
    // it running.
    engine.Step(1.0f);
    EXPECT_EQ(t->localScale(), Vector3(2));
}

TEST_F(TweenTimeline, KillAllReachesTweensMadeThisFrame) {
    auto a = tweens::LocalMoveX(Make(), 1, 1);
    engine.Step(0.1f);
    // Made after the step, so no pass has seen it yet; KillAll must count and end it just like the
    // one already running.
    auto b = tweens::DelayedCall(1, Rec("call"));
    EXPECT_EQ(tweens::KillAll(), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    engine.Step(2);
    EXPECT_TRUE(log.empty());
}

// ---- callbacks that kill or start tweens ----

TEST_F(TweenTimeline, KillingItselfFromOnUpdateStopsAtOnce) {
    Transform* t = Make();
    int updates = 0;
    // Declared before its OnUpdate is set, since that callback refers to h and needs the handle to
    // be filled in when it runs.
    TweenHandle h = tweens::LocalMoveX(t, 1, 1).OnComplete(Rec("complete")).OnKill(Rec("kill"));
    h.OnUpdate([&] {
        if (++updates == 2) h.Kill();
    });
    engine.Step(0.1f);
    engine.Step(100.0f);  // the update that kills also reaches the end: no completion follows
    engine.Step(0.1f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(log, (Lines{"kill"}));
}

TEST_F(TweenTimeline, OnCompleteCanKillAnotherTweenAndStartANewOne) {
    Transform* a = Make("A");
    Transform* b = Make("B");
    Transform* c = Make("C");
    // Lives outside the callback so that the test can look at the tween started there.
    TweenHandle started;
    tweens::LocalMoveX(a, 1, 0.1f).OnComplete([&] {
        // The tween on b comes later in the same pass, so it must be dropped before its first
        // write, leaving b at 0.
        tweens::Kill(b);
        started = tweens::LocalMoveX(c, 1, 1).SetEase(Ease::Linear);
    });
    auto later = tweens::LocalMoveX(b, 1, 1).SetEase(Ease::Linear);  // after the first in the frame's order
    engine.Step(0.1f);
    EXPECT_EQ(b->localPosition().x, 0.0f) << "killed before its turn in the same pass";
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(c->localPosition().x, 0.0f) << "a tween made in a callback waits for the next frame";
    // Already playing although it has not advanced: its first 0.1 s comes with the next step and
    // gives x = 0.1.
    EXPECT_TRUE(started.IsPlaying());
    engine.Step(0.1f);
    EXPECT_NEAR(c->localPosition().x, 0.1f, 1e-5f);
}

TEST_F(TweenTimeline, KillAllFromOnCompleteStillKillsOnce) {
    // The callback kills the very tween that is completing and would be killed for being complete
    // anyway, so this guards against a second "kill".
    auto h = tweens::LocalMoveX(Make(), 1, 0.1f).OnComplete([] { tweens::KillAll(); }).OnKill(Rec("kill"));
    engine.Step(1);
    EXPECT_EQ(log, (Lines{"kill"}));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTimeline, TweenMadeBeforeTheTweenPassAdvancesInThatFrame) {
    struct Mover : Behaviour {
        void Update() override {
            // Update runs ahead of the tween pass, so the new tween gets the whole 0.5 s step at
            // once. The flag matters because Update runs again in later frames and would start
            // another tween.
            if (!made) tweens::LocalMoveX(transform(), 1, 1).SetEase(Ease::Linear);
            made = true;
        }
        bool made = false;
    };
    Transform* t = Make();
    t->gameObject()->AddComponent<Mover>();
    engine.Step(0.5f);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
}

// ---- lifetimes ----

TEST_F(TweenTimeline, TweenIsDroppedSilentlyWhenItsTargetIsDestroyed) {
    Transform* t = Make();
    // All three callbacks go to one log, so any sign of life after the target is gone would leave
    // a line.
    auto h = tweens::LocalMoveX(t, 1, 1).OnUpdate(Rec("update")).OnComplete(Rec("complete")).OnKill(Rec("kill"));
    engine.Step(0.1f);
    Destroy(t->gameObject());
    engine.Step(0.1f);  // still there during this frame's pass; gone at its end
    // The update from the step above is expected and would spoil the check, so what counts starts
    // from here.
    log.clear();
    engine.Step(0.1f);
    engine.Step(5.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.IsActive());
    h.Complete();  // controls on a dropped tween do nothing
    h.Restart();
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTimeline, RetargetedTransformTweenStillDiesWithItsTransform) {
    Transform* t = Make("Moved");
    GameObject* owner = GameObject::Create("Owner");
    auto h = tweens::LocalMoveX(t, 1, 1).SetTarget(owner);
    engine.Step(0.1f);
    // SetTarget replaced the transform as the key for kills, so a kill by the transform finds
    // nothing to count.
    EXPECT_EQ(tweens::Kill(t), 0) << "kills find it by its new target only";
    // The owner, now the target, stays alive. The tween must still end, because what it writes to
    // is gone.
    Destroy(t->gameObject());
    engine.Step(0.1f);
    engine.Step(0.1f);  // must not write to the destroyed transform
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTimeline, LinkedTweenDiesWithItsObjectAndKeepsRunningWhileInactive) {
    GameObject* owner = GameObject::Create("Owner");
    // A delayed call moves no object, so the link is what ties it to the owner's lifetime.
    auto call = tweens::DelayedCall(1, Rec("call")).SetLink(owner);
    Transform* hidden = Make("Hidden");
    hidden->gameObject()->SetActive(false);
    tweens::LocalMoveX(hidden, 1, 0.5f);
    engine.Step(0.5f);
    EXPECT_EQ(hidden->localPosition().x, 1.0f) << "inactive objects are still tweened";
    Destroy(owner);
    engine.Step(0.1f);
    // Brings the time to 1.6 s, past the 1 s delay, so the call would have fired if the link had
    // not ended it.
    engine.Step(1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(call.IsActive());
}

// Does without the fixture, because it needs to end one engine and start another by itself. The
// log and the handle are declared outside the inner block so that they outlast the first engine.
TEST(TweenLifetime, NothingSurvivesIntoTheNextEngine) {
    Lines log;
    TweenHandle h;
    {
        Engine first;
        h = tweens::LocalMoveX(GameObject::Create("T")->transform(), 1, 10).OnKill([&] { log.push_back("kill"); });
        first.Step(0.1f);
        EXPECT_EQ(tweens::PlayingCount(), 1);
    }
    EXPECT_FALSE(h.IsActive());
    // The handle now refers to an engine that is gone; controlling it must do nothing, not even
    // run the old "kill" callback.
    h.Kill(true);
    h.Restart();
    EXPECT_TRUE(log.empty()) << "an engine's end drops its tweens without callbacks";
    Engine second;
    // Asked before the second engine's first step, so a tween carried over from the first would be
    // counted here.
    EXPECT_EQ(tweens::PlayingCount(), 0);
    second.Step(0.1f);
}

// No engine exists in this test, so there is nowhere to put a tween. The factory must report that
// with one error and hand back a handle that can still be used.
TEST(TweenLifetime, FactoriesLogAndReturnAnInactiveHandle) {
    LogCapture capture;
    auto h = tweens::DelayedCall(1, [] {});
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // Chained calls on an inactive handle must pass through harmlessly, because callers write them
    // without looking at the factory's result first.
    h.SetEase(Ease::OutBack).Kill();
}

// ---- kept tweens ----

TEST_F(TweenTimeline, PausedKeptTweenPlaysInPiecesCompletesOnceAndReplays) {
    Transform* t = Make();
    int completes = 0;
    // From the origin the path is two sides of length 1, walked in 2 s, so a second of play is one
    // unit and the corner is reached at 1 s.
    auto h = tweens::Path(t, {{1, 0, 0}, {1, 1, 0}}, 2)
                 .SetEase(Ease::Linear)
                 .SetAutoKill(false)
                 .Pause()
                 .OnComplete([&] { ++completes; });
    // Paused before its first step, so this time must not count.
    engine.Step(0.5f);
    EXPECT_EQ(t->localPosition(), Vector3(0));
    h.Play();
    engine.Step(0.5f);
    h.Pause();
    engine.Step(1.0f);
    // Half a second was played and a whole one spent paused; counting the pause would have taken
    // it past the corner.
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f) << "progress survives the pause";
    h.Play();
    engine.Step(0.5f);
    // Together the three played pieces come to 2 s, so the path ends here. Being kept, the tween
    // stays active and can be replayed.
    engine.Step(1.0f);
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    engine.Step(1.0f);
    EXPECT_EQ(completes, 1);
    // Puts the transform back at the start at once, before any step, and plays on from there.
    h.Restart();
    EXPECT_EQ(t->localPosition(), Vector3(0));
    engine.Step(1.0f);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-5f);
    engine.Step(1.0f);
    EXPECT_EQ(completes, 2);
    // Goes back to the start like Restart but leaves the tween stopped.
    h.Rewind();
    EXPECT_EQ(t->localPosition(), Vector3(0));
    EXPECT_FALSE(h.IsPlaying());
}

TEST_F(TweenTimeline, GotoJumpsWithoutCallbacksAndPauses) {
    Transform* t = Make();
    auto h = tweens::LocalMoveX(t, 2, 2).SetEase(Ease::Linear).SetAutoKill(false).OnStepComplete(Rec("step"))
                 .OnComplete(Rec("complete"));
    // The tween has not been stepped yet, so Goto must start it by itself before it can write. At
    // one unit per second, 0.5 s gives x = 0.5.
    h.Goto(0.5f);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
    EXPECT_FALSE(h.IsPlaying());
    engine.Step(1.0f);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
    // Beyond the 2 s duration, so the value stops at the end. Asking it to play on does not
    // matter, as nothing is left to play.
    h.Goto(5.0f, true);
    EXPECT_EQ(t->localPosition().x, 2.0f);
    EXPECT_EQ(log, (Lines{"complete"})) << "reaching the end by Goto completes, without steps";
}

TEST_F(TweenTimeline, TimingCannotChangeOnceStarted) {
    auto h = tweens::LocalMoveX(Make(), 1, 1);
    engine.Step(0.1f);
    LogCapture capture;
    // Each setter logs its own error and changes nothing, and the chain still goes on from one to
    // the next.
    h.SetDelay(1).SetLoops(3);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    // 1.1 s in all is enough for the single loop first set; had the three loops been taken, the
    // tween would still be active.
    engine.Step(1.0f);
    EXPECT_FALSE(h.IsActive()) << "played once, as first set";
}

// ---- queries ----

TEST_F(TweenTimeline, IsTweeningAndPlayingCount) {
    Transform* a = Make("A");
    Transform* b = Make("B");
    auto move = tweens::LocalMoveX(a, 1, 1);
    auto paused = tweens::LocalMoveX(b, 1, 1).Pause();
    EXPECT_TRUE(tweens::IsTweening(a));
    EXPECT_FALSE(tweens::IsTweening(b)) << "paused";
    EXPECT_EQ(tweens::PlayingCount(), 1);
    // Ends the tween on a. The paused one on b is still there, but paused tweens are left out of
    // the count.
    engine.Step(2);
    EXPECT_FALSE(tweens::IsTweening(a));
    EXPECT_EQ(tweens::PlayingCount(), 0);
    // Counts as tweening as soon as it is played, without waiting for a step.
    paused.Play();
    EXPECT_TRUE(tweens::IsTweening(b));
}

// ---- awaiting ----

struct Host : Behaviour {};

// The handle is taken by value, so the coroutine keeps its own copy while suspended. The log is a
// reference and must outlive the routine, as the fixture's log does.
Routine AwaitTween(TweenHandle h, Lines& log) {
    co_await h;
    log.push_back("resumed");
}

// Waits through WaitForTween instead of awaiting the handle itself; the caller should see the same
// result from both.
Routine AwaitWaitForTween(TweenHandle h, Lines& log) {
    co_await WaitForTween(h);
    log.push_back("resumed");
}

TEST_F(TweenTimeline, RoutineResumesWhenTheTweenCompletes) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    auto h = tweens::LocalMoveX(Make(), 1, 0.5f).OnComplete(Rec("complete"));
    host->StartCoroutine(AwaitTween(h, log));
    engine.Step(0.25f);
    EXPECT_TRUE(log.empty());
    // The tween ends in this step, and the routine resumes within the same one, after OnComplete.
    engine.Step(0.25f);
    EXPECT_EQ(log, (Lines{"complete", "resumed"}));
}

TEST_F(TweenTimeline, RoutineResumesWhenTheTweenIsKilledOrAlreadyGone) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    auto h = tweens::LocalMoveX(Make(), 1, 5);
    host->StartCoroutine(AwaitWaitForTween(h, log));
    engine.Step(0.1f);
    h.Kill();
    // The kill comes between steps, so the waiting routine goes on in this one. A kill has to
    // release it too, or it would wait forever.
    engine.Step(0.1f);
    EXPECT_EQ(log, (Lines{"resumed"}));
    host->StartCoroutine(AwaitTween(h, log));  // a finished tween does not suspend at all
    // No step lies between, so StartCoroutine must have run the whole body before returning.
    EXPECT_EQ(log, (Lines{"resumed", "resumed"}));
}

TEST_F(TweenTimeline, ExceptionInACallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture capture;
    auto h = tweens::LocalMoveX(Make(), 1, 0.2f).OnStart([] { throw std::runtime_error("boom"); })
                 .OnComplete(Rec("complete"));
    // One step both starts and ends the tween, so the error thrown by OnStart must be caught
    // within the pass for OnComplete still to run.
    engine.Step(1);
    EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));
    EXPECT_EQ(log, (Lines{"complete"}));
}

}  // namespace
