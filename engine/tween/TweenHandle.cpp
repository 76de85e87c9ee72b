/*
 * Forwards chained calls to a tween held by weak reference, so a handle does not keep its tween
 * alive. Once the tween is gone, setters and controls do nothing and queries return false or zero;
 * adding to a lost sequence logs an error. Calls that may change the tween go through get(), which
 * disarms it, while queries lock tween_ directly and leave the pass's record in use. Awaiting a
 * handle polls the tween until it has finished.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceTween.h"

namespace engine {
namespace {
// Timing and start values are fixed once a tween plays (or sits in a sequence being laid out).
bool CanRetime(const Tween& t, const char* what) {
    // Going back to time 0 clears this flag, so a top-level tween that was rewound accepts new
    // timing again.
    if (t.everAdvanced()) {
        LogError("{}: the tween has already started", what);
        return false;
    }
    if (t.parent()) {
        LogError("{}: the tween is already placed in a sequence", what);
        return false;
    }
    return true;
}

// A tween that is gone, killed or has lost its target counts as finished too, so a routine waiting
// on it is not left suspended. An endless tween that nobody completes or kills keeps its waiter
// waiting.
bool Finished(const std::weak_ptr<Tween>& weak) {
    auto t = weak.lock();
    return !t || !t->active() || t->complete();
}
}  // namespace

// Disarms before handing out the pointer, because callers here write fields such as ease directly,
// and those writes do not pass through a Tween method that would do it.
std::shared_ptr<Tween> TweenHandle::get() const {
    auto t = tween_.lock();
    if (t) t->Disarm();
    return t;
}

// Leaves overshoot and period alone, so values from an earlier three-argument call stay in force.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto t = get()) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto t = get()) {
        t->ease = ease;
        t->overshoot = overshootOrAmplitude;
        t->period = period;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Negative values become 0, and so does NaN, because it fails the comparison.
    if (auto t = get(); t && CanRetime(*t, "SetDelay")) t->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto t = get(); t && CanRetime(*t, "SetLoops")) {
        // Stored unchecked: TotalLoops raises 0 to 1 and reads any negative count as endless, or
        // as one loop inside a sequence.
        t->loops = loops;
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto t = get()) t->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetId(TweenId id) {
    if (auto t = get()) t->id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
    if (auto t = get()) t->SetTarget(target);
    return *this;
}

TweenHandle& TweenHandle::SetLink(GameObject* go) {
    if (auto t = get()) t->SetLink(go);
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    // Less strict than CanRetime: a tween already placed in a sequence may still change this, as
    // it affects the values and not the length.
    if (auto t = get(); t && !t->everAdvanced()) t->relative = relative;
    else if (t) LogError("SetRelative: the tween has already started");
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    // Looked at only once the tween has completed, so it can be changed while the tween plays.
    if (auto t = get()) t->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetSnapping(bool snapping) {
    if (auto t = get()) t->snapping = snapping;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    // Each slot holds one callback, so a second call replaces the first.
    if (auto t = get()) t->onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (auto t = get()) t->onUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto t = get()) t->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
    if (auto t = get()) t->onKill = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
    if (auto t = get()) t->onStepComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::Pause() {
    if (auto t = get()) t->Pause();
    return *this;
}

TweenHandle& TweenHandle::Play() {
    if (auto t = get()) t->Play();
    return *this;
}

TweenHandle& TweenHandle::Restart() {
    if (auto t = get()) t->Restart();
    return *this;
}

TweenHandle& TweenHandle::Rewind() {
    if (auto t = get()) t->Rewind();
    return *this;
}

TweenHandle& TweenHandle::Complete() {
    if (auto t = get()) t->Complete();
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto t = get()) t->Kill(complete);
}

TweenHandle& TweenHandle::Goto(float seconds, bool andPlay) {
    if (auto t = get()) t->Goto(seconds, andPlay);
    return *this;
}

bool TweenHandle::IsActive() const {
    auto t = tween_.lock();
    return t && t->active();
}

bool TweenHandle::IsPlaying() const {
    auto t = tween_.lock();
    return t && t->playing();
}

bool TweenHandle::IsComplete() const {
    auto t = tween_.lock();
    return t && t->complete();
}

float TweenHandle::Elapsed() const {
    auto t = tween_.lock();
    return t ? t->elapsed() : 0.0f;
}

float TweenHandle::Duration() const {
    // The duration setting of a single loop, with neither delay nor loop count in it.
    auto t = tween_.lock();
    return t ? t->duration : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    auto t = tween_.lock();
    return t ? t->completedLoops() : 0;
}

// A tween that has already finished does not suspend the routine at all.
bool TweenHandle::await_ready() const { return Finished(tween_); }

void TweenHandle::await_suspend(Routine::Handle h) const {
    // The predicate owns a weak copy, so it does not depend on this handle staying in place and
    // does not keep the tween alive while the routine waits.
    std::weak_ptr<Tween> weak = tween_;
    detail::Suspend(h, WaitKind::Until, 0, [weak] { return Finished(weak); });
}

// ---- sequences ----

SequenceHandle::SequenceHandle(std::weak_ptr<SequenceTween> seq)
    : TweenHandle(std::weak_ptr<Tween>(seq.lock())), seq_(std::move(seq)) {}

// Reports a lost sequence, where get() returns null silently.
std::shared_ptr<SequenceTween> SequenceHandle::seq() const {
    auto s = seq_.lock();
    if (!s) Log::Error("The sequence is gone; nothing was added");
    return s;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // The child is disarmed by its own get(). If its tween is gone, null is passed on, as no check
    // is made here.
    if (auto s = seq()) s->Append(tween.get());
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto s = seq()) s->Join(tween.get());
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) {
    if (auto s = seq()) s->Insert(atSeconds, tween.get());
    return *this;
}

SequenceHandle& SequenceHandle::Prepend(const TweenHandle& tween) {
    if (auto s = seq()) s->Prepend(tween.get());
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto s = seq()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto s = seq()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    // The callback is moved only when the sequence still exists; otherwise it is destroyed with
    // the parameter.
    if (auto s = seq()) s->AppendCallback(std::move(fn));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto s = seq()) s->InsertCallback(atSeconds, std::move(fn));
    return *this;
}

SequenceHandle& SequenceHandle::PrependCallback(std::function<void()> fn) {
    if (auto s = seq()) s->PrependCallback(std::move(fn));
    return *this;
}

}  // namespace engine
