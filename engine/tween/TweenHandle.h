#pragma once
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {

class SequenceTween;

/// Cheap shared handle to a tween. Every call is safe after the tween is gone (killed, completed
/// and auto-killed, or its engine destroyed): it does nothing and queries read "inactive".
/// Settings chain: `tweens::Move(t, to, 1).SetEase(Ease::OutBack).SetDelay(0.2f)`.
/// Awaitable from a routine: `co_await handle;` resumes once the tween completes or is killed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // ---- settings ----
    /// Ease of the tween; the parameters drive Back/Elastic/Flash (see Ease).
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    /// Seconds to wait before the first loop (set before the tween starts).
    TweenHandle& SetDelay(float seconds);
    /// Loop count (−1 = for ever, 0 and 1 = once) and how later loops play (set before it starts).
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Advance by unscaled time, ignoring the time scale.
    TweenHandle& SetUnscaled(bool unscaled = true);
    /// Tag for kills by target and id.
    TweenHandle& SetId(TweenId id);
    /// The object the tween belongs to (kills by target; dropped when it is destroyed).
    TweenHandle& SetTarget(Object* target);
    /// Dies silently when `go` is destroyed.
    TweenHandle& SetLink(GameObject* go);
    /// The end value is an offset from the start value (set before the tween starts).
    TweenHandle& SetRelative(bool relative = true);
    /// false keeps the tween after it completes, to be replayed, rewound or sent elsewhere.
    TweenHandle& SetAutoKill(bool autoKill);
    /// Round tweened values to whole numbers.
    TweenHandle& SetSnapping(bool snapping = true);

    // ---- callbacks (one per kind; a new one replaces the old) ----
    /// When the tween first starts playing, after its delay.
    TweenHandle& OnStart(std::function<void()> fn);
    /// Every frame the tween advances.
    TweenHandle& OnUpdate(std::function<void()> fn);
    /// When the last loop ends (never for endless loops unless completed by hand).
    TweenHandle& OnComplete(std::function<void()> fn);
    /// When the tween is killed, by hand or after completing (not when its target dies).
    TweenHandle& OnKill(std::function<void()> fn);
    /// When each loop ends.
    TweenHandle& OnStepComplete(std::function<void()> fn);

    // ---- control ----
    /// Stops advancing (keeps its place).
    TweenHandle& Pause();
    /// Advances again after Pause (or a tween made paused).
    TweenHandle& Play();
    /// From the start again (delay included), playing.
    TweenHandle& Restart();
    /// Back to the start values, paused.
    TweenHandle& Rewind();
    /// To the end at once; callbacks crossed on the way fire.
    TweenHandle& Complete();
    /// Kills the tween; with `complete` it first jumps to the end and fires OnComplete.
    void Kill(bool complete = false);
    /// To `seconds` into the loops without callbacks; paused unless `andPlay`.
    TweenHandle& Goto(float seconds, bool andPlay = false);

    // ---- queries ----
    /// The tween still exists (complete but kept tweens count).
    bool IsActive() const;
    /// Active, not paused and not complete.
    bool IsPlaying() const;
    /// Every loop played.
    bool IsComplete() const;
    /// Seconds played inside the loops (delay excluded).
    float Elapsed() const;
    /// Seconds of one loop.
    float Duration() const;
    /// Loops fully played.
    int CompletedLoops() const;
    /// The runtime tween, for engine layers (null when gone). The caller may change it, so the
    /// tween pass reads it afresh (Tween::Disarm).
    std::shared_ptr<Tween> get() const;

    // ---- awaiting from a routine ----
    /// True when there is nothing to wait for (gone, killed or complete).
    bool await_ready() const;
    /// Suspends the routine until the tween completes or is killed.
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

protected:
    std::weak_ptr<Tween> tween_;
};

/// Handle to a sequence: a handle plus the building calls. Build before the first frame it plays.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceTween> seq);

    /// Adds the tween at the end.
    SequenceHandle& Append(const TweenHandle& tween);
    /// Adds the tween together with the last item added (same start time).
    SequenceHandle& Join(const TweenHandle& tween);
    /// Adds the tween at `atSeconds` from the start.
    SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
    /// Adds the tween at the start, moving everything later.
    SequenceHandle& Prepend(const TweenHandle& tween);
    /// Empty seconds at the end.
    SequenceHandle& AppendInterval(float seconds);
    /// Empty seconds at the start.
    SequenceHandle& PrependInterval(float seconds);
    /// A callback at the end of what is built so far.
    SequenceHandle& AppendCallback(std::function<void()> fn);
    /// A callback at `atSeconds` from the start.
    SequenceHandle& InsertCallback(float atSeconds, std::function<void()> fn);
    /// A callback at the start.
    SequenceHandle& PrependCallback(std::function<void()> fn);

private:
    std::shared_ptr<SequenceTween> seq() const;
    std::weak_ptr<SequenceTween> seq_;
};

/// Awaitable: `co_await WaitForTween(h);` resumes once the tween completes or is killed.
struct WaitForTween {
    TweenHandle tween;
    explicit WaitForTween(TweenHandle h) : tween(std::move(h)) {}
    bool await_ready() const { return tween.await_ready(); }
    void await_suspend(Routine::Handle h) const { tween.await_suspend(h); }
    void await_resume() const noexcept {}
};

}  // namespace engine
