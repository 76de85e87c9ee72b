/*
 * Moves a tween along its delay and loops, keeping the place in delayPos_, loop_ and pos_. Tick
 * calls Advance, which plays forward and fires the callbacks it crosses, while GotoTime sets the
 * place outright and fires none. Both show values through the virtual seek methods, which by
 * default end in ApplyAt. Kills and jumps raise epoch_; Advance compares it before going on after
 * a callback, since that callback may have moved or killed the tween. Changes made here call
 * Disarm so that the pass does not work from an outdated record.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {
// Seconds; absorbs float frame steps that sum to just under a boundary (as the engine's routines do).
constexpr double kEps = 1e-6;
}  // namespace

void Tween::SetTarget(Object* t) {
    Disarm();
    target_ = Ref<Object>(t);
    hasTarget_ = t != nullptr;
}

void Tween::SetLink(GameObject* go) {
    Disarm();
    link_ = Ref<GameObject>(go);
    hasLink_ = go != nullptr;
}

void Tween::SetGuard(Object* written) {
    Disarm();
    guard_ = Ref<Object>(written);
    hasGuard_ = written != nullptr;
}

bool Tween::Targets(const Object* o) const { return o && hasTarget_ && target_.get() == o; }

bool Tween::playing() const {
    if (killed_ || complete_ || !Alive()) return false;
    return parent_ ? parent_->playing() : playing_;
}

float Tween::elapsed() const {
    if (!delayDone_) return 0;
    return static_cast<float>(loop_ * LoopLength() + pos_);
}

int Tween::TotalLoops() const {
    if (loops >= 0) return std::max(1, loops);
    if (parent_ || LoopLength() <= 0) return 1;  // endless loops play once inside a sequence or at zero length
    // With loop_ at 3 and part of it played this gives 4, so the loop in progress becomes the
    // last. If loop 3 is still fresh it gives 3, because the three loops before it are already
    // complete.
    if (completeRequested_) return loopFresh_ && loop_ > 0 ? loop_ : loop_ + 1;
    return -1;
}

double Tween::TotalTime() const {
    const int L = TotalLoops();
    if (L < 0) return std::numeric_limits<double>::infinity();
    return delay + L * LoopLength();
}

double Tween::LocalTime() const {
    if (!delayDone_) return delayPos_;
    return delay + loop_ * LoopLength() + pos_;
}

bool Tween::RefuseNested(const char* what) const {
    if (!parent_) return false;
    LogError("{}: this tween belongs to a sequence; control the sequence instead", what);
    return true;
}

bool Tween::DropIfDead() {
    if (Alive()) return false;
    KillNow(false);
    return true;
}

void Tween::EnsureInit() {
    if (initialized_) return;
    initialized_ = true;
    Init();
}

// ---- control ----

void Tween::Play() {
    if (killed_ || RefuseNested("Play")) return;
    Disarm();
    playing_ = true;
}

void Tween::Pause() {
    if (killed_ || RefuseNested("Pause")) return;
    Disarm();
    playing_ = false;
}

void Tween::Restart() {
    if (killed_ || RefuseNested("Restart") || DropIfDead()) return;
    GotoTime(0);
    playing_ = true;
}

void Tween::Rewind() {
    if (killed_ || RefuseNested("Rewind") || DropIfDead()) return;
    GotoTime(0);
    playing_ = false;
}

void Tween::Complete() {
    if (killed_ || complete_ || RefuseNested("Complete") || DropIfDead()) return;
    Disarm();
    ++epoch_;  // an update of this tween in progress (we may be inside its callback) stops
    completeRequested_ = true;
    // The request flag makes TotalTime finite even for an endless tween. The extra second carries
    // the step past the end despite rounding, and Advance drops what is left after the last loop.
    Advance(TotalTime() - LocalTime() + 1.0);
    completeRequested_ = false;
    if (complete_ && autoKill && !killed_) KillNow(true);
}

void Tween::Kill(bool complete) {
    if (killed_ || RefuseNested("Kill")) return;
    if (complete) {
        Complete();
        // With autoKill off, Complete leaves the tween alive and the kill below is still due;
        // otherwise onKill has already fired.
        if (killed_) return;
    }
    KillNow(true);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (killed_ || RefuseNested("Goto") || DropIfDead()) return;
    const bool wasComplete = complete_;
    GotoTime(delay + std::max(0.0f, seconds));
    playing_ = andPlay;
    if (complete_ && !wasComplete) {
        const uint32_t ep = epoch_;
        Fire(onComplete);
        if (Unchanged(ep) && autoKill) KillNow(true);
    }
}

void Tween::KillNow(bool notify) {
    if (killed_) return;
    Disarm();
    // Marked before the children and onKill run, so a Kill from inside one of those callbacks
    // returns at once and onKill does not fire twice.
    killed_ = true;
    playing_ = false;
    ++epoch_;
    if (system_ && !parent_) system_->MarkDirty();
    KillChildren(notify);
    if (notify) Fire(onKill);
}

// ---- the pass's record ----

void Tween::Disarm() {
    if (system_ && slot_ != kNoSlot) system_->Disarm(slot_);
}

bool Tween::Arm(TweenRecord& r) const {
    // Inside a loop that has begun, playing, nothing to fire on the way and one life to watch:
    // the mid-loop branch of Advance, with the guard as the only liveness check of Alive.
    if (killed_ || parent_ || !playing_ || complete_ || !delayDone_ || !initialized_ || !started_ || loopFresh_ ||
        completeRequested_ || hasLink_ || hasChildren_ || !hasGuard_ || !guard_ || onUpdate || timeScale != 1.0f)
        return false;
    // The record carries the guard's token alone, so a target that is a different object would be
    // a second lifetime it could not watch.
    if (hasTarget_ && target_.token() != guard_.token()) return false;
    const double D = LoopLength();
    const int L = TotalLoops();
    if (!(D > 0) || (L >= 0 && completedLoops_ >= L)) return false;
    if (!DescribeWrite(r)) {
        // The refusals above leave armable as it was, since they depend on the tween's present
        // state; this one depends on its kind.
        r.armable = false;
        return false;
    }
    r.guard = guard_.token().get();
    r.pos = pos_;
    r.length = D;
    r.overshoot = overshoot;
    r.period = period;
    r.epoch = epoch_;
    r.ease = ease;
    // Odd yoyo loops run backwards, the same test ApplyAt uses.
    r.flip = loopType == LoopType::Yoyo && (loop_ & 1);
    r.snapping = snapping;
    r.unscaled = unscaled;
    r.armed = true;
    return true;
}

void Tween::FinishArmedStep(uint32_t epoch) {
    if (Unchanged(epoch)) Fire(onUpdate);
    if (complete_ && autoKill && !killed_) KillNow(true);
}

// ---- time ----

void Tween::Tick(double dt) {
    // A zero step does nothing at all, so a held tween does not fire onUpdate either.
    if (dt <= 0) return;
    Advance(dt);
    if (complete_ && autoKill && !killed_) KillNow(true);
}

void Tween::Advance(double dt) {
    if (killed_ || complete_) return;
    Disarm();
    everAdvanced_ = true;
    const uint32_t ep = epoch_;
    if (!delayDone_) {
        delayPos_ += dt;
        if (delayPos_ + kEps < delay) return;
        // Time beyond the delay goes into the loops: delay 0.5, delayPos_ at 0.4 and a step of
        // 0.25 leave 0.15 to play. The max covers a sum that passed only thanks to kEps, where the
        // difference is slightly negative.
        dt = std::max(0.0, delayPos_ - delay);
        delayPos_ = delay;
        delayDone_ = true;
    }
    EnsureInit();
    if (!started_) {
        // GotoTime leaves started_ set, so a replay does not fire onStart again.
        started_ = true;
        Fire(onStart);
        if (!Unchanged(ep)) return;
    }
    const double D = LoopLength();
    const int L = TotalLoops();
    if (L >= 0 && completedLoops_ >= L) {  // an endless tween asked to complete right at a loop end
        complete_ = true;
        Fire(onComplete);
        return;
    }
    // Each turn plays one loop or the rest of it. At zero length dt does not shrink, and it is the
    // finite count from TotalLoops that ends the iteration.
    for (;;) {
        bool includeStart = false;
        if (loopFresh_) {
            loopFresh_ = false;
            // A yoyo loop starts where the previous one ended: that instant was already crossed.
            includeStart = loop_ == 0 || loopType != LoopType::Yoyo;
            if (loop_ > 0) {
                BeginLoop(loop_);
                if (!Unchanged(ep)) return;
            }
        }
        const double toEnd = D - pos_;
        if (dt + kEps < toEnd) {
            const double p0 = pos_;
            pos_ += dt;
            SeekLoop(loop_, p0, pos_, includeStart);
            if (!Unchanged(ep)) return;
            Fire(onUpdate);
            return;
        }
        // This step reaches the end of the loop.
        dt = std::max(0.0, dt - toEnd);
        const double p0 = pos_;
        pos_ = D;
        SeekLoop(loop_, p0, D, includeStart);
        if (!Unchanged(ep)) return;
        completedLoops_ = loop_ + 1;
        const bool last = L >= 0 && completedLoops_ >= L;
        // Set before the callbacks below, so a Complete call from inside them returns at once,
        // while a Restart clears it and changes epoch_, which stops this step.
        if (last) complete_ = true;
        // A step over several loops fires onUpdate once, where it stops. With D at 1 and a step of
        // 2.5 from the start of an endless tween, two loop ends pass without it and the mid-loop
        // branch fires it at 0.5.
        if (last || dt <= kEps) {
            Fire(onUpdate);
            if (!Unchanged(ep)) return;
        }
        Fire(onStepComplete);
        if (!Unchanged(ep)) return;
        if (last) {
            Fire(onComplete);
            return;
        }
        ++loop_;
        pos_ = 0;
        loopFresh_ = true;
        // A step that lands on a loop end leaves the next loop fresh, so its BeginLoop waits for
        // the next step.
        if (dt <= kEps) return;
    }
}

void Tween::GotoTime(double c) {
    Disarm();
    ++epoch_;
    c = std::max(0.0, c);
    complete_ = false;
    completedLoops_ = 0;
    // A time equal to the delay lands here too: the next Advance finds the delay used up and puts
    // its whole step into loop 0, still fresh.
    if (c <= delay) {
        delayDone_ = false;
        delayPos_ = c;
        loop_ = 0;
        pos_ = 0;
        loopFresh_ = true;
        everAdvanced_ = c > 0;
        // Before Init there are no start values, so there is nothing to show yet.
        if (initialized_) {
            ResetLoops();
            SeekSilent(0, 0);
        }
        return;
    }
    delayDone_ = true;
    delayPos_ = delay;
    everAdvanced_ = true;
    EnsureInit();
    const double D = LoopLength();
    const int L = TotalLoops();
    const double x = c - delay;
    int k = 0;
    double p = 0;
    if (D <= 0) {
        k = L - 1;
        complete_ = true;
        completedLoops_ = L;
    } else {
        const double kd = std::floor(x / D);
        // The exact end belongs to the last loop: D 2, L 3 and x 6 give kd 3, and the tween rests
        // at the end of loop 2 instead of the start of a loop 3.
        if (L >= 0 && kd >= L) {
            k = L - 1;
            p = D;
            complete_ = true;
            completedLoops_ = L;
        } else {
            // The cap keeps a far jump in an endless tween within the range of int.
            k = static_cast<int>(std::min(kd, 1e9));
            p = std::min(D, x - kd * D);
            completedLoops_ = k;
        }
    }
    loop_ = k;
    pos_ = p;
    loopFresh_ = false;
    ResetLoops();
    // Incremental shifts add up from loop to loop, so they are rebuilt from the first loop on.
    // Loop k has then begun, which is why loopFresh_ is false.
    for (int i = 1; i <= k; ++i) BeginLoop(i);
    SeekSilent(k, p);
}

double Tween::NextEventAfter(double x) const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (x + kEps < 0) return 0;
    if (x + kEps < delay) return delay;
    const double D = LoopLength();
    if (D <= 0) return kNever;
    const int L = TotalLoops();
    // Gives the loop end strictly after x: delay 1, D 2 and x 3, itself a loop end, give k 2 and
    // the answer 5. With kEps, an end just ahead of x counts as passed.
    const double k = std::floor((x + kEps - delay) / D) + 1;
    if (L >= 0 && k > L) return kNever;
    return delay + k * D;
}

void Tween::SeekLoop(int loop, double, double p1, bool) { ApplyAt(loop, p1); }

void Tween::SeekSilent(int loop, double p) { ApplyAt(loop, p); }

void Tween::ApplyAt(int loop, double p) {
    const double D = LoopLength();
    // A zero length has no progress to measure and counts as finished, which an odd yoyo loop then
    // turns into 0.
    float u = D > 0 ? math::Clamp01(static_cast<float>(p / D)) : 1.0f;
    if (loopType == LoopType::Yoyo && (loop & 1)) u = 1 - u;
    // The flip comes before the ease, so the way back retraces the same curve.
    Apply(EvaluateEase(ease, u, overshoot, period), u);
}

void Tween::Fire(Callback& slot) {
    if (!slot) return;
    // Run from a local so the callback may replace its own slot (or kill the tween) safely.
    Callback fn = std::move(slot);
    // A moved-from std::function has an unspecified value; clearing it lets the test at the end
    // see whether a new callback was put in.
    slot = nullptr;
    try {
        fn();
    } catch (const std::exception& e) {
        LogError("Exception in a tween callback: {}", e.what());
    } catch (...) {
        Log::Error("Unknown exception in a tween callback");
    }
    if (!slot) slot = std::move(fn);
}

}  // namespace engine
