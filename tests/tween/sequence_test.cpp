// Sequences: layout, large steps, callbacks in order, loops, ownership of children.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/tween/TweenFixture.h"

using namespace engine;
using namespace tween_test;

namespace {

using TweenSequence = TweenFixture;

// Lays out a sequence with every kind of placement and crosses it in one step. Each child must
// still be started and finished in order, since LocalMoveX on a keeps the y that the earlier
// LocalMove left.
TEST_F(TweenSequence, OneHugeStepLeavesEveryChildAtItsEndValue) {
    Transform* a = Make("A", {0.1f, 0.3f, 0});
    Transform* b = Make("B", {-0.7f, 0.2f, 0});
    auto seq = tweens::Sequence();
    seq.Append(tweens::LocalMove(a, {1.3f, 2.7f, 0}, 0.5f).SetEase(Ease::OutBack))
        .Join(tweens::Scale(a, 2.2f, 0.5f).SetEase(Ease::OutElastic))
        .Append(tweens::LocalMoveX(a, 5.1f, 0.3f))
        .Insert(0.1f, tweens::LocalRotate(b, {0, 0, 90}, 0.2f))
        .AppendInterval(0.4f)
        .Append(tweens::ScaleX(b, 3.3f, 0.2f).SetLoops(3, LoopType::Yoyo))
        .Prepend(tweens::LocalMoveY(b, 4.1f, 0.25f));
    // Prepend, first move, second move, interval and three yoyo loops of 0.2 add up. The joined
    // scale runs beside the first move and the inserted rotation ends before the sequence does, so
    // neither adds time.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.25f + 0.5f + 0.3f + 0.4f + 0.6f);
    engine.Step(100);
    // Exact equality: the overshooting eases and the huge step must leave no rounding error at the
    // end.
    EXPECT_EQ(a->localPosition(), Vector3(5.1f, 2.7f, 0));
    EXPECT_EQ(a->localScale(), Vector3(2.2f));
    EXPECT_EQ(b->localPosition().y, 4.1f);
    // Three yoyo loops go out, back and out again, so the odd count finishes on the end value.
    EXPECT_EQ(b->localScale().x, 3.3f);
    EXPECT_NEAR(b->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, LeftoverTimeCarriesIntoTheNextChild) {
    Transform* t = Make();
    auto seq = tweens::Sequence();
    seq.Append(tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear))
        .Append(tweens::LocalMoveX(t, 3, 1).SetEase(Ease::Linear));  // starts from where the first ended
    engine.Step(1.5f);
    // The first move uses 1 s and the second gets the remaining 0.5 s, from 1 halfway to 3. Had
    // the second taken its start when it was created, x would be 1.5.
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-5f);
    engine.Step(0.25f);
    EXPECT_NEAR(t->localPosition().x, 2.5f, 1e-5f);
}

TEST_F(TweenSequence, JoinInsertPrependAndIntervalsPlaceChildren) {
    Transform* t = Make();
    auto seq = tweens::Sequence();
    seq.Append(tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear))   // 0.5 .. 1.5 after the prepends
        .Join(tweens::LocalMoveY(t, 1, 0.5f).SetEase(Ease::Linear))  // 0.5 .. 1.0
        .AppendInterval(0.5f)                                         // 1.5 .. 2.0 quiet
        .Insert(1.0f, tweens::LocalMoveZ(t, 1, 0.5f).SetEase(Ease::Linear))  // 1.5 .. 2.0 (shifted)
        .PrependInterval(0.25f)
        .Prepend(tweens::Scale(t, 2, 0.25f).SetEase(Ease::Linear));  // 0 .. 0.25
    // The appended parts take 1 + 0.5 s and the two prepends 0.25 s each; the inserted child ends
    // together with the interval and adds nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    engine.Step(0.25f);
    EXPECT_EQ(t->localScale(), Vector3(2));
    // The scale has just ended at 0.25 s, but the moves wait for the prepended interval until 0.5
    // s.
    EXPECT_EQ(t->localPosition(), Vector3(0));
    engine.Step(0.5f);  // 0.75
    // At 0.75 s both moves are 0.25 s in: a quarter of the 1 s move and half of the 0.5 s move.
    EXPECT_NEAR(t->localPosition().x, 0.25f, 1e-5f);
    EXPECT_NEAR(t->localPosition().y, 0.5f, 1e-5f);
    engine.Step(1.0f);  // 1.75
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_NEAR(t->localPosition().z, 0.5f, 1e-5f);
}

// The parameter is the frame length in seconds.
class TweenSequenceCallbacks : public TweenFixture, public ::testing::WithParamInterface<float> {};

TEST_P(TweenSequenceCallbacks, EveryCallbackFiresOnceInTimeOrder) {
    Transform* t = Make();
    auto seq = tweens::Sequence();
    seq.AppendCallback(Rec("cb0"))
        .Append(tweens::LocalMoveX(t, 1, 1).OnStart(Rec("A.start")).OnComplete(Rec("A.complete")))
        .AppendCallback(Rec("cb1"))
        .Append(tweens::LocalMoveX(t, 2, 1).OnStart(Rec("B.start")).OnComplete(Rec("B.complete")))
        .InsertCallback(1.5f, Rec("cbMid"))
        .AppendCallback(Rec("cb2"));
    seq.OnStart(Rec("seq.start")).OnComplete(Rec("seq.complete")).OnKill(Rec("seq.kill"));
    // Steps of 0.01 s separate most events, 0.5 s steps match the times at which they are due, and
    // 100 s crosses them all in one frame; the log must be the same each time.
    RunOut(seq, GetParam());
    // At one instant: children ending, then the sequence's callbacks, then children starting.
    EXPECT_EQ(log, (Lines{"seq.start", "cb0", "A.start", "A.complete", "cb1", "B.start", "cbMid", "B.complete",
                          "cb2", "seq.complete", "seq.kill"}));
    EXPECT_EQ(t->localPosition().x, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Steps, TweenSequenceCallbacks, ::testing::Values(0.01f, 0.5f, 100.0f));

TEST_F(TweenSequence, NestedSequenceEventsInterleaveWithTheirSiblings) {
    auto inner = tweens::Sequence();
    inner.InsertCallback(0.5f, Rec("inner@0.75")).AppendInterval(0.5f);
    auto sibling = tweens::Sequence();
    sibling.InsertCallback(0.7f, Rec("sibling@0.7"));
    auto outer = tweens::Sequence();
    // The inner callback is due at 0.25 + 0.5 = 0.75 s of the outer sequence. The children are
    // inserted out of time order, so the log shows that events run by time and not by insertion,
    // even across nested sequences in one step.
    outer.Insert(0.25f, inner).Insert(0, sibling).InsertCallback(0.6f, Rec("outer@0.6"));
    engine.Step(10);
    EXPECT_EQ(log, (Lines{"outer@0.6", "sibling@0.7", "inner@0.75"}));
}

TEST_F(TweenSequence, RestartLoopsResetChildrenAndYoyoLoopsPlayBack) {
    Transform* r = Make("R");
    Transform* y = Make("Y");
    auto restart = tweens::Sequence();
    restart.Append(tweens::LocalMoveX(r, 1, 1).SetEase(Ease::Linear))
        .Append(tweens::LocalMoveX(r, 2, 1).SetEase(Ease::Linear))
        .SetLoops(2);
    auto yoyo = tweens::Sequence();
    yoyo.AppendCallback(Rec("at0"))
        .Append(tweens::LocalMoveX(y, 1, 1).SetEase(Ease::Linear))
        .AppendCallback(Rec("at1"))
        .Append(tweens::LocalMoveX(y, 2, 1).SetEase(Ease::Linear))
        .AppendCallback(Rec("at2"));
    yoyo.SetLoops(2, LoopType::Yoyo);
    engine.Step(1.5f);
    // Both sequences last 2 s per loop; 1.5 s is halfway through the second child, from 1 to 2.
    EXPECT_NEAR(y->localPosition().x, 1.5f, 1e-5f);
    engine.Step(1.0f);  // 2.5: second loop
    EXPECT_NEAR(r->localPosition().x, 0.5f, 1e-5f) << "restart loop starts from the first child's start";
    // 0.5 s into the backward loop matches 2 - 0.5 = 1.5 s of the forward one.
    EXPECT_NEAR(y->localPosition().x, 1.5f, 1e-5f) << "yoyo loop runs back";
    engine.Step(1.0f);  // 3.5
    EXPECT_NEAR(y->localPosition().x, 0.5f, 1e-5f);
    engine.Step(1.0f);
    // After 4.5 s both are done: the restart loop rests at its last end value, the yoyo with two
    // loops back at its start.
    EXPECT_EQ(r->localPosition().x, 2.0f);
    EXPECT_EQ(y->localPosition().x, 0.0f);
    // Crossed going and coming back; the turning point at 2 s counts once.
    EXPECT_EQ(log, (Lines{"at0", "at1", "at2", "at1", "at0"}));
}

TEST_F(TweenSequence, KillByTargetSparesTweensInsideASequence) {
    Transform* t = Make();
    auto child = tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear);
    auto seq = tweens::Sequence();
    seq.Append(child);
    auto own = tweens::LocalMoveY(t, 1, 1);
    engine.Step(0.25f);
    // The count covers only the free tween; the child that belongs to the sequence is neither
    // killed nor counted.
    EXPECT_EQ(tweens::Kill(t), 1);
    EXPECT_FALSE(own.IsActive());
    EXPECT_TRUE(seq.IsPlaying());
    EXPECT_TRUE(tweens::IsTweening(t)) << "the sequence still moves it";
    engine.Step(0.25f);
    // Half of the 1 s move has passed, so the sequence wasn't disturbed by the kill.
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
    seq.Kill();
    EXPECT_FALSE(child.IsActive()) << "killing a sequence kills its children";
}

TEST_F(TweenSequence, ChildrenAreControlledOnlyThroughTheirSequence) {
    Transform* t = Make();
    auto child = tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear);
    auto seq = tweens::Sequence();
    seq.Append(child);
    engine.Step(0.25f);
    LogCapture capture;
    child.Kill();
    child.Pause();
    // Each refused call on the child logs one error, and the position check below shows that the
    // child kept playing.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    engine.Step(0.25f);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-5f);
    seq.Append(tweens::LocalMoveY(t, 1, 1));  // too late: it plays already
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
    engine.Step(1);
    // 1.5 s have passed in all. The sequence is 1 s long; had the late append been accepted, it
    // would last 2 s and still be active.
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, SequenceIsDroppedWhenAChildsTargetIsDestroyed) {
    Transform* t = Make();
    auto seq = tweens::Sequence();
    seq.Append(tweens::LocalMoveX(t, 1, 1)).AppendCallback(Rec("after")).OnKill(Rec("kill"));
    engine.Step(0.25f);
    Destroy(t->gameObject());
    engine.Step(0.25f);
    engine.Step(5);
    // Losing the target drops the sequence silently: neither the later callback nor OnKill runs,
    // even after a step far beyond the end.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, KillingTheSequenceFromItsOwnCallbackStopsTheRest) {
    Transform* t = Make();
    // The callback below captures this handle by reference, so the variable has to live until the
    // step has run.
    SequenceHandle seq = tweens::Sequence();
    seq.AppendCallback(Rec("first"))
        .AppendInterval(0.5f)
        .AppendCallback([&] { seq.Kill(); })
        .Append(tweens::LocalMoveX(t, 1, 1))
        .AppendCallback(Rec("never"))
        .OnComplete(Rec("complete"))
        .OnKill(Rec("kill"));
    engine.Step(100);
    // The kill happens at 0.5 s inside a single 100 s step, so the rest of that same step must be
    // given up. OnKill still runs, OnComplete doesn't, and the move never starts.
    EXPECT_EQ(log, (Lines{"first", "kill"}));
    EXPECT_EQ(t->localPosition().x, 0.0f);
}

TEST_F(TweenSequence, CallbackOnlySequenceAndDelayedSequence) {
    auto instant = tweens::Sequence();
    // A sequence of callbacks alone has no length, so it fires and finishes in the first step.
    instant.AppendCallback(Rec("now"));
    auto delayed = tweens::Sequence();
    delayed.AppendCallback(Rec("later"));
    delayed.SetDelay(0.5f);
    engine.Step(0.25f);
    EXPECT_EQ(log, (Lines{"now"}));
    // This step lands exactly on the 0.5 s delay, which already counts as elapsed.
    engine.Step(0.25f);
    EXPECT_EQ(log, (Lines{"now", "later"}));
}

}  // namespace
