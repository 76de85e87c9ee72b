// The tween pass steps moves and scales from its compact record while they play inside a loop; a
// value tween through a getter and a setter always takes the long way. Twins of the two kinds,
// set up and controlled alike, must write the very same values and fire the same callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "tests/tween/TweenFixture.h"

using namespace engine;
using namespace tween_test;

namespace {

// Plays a tween made by a factory and its getter-and-setter twin side by side in one engine, and
// compares everything the two handles, transforms and callback logs show after a frame. The
// parameterised tests set both twins up through MakeTwins, apply the same change to each and then
// call ExpectAlike, so a new behaviour is covered by adding a row to a table. The remaining tests
// work without a twin and pin down what must happen when a tween is killed, loses an object it
// depends on, or moves up because an earlier one left. Creation order matters throughout, because
// tweens advance in the order they were made.
enum class Kind { Move, LocalMove, Scale };

TweenHandle Recorded(Kind kind, Transform* t, Vector3 to, float duration) {
    switch (kind) {
        case Kind::Move: return tweens::Move(t, to, duration);
        case Kind::LocalMove: return tweens::LocalMove(t, to, duration);
        case Kind::Scale: return tweens::Scale(t, to, duration);
    }
    // Reached only when kind holds none of the three enumerators. The switch has no default label,
    // so a compiler can warn when a new enumerator is left out here.
    return {};
}

// Builds the twin from the same property that Recorded animates and Read compares; the three
// switches must stay in step. The lambdas hold the raw pointer t, so the transform has to outlive
// the tween's last write. SetTarget is needed because the lambdas hide the transform from the
// tween: without it, the KillByTarget case could not find this twin.
TweenHandle LongWay(Kind kind, Transform* t, Vector3 to, float duration) {
    switch (kind) {
        case Kind::Move:
            return tweens::To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to,
                                       duration)
                .SetTarget(t);
        case Kind::LocalMove:
            return tweens::To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                                       to, duration)
                .SetTarget(t);
        case Kind::Scale:
            return tweens::To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to,
                                       duration)
                .SetTarget(t);
    }
    return {};
}

// Reads back the property the tween writes. For Move that is the world position even under a
// parent, so the Parented case compares what the setter was asked for, not the local value derived
// from it.
Vector3 Read(Kind kind, const Transform* t) {
    switch (kind) {
        case Kind::Move: return t->position();
        case Kind::LocalMove: return t->localPosition();
        case Kind::Scale: return t->localScale();
    }
    return {};
}

/// Controls a twin before frame `frame` is stepped; `log` is that twin's callback log.
using Control = std::function<void(TweenHandle& h, Lines& log, int frame)>;

struct TwinCase {
    // Becomes the test's name through the generator at the end of the table, so it must be unique
    // there and made of letters and digits.
    const char* name;
    Kind kind;
    // Called for both twins in each frame, the recorded one first. It must keep no state of its
    // own between calls, or the second twin would be treated differently from the first.
    Control control;
    // This field and the two below have defaults, so a row spells out only what differs.
    // Initialisers go by position, though: a row that sets parented must repeat 1.0f / 60 and 1
    // before it.
    float dt = 1.0f / 60;
    float timeScale = 1;
    bool parented = false;
};

/// A tween of each kind on its own transform, with the same start pose and callback logs.
class TwinFixture : public TweenFixture {
protected:
    struct Twin {
        Transform* transform = nullptr;
        TweenHandle handle;
        Lines log;
    };

    // Fills both twins and must run before Control or ExpectAlike, which use the handles and
    // transforms it sets. Start pose, end value and the 1.3 s duration are shared, so any
    // difference seen later comes from how the tween is stepped.
    void MakeTwins(Kind kind, bool parented) {
        kind_ = kind;
        Transform* parent = nullptr;
        if (parented) {
            parent = Make("Parent", {1, 2, 0});
            // Rotation and uneven scale make world and local positions differ in more than an
            // offset, so mixing up the two spaces would show in the compared values.
            parent->SetLocalEulerAngles({0, 0, 30});
            parent->SetLocalScale({2, 0.5f, 1});
        }
        for (auto* twin : {&recorded, &longWay}) {
            twin->transform = Make(twin == &recorded ? "Recorded" : "LongWay", {0.5f, -1, 0.125f});
            if (parent) twin->transform->SetParent(parent, false);
            const Vector3 to(3.3f, -1.7f, 0.25f);
            twin->handle = twin == &recorded ? Recorded(kind, twin->transform, to, 1.3f)
                                             : LongWay(kind, twin->transform, to, 1.3f);
            // The callbacks keep this pointer for as long as the tween lives. It stays valid
            // because the twins are fixture members and are not moved; a log local to this loop
            // would dangle.
            Lines* log = &twin->log;
            auto note = [log](std::string what) { return [log, what] { log->push_back(what); }; };
            twin->handle.OnStart(note("start")).OnStepComplete(note("step")).OnComplete(note("complete"))
                .OnKill(note("kill"));
        }
    }

    // Inside the class the plain name Control means this method, hence the leading :: on the
    // parameter's type.
    void Control(const ::Control& control, int frame) {
        for (auto* twin : {&recorded, &longWay}) control(twin->handle, twin->log, frame);
    }

    /// Every observable of the twins agrees.
    void ExpectAlike(const std::string& when) {
        // Adds the frame to each failure message below, which would otherwise not tell at which
        // step the twins parted.
        SCOPED_TRACE(when);
        // This method adds no tolerance here or below: the long way's result is the expected one,
        // not an approximation of it.
        EXPECT_EQ(Read(kind_, recorded.transform), Read(kind_, longWay.transform));
        EXPECT_EQ(recorded.handle.IsActive(), longWay.handle.IsActive());
        EXPECT_EQ(recorded.handle.IsPlaying(), longWay.handle.IsPlaying());
        EXPECT_EQ(recorded.handle.IsComplete(), longWay.handle.IsComplete());
        EXPECT_EQ(recorded.handle.Elapsed(), longWay.handle.Elapsed());
        EXPECT_EQ(recorded.handle.CompletedLoops(), longWay.handle.CompletedLoops());
        EXPECT_EQ(recorded.log, longWay.log);
    }

    Twin recorded, longWay;
    // Set by MakeTwins so that ExpectAlike reads the property that is being animated.
    Kind kind_ = Kind::Move;
};

class TweenRecordTwins : public TwinFixture, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(TweenRecordTwins, WriteWhatTheLongWayWrites) {
    const TwinCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    MakeTwins(c.kind, c.parented);
    // The || keeps stepping while either twin lives, so one that ends early is caught by
    // ExpectAlike rather than ending the loop. The bound of 240 frames, 4 s at 1/60, stops cases
    // whose tween is kept or does not advance. Slower cases need a larger dt to finish: four loops
    // of 1.3 s are 5.2 s, about 75 frames at 0.07 s.
    for (int frame = 0; frame < 240 && (recorded.handle.IsActive() || longWay.handle.IsActive()); ++frame) {
        Control(c.control, frame);
        // Controls come before the step, so a change at frame 20 already affects the
        // twentieth-plus-first advance, and the check after it sees the result.
        engine.Step(c.dt);
        ExpectAlike("frame " + std::to_string(frame));
        // Once the twins differ they tend to stay different, so stopping at the first bad frame
        // keeps the report to the one that matters.
        if (HasFailure()) return;
    }
}

// Settings made before the first frame.
Control Setup(std::function<void(TweenHandle&)> set) {
    // Loops and delay are refused once a tween has started, as TimingCannotChangeOnceStarted in
    // tween_test.cpp shows, so they have to be set at frame 0, ahead of the first step.
    return [set](TweenHandle& h, Lines&, int frame) {
        if (frame == 0) set(h);
    };
}

// One control at frame `at`, after a setup.
Control At(int at, std::function<void(TweenHandle&)> set, std::function<void(TweenHandle&)> setup = {}) {
    return [=](TweenHandle& h, Lines&, int frame) {
        // The setup is optional, and calling an empty std::function would throw, hence the test.
        // With at equal to 0 both run in the same frame, setup first.
        if (frame == 0 && setup) setup(h);
        if (frame == at) set(h);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenRecordTwins,
    ::testing::Values(
        TwinCase{"InOutSine", Kind::Move, Setup([](TweenHandle& h) { h.SetEase(Ease::InOutSine); })},
        TwinCase{"DefaultEase", Kind::LocalMove, Setup([](TweenHandle&) {})},
        TwinCase{"ElasticScale", Kind::Scale, Setup([](TweenHandle& h) { h.SetEase(Ease::OutElastic, 1.2f, 0.3f); })},
        TwinCase{"YoyoLoops", Kind::Move,
                 Setup([](TweenHandle& h) { h.SetLoops(4, LoopType::Yoyo).SetEase(Ease::InOutBack); }), 0.07f},
        TwinCase{"IncrementalLoops", Kind::LocalMove,
                 Setup([](TweenHandle& h) { h.SetLoops(3, LoopType::Incremental).SetEase(Ease::Linear); }), 0.1f},
        TwinCase{"LargeStepsOverLoopEnds", Kind::Move,
                 Setup([](TweenHandle& h) { h.SetLoops(5, LoopType::Yoyo).SetEase(Ease::OutBounce); }), 0.9f},
        TwinCase{"Snapping", Kind::LocalMove, Setup([](TweenHandle& h) { h.SetSnapping(); })},
        TwinCase{"Relative", Kind::Move, Setup([](TweenHandle& h) { h.SetRelative(); })},
        TwinCase{"Delay", Kind::Scale, Setup([](TweenHandle& h) { h.SetDelay(0.4f); }), 0.03f},
        TwinCase{"Parented", Kind::Move, Setup([](TweenHandle& h) { h.SetEase(Ease::InOutQuad); }), 1.0f / 60, 1,
                 true},
        TwinCase{"ParentedLocal", Kind::LocalMove, Setup([](TweenHandle&) {}), 1.0f / 60, 1, true},
        TwinCase{"UnscaledAtTimeScaleZero", Kind::Move, Setup([](TweenHandle& h) { h.SetUnscaled(); }), 1.0f / 60, 0},
        TwinCase{"ScaledAtTimeScaleZeroUntilUnscaled", Kind::Move, At(30, [](TweenHandle& h) { h.SetUnscaled(); }),
                 1.0f / 60, 0},
        TwinCase{"UnscaledSetMidwayAtHalfSpeed", Kind::LocalMove,
                 At(20, [](TweenHandle& h) { h.SetUnscaled(); }), 1.0f / 60, 0.5f},
        TwinCase{"EaseChangedMidway", Kind::Move, At(20, [](TweenHandle& h) { h.SetEase(Ease::InBounce); })},
        TwinCase{"SnappingSetMidway", Kind::Scale, At(20, [](TweenHandle& h) { h.SetSnapping(); })},
        TwinCase{"PausedAndPlayed", Kind::Move,
                 [](TweenHandle& h, Lines&, int frame) {
                     // Ten steps have been played by now, and the twenty steps of frames 10 to 29
                     // must add nothing to either twin.
                     if (frame == 10) h.Pause();
                     if (frame == 30) h.Play();
                 }},
        TwinCase{"GotoAndPlay", Kind::Move, At(20, [](TweenHandle& h) { h.Goto(0.9f, true); })},
        TwinCase{"GotoPausedThenPlay", Kind::LocalMove,
                 [](TweenHandle& h, Lines&, int frame) {
                     // About 0.33 s has been played, so this jumps backwards. Without the second
                     // argument Goto leaves the tween paused, which is why Play follows five
                     // frames later.
                     if (frame == 20) h.Goto(0.2f);
                     if (frame == 25) h.Play();
                 }},
        TwinCase{"RestartedAndRewoundKept", Kind::Move,
                 [](TweenHandle& h, Lines&, int frame) {
                     // Keeping the tween lets the later controls act after it has completed. Two
                     // loops take 2.6 s, about 156 frames, so the run restarted at frame 40 ends
                     // near frame 196, and Rewind at 200 meets a completed tween.
                     if (frame == 0) h.SetAutoKill(false).SetLoops(2, LoopType::Yoyo);
                     if (frame == 40) h.Restart();
                     if (frame == 200) h.Rewind();
                     if (frame == 210) h.Play();
                 }},
        TwinCase{"EndlessCompletedMidway", Kind::Move,
                 At(150, [](TweenHandle& h) { h.Complete(); }, [](TweenHandle& h) { h.SetLoops(-1); })},
        TwinCase{"KilledCompleting", Kind::Scale, At(30, [](TweenHandle& h) { h.Kill(true); })},
        TwinCase{"OnUpdateSetMidway", Kind::Move,
                 [](TweenHandle& h, Lines& log, int frame) {
                     // The lambda refers to the log passed in, which is this twin's own, so an
                     // update that fires for one twin and not for the other shows up in the
                     // comparison.
                     if (frame == 20) h.OnUpdate([&log] { log.push_back("update"); });
                     if (frame == 40) h.OnUpdate(nullptr);
                 }},
        TwinCase{"RetargetedAndLinkedMidway", Kind::LocalMove,
                 [](TweenHandle& h, Lines&, int frame) {
                     // Clears the target while the tween is running; both twins must react to it
                     // alike, and likewise to the cleared link ten frames later.
                     if (frame == 20) h.SetTarget(nullptr);
                     if (frame == 30) h.SetLink(nullptr);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- changes made during the pass, before the twins' turn ----

struct MidPassCase {
    const char* name;
    // Takes the transform beside the handle because the kill by target goes through the transform
    // instead.
    std::function<void(TweenHandle&, Transform*)> act;
};

class TweenRecordMidPass : public TwinFixture, public ::testing::WithParamInterface<MidPassCase> {};

TEST_P(TweenRecordMidPass, ChangeFromAnEarlierTweensCallbackTakesEffectAtTheTwinsTurn) {
    // The first tween made advances first in the pass; it ends in the fifth frame.
    tweens::LocalMoveX(Make("Earlier"), 1, 0.5f).OnComplete([this] {
        // The twins do not exist yet when this lambda is made. It captures this and looks them up
        // when it runs, in the fifth frame, by which time MakeTwins has filled them in.
        for (auto* twin : {&recorded, &longWay}) GetParam().act(twin->handle, twin->transform);
    });
    // Must come after the tween above: made earlier, the twins would already have advanced when
    // the callback runs, and the change would not land before their turn.
    MakeTwins(Kind::Move, false);
    for (int frame = 0; frame < 40; ++frame) {
        engine.Step(0.1f);
        ExpectAlike("frame " + std::to_string(frame));
        if (HasFailure()) return;
    }
}

// When the change arrives the twins have played four frames, 0.4 s of 1.3 s. None is near its end,
// and the Goto to 0.2 s is a jump backwards that plays on.
INSTANTIATE_TEST_SUITE_P(
    Changes, TweenRecordMidPass,
    ::testing::Values(MidPassCase{"Kill", [](TweenHandle& h, Transform*) { h.Kill(); }},
                      MidPassCase{"KillByTarget", [](TweenHandle&, Transform* t) { tweens::Kill(t); }},
                      MidPassCase{"Pause", [](TweenHandle& h, Transform*) { h.Pause(); }},
                      MidPassCase{"Complete", [](TweenHandle& h, Transform*) { h.Complete(); }},
                      MidPassCase{"Goto", [](TweenHandle& h, Transform*) { h.Goto(0.2f, true); }},
                      MidPassCase{"SetEase", [](TweenHandle& h, Transform*) { h.SetEase(Ease::OutExpo); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Watchers are only meant to take note, but whatever one does to the tween while its transform is
// written is seen as the long way sees it.
using TweenRecordWatched = TwinFixture;

TEST_F(TweenRecordWatched, ChangedByAWatcherOfItsTransformWhileWritten) {
    struct Watcher : TransformObserver {
        void OnTransformChanged() override {
            // Runs while the tween is in the middle of its own write, so the logs show whether a
            // callback set at this point already fires in the same frame.
            if (frame == 10) handle->OnUpdate([this] { log->push_back("update"); });
            if (frame == 20) handle->Complete();
        }
        void OnTransformDestroyed() override {}
        TweenHandle* handle = nullptr;
        Lines* log = nullptr;
        // Matches neither frame above, so a notification before the loop sets it would change
        // nothing.
        int frame = -1;
    };
    MakeTwins(Kind::Move, false);
    Watcher watchers[2];
    Twin* twins[2] = {&recorded, &longWay};
    for (int i = 0; i < 2; ++i) {
        watchers[i].handle = &twins[i]->handle;
        watchers[i].log = &twins[i]->log;
        // The transform is handed a raw pointer to a local object, which is why the observers are
        // removed before the test ends.
        twins[i]->transform->AddObserver(&watchers[i]);
    }
    for (int frame = 0; frame < 30; ++frame) {
        // Notifications arrive during the step, so the frame number has to be in place before it.
        for (auto& w : watchers) w.frame = frame;
        engine.Step(1.0f / 60);
        ExpectAlike("frame " + std::to_string(frame));  // reads the poses back, so the next write is told
    }
    // Thirty frames are 0.5 s of a 1.3 s tween, so it can be gone only because the watcher's
    // Complete took effect.
    EXPECT_FALSE(recorded.handle.IsActive());
    for (int i = 0; i < 2; ++i) twins[i]->transform->RemoveObserver(&watchers[i]);
}

using TweenRecordPass = TweenFixture;

TEST_F(TweenRecordPass, KilledBeforeItsTurnIsNotWrittenInThatPass) {
    Transform* t = Make();
    TweenHandle victim;
    // Captures victim by reference, because that tween is made afterwards so as to come later in
    // the pass.
    tweens::LocalMoveX(Make("Earlier"), 1, 0.5f).OnComplete([&] { victim.Kill(); });
    victim = tweens::Move(t, {10, 0, 0}, 2).SetEase(Ease::Linear).OnKill(Rec("kill"));
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    // Linear motion of 10 units in 2 s gives about 2.0 after four steps; a write in the fifth
    // would show as 2.5.
    const Vector3 before = t->position();
    engine.Step(0.1f);
    EXPECT_EQ(t->position(), before);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(log, (Lines{"kill"}));
}

TEST_F(TweenRecordPass, DiesSilentlyWithItsTransform) {
    Transform* parent = Make("Parent");
    Transform* child = Make("Child");
    // The child's own tween must end too, although the test destroys just the parent.
    child->SetParent(parent);
    auto own = tweens::Move(parent, {5, 0, 0}, 2).OnKill(Rec("kill")).OnComplete(Rec("complete"));
    auto inherited = tweens::LocalMove(child, {0, 5, 0}, 2).OnKill(Rec("kill")).OnComplete(Rec("complete"));
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    Destroy(parent->gameObject());  // the child goes with it
    engine.Step(0.1f);
    engine.Step(0.1f);  // must not write to the destroyed transforms
    // Longer than the 2 s duration, so a tween that had survived would complete here and leave a
    // line in the log.
    engine.Step(5.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(inherited.IsActive());
}

TEST_F(TweenRecordPass, DiesSilentlyWithAnotherTargetOrLink) {
    GameObject* owner = GameObject::Create("Owner");
    Transform* a = Make("A");
    Transform* b = Make("B");
    // Both transforms outlive the owner, so the positions below can still be read, and they stand
    // still only if losing the target or link ended the tween.
    auto targeted = tweens::Move(a, {5, 0, 0}, 2).SetTarget(owner).OnKill(Rec("kill"));
    auto linked = tweens::Move(b, {5, 0, 0}, 2).SetLink(owner).OnKill(Rec("kill"));
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    Destroy(owner);
    engine.Step(0.1f);
    // Taken after the step in which the owner was destroyed, since the tweens may still write
    // during that one.
    const Vector3 atA = a->position(), atB = b->position();
    engine.Step(0.1f);
    EXPECT_EQ(a->position(), atA);
    EXPECT_EQ(b->position(), atB);
    EXPECT_FALSE(targeted.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenRecordPass, LaterTweensAreStillControlledAfterEarlierOnesLeave) {
    Transform* a = Make("A");
    Transform* b = Make("B");
    Transform* c = Make("C");
    auto first = tweens::Move(a, {1, 0, 0}, 2);
    auto second = tweens::Move(b, {1, 0, 0}, 2);
    auto third = tweens::Move(c, {1, 0, 0}, 2);
    engine.Step(0.1f);
    first.Kill();
    engine.Step(0.1f);  // the lists close up behind the killed one
    third.Pause();
    // Positions after two steps; the next step must leave c where it is and move b on. If the
    // pause had gone to a neighbour, one of the two checks would fail.
    const Vector3 paused = c->position();
    const Vector3 moving = b->position();
    engine.Step(0.1f);
    EXPECT_EQ(c->position(), paused) << "the pause reached the third tween's own record";
    EXPECT_NE(b->position(), moving);
    second.Kill();
    engine.Step(0.1f);
    // 2 s is the full duration, so this Goto reaches the end and completes the tween at once,
    // without another step. After two removals the handle must still lead to the third tween.
    third.Play().Goto(2);
    EXPECT_EQ(c->position(), Vector3(1, 0, 0));
    EXPECT_FALSE(third.IsActive());
}

}  // namespace
