#pragma once
// The runtime object behind every tween handle. Engine layers build on it; game code uses
// TweenHandle and the factories in Tweens.h.
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class TweenSystem;
class SequenceTween;
struct TweenRecord;

/// One tween: a timeline of an optional delay followed by `loops` loops of `duration` seconds.
/// The system advances it each frame; subclasses say what a point of a loop looks like.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings (change them before the tween first advances) ----
    /// Seconds per loop.
    float duration = 0;
    /// Seconds before the first loop (not repeated by later loops).
    float delay = 0;
    /// Loop count; −1 loops for ever, 0 and 1 play once.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    /// Overshoot (Back), amplitude (Elastic) or flash count (Flash).
    float overshoot = kDefaultOvershoot;
    /// Period (Elastic, 0 = default) or decay (Flash).
    float period = 0;
    /// Advance by unscaled time (ignores the time scale).
    bool unscaled = false;
    /// Killed right after completing; false keeps it for Restart/Rewind/Goto.
    bool autoKill = true;
    /// The end value is an offset from the start value.
    bool relative = false;
    /// Round tweened values to whole numbers.
    bool snapping = false;
    /// This tween's own speed: each frame's seconds are multiplied by it (1 = as the clock,
    /// 0 = held); changeable while it plays (see TweenTimeScale.h). Top-level tweens only.
    float timeScale = 1;

private:
    // What the tween pass reads every frame, kept beside the settings in the first cache lines
    // (ten thousand tweens are bound by memory, not arithmetic).
    Ref<Object> guard_;
    Ref<Object> target_;
    Ref<GameObject> link_;
    bool hasTarget_ = false;
    bool hasGuard_ = false;
    bool hasLink_ = false;
    bool hasChildren_ = false;
    // Position: delay first, then loop `loop_` at `pos_` seconds.
    bool delayDone_ = false;
    bool loopFresh_ = true;  // loop_ has not begun yet (BeginLoop still due)
    bool initialized_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool playing_ = true;
    bool everAdvanced_ = false;
    bool completeRequested_ = false;  // an endless tween asked to finish its current loop
    uint32_t epoch_ = 0;              // bumped by kills and jumps so running updates stop
    int loop_ = 0;
    int completedLoops_ = 0;
    double delayPos_ = 0;
    double pos_ = 0;
    SequenceTween* parent_ = nullptr;

public:
    /// Callbacks; TweenHandle's setters say when each fires.
    Callback onUpdate, onStart, onComplete, onKill, onStepComplete;
    /// Tag for kills by target and id.
    TweenId id;

    /// Sets the target: kills by target find the tween, and it is dropped once the target is destroyed.
    void SetTarget(Object* target);
    /// Ties the tween to an object's lifetime: it dies silently when the object is destroyed.
    void SetLink(GameObject* go);
    /// The object the tween writes to (set by the factories): the tween dies silently with it,
    /// whatever target or link it is given later.
    void SetGuard(Object* written);
    /// The target (null when unset or destroyed).
    Object* target() const { return target_.get(); }
    /// True when `o` is the live target of this tween or of a running child of it.
    virtual bool Targets(const Object* o) const;

    // ---- control ----
    void Play();
    void Pause();
    /// Back to the start (delay included) and playing.
    void Restart();
    /// Back to the start (delay included), paused.
    void Rewind();
    /// Jumps to the end as one large step (every callback on the way fires once), then auto-kills.
    /// An endless tween ends with the loop in progress.
    void Complete();
    /// Kills: OnKill fires, OnComplete only when `complete` (which completes first).
    void Kill(bool complete = false);
    /// Jumps to `seconds` into the loops (delay skipped) without callbacks, except OnComplete when
    /// that is the end; pauses unless `andPlay`.
    void Goto(float seconds, bool andPlay = false);

    // ---- state ----
    /// Killed (by hand, after completing, or dropped with its target).
    bool killed() const { return killed_; }
    /// Every loop played (a kept tween stays complete until replayed).
    bool complete() const { return complete_; }
    /// Not killed, and target and link (and every child's) still alive.
    bool active() const { return !killed_ && Alive(); }
    /// Active, not complete and not paused (a child: while its sequence plays).
    bool playing() const;
    /// Seconds played inside the loops (delay excluded).
    float elapsed() const;
    /// Loops fully played.
    int completedLoops() const { return completedLoops_; }
    /// The sequence holding this tween, or null for a top-level tween.
    SequenceTween* parent() const { return parent_; }
    /// True once the tween has been advanced (after that its timing is fixed).
    bool everAdvanced() const { return everAdvanced_; }

    // ---- engine side ----
    /// One frame of the system: advances by `dt` seconds and auto-kills on completion.
    void Tick(double dt);
    /// Kills without completing; `notify` fires OnKill (children first).
    void KillNow(bool notify);
    /// Something about the tween changed outside the pass (or may be about to, through a handle):
    /// the pass reads it afresh instead of its record next time.
    void Disarm();
    /// Target, link and (for sequences) children alive.
    bool Alive() const {
        if (hasGuard_ && !guard_) return false;
        if (hasTarget_ && !target_) return false;
        if (hasLink_ && !link_) return false;
        return !hasChildren_ || ChildrenAlive();
    }

    /// Loops as played: −1 for endless, otherwise at least 1.
    int TotalLoops() const;
    /// Seconds of the whole timeline (delay and loops); infinite for endless tweens.
    double TotalTime() const;
    /// The tween's own position on its timeline (delay included).
    double LocalTime() const;
    /// Moves forward by `dt` seconds, firing every callback crossed once, in order.
    void Advance(double dt);
    /// Jumps to `localTime` on the timeline (delay included) without callbacks.
    void GotoTime(double localTime);
    /// The first of the tween's own timeline events (start, loop ends) after `localTime`.
    virtual double NextEventAfter(double localTime) const;

protected:
    /// Captures start values; called when the tween first enters its loops.
    virtual void Init() {}
    /// Shows the value for eased progress `eased` (linear progress `linear`) of the current loop.
    virtual void Apply(float /*eased*/, float /*linear*/) {}
    /// Loop `loop` (≥ 1) is about to play (incremental loops shift their values here).
    virtual void BeginLoop(int /*loop*/) {}
    /// Values back to those of the first loop.
    virtual void ResetLoops() {}
    /// Played from `p0` to `p1` seconds inside loop `loop`; `includeStart` when the loop starts here.
    virtual void SeekLoop(int loop, double p0, double p1, bool includeStart);
    /// Jumped to `p` seconds inside loop `loop`, without callbacks.
    virtual void SeekSilent(int loop, double p);
    virtual bool ChildrenAlive() const { return true; }
    /// Kills the children of a sequence (after this tween is marked killed, before its OnKill).
    virtual void KillChildren(bool /*notify*/) {}
    /// Length of one loop in seconds.
    virtual double LoopLength() const { return duration > 0 ? static_cast<double>(duration) : 0.0; }
    /// Evaluates the ease at `p` seconds of loop `loop` and applies it (yoyo loops run backwards).
    void ApplyAt(int loop, double p);
    /// Runs a callback slot, catching exceptions; the slot may be replaced from inside.
    static void Fire(Callback& slot);
    /// True while the call that captured `epoch` may go on (no kill or jump happened meanwhile).
    bool Unchanged(uint32_t epoch) const { return epoch_ == epoch && !killed_; }
    /// Start values captured (Init ran).
    bool initialized() const { return initialized_; }
    /// Declares children, so liveness also checks ChildrenAlive.
    void MarkHasChildren() { hasChildren_ = true; }
    /// Kinds whose loops only write a transform vector fill in what and between which values
    /// (the loop's ends) and return true; the pass then steps them from the record.
    virtual bool DescribeWrite(TweenRecord& /*record*/) const { return false; }

private:
    friend class TweenSystem;
    friend class SequenceTween;
    void EnsureInit();
    /// Logs and returns true for a tween inside a sequence, which only its sequence controls.
    bool RefuseNested(const char* what) const;
    /// A tween whose target died is dropped silently before any control touches it.
    bool DropIfDead();
    /// Fills `record` and arms it when the tween's next step inside its loop needs nothing else
    /// (see TweenRecord); false leaves it disarmed.
    bool Arm(TweenRecord& record) const;
    /// The end of a step the pass made from the record, when something changed the tween while
    /// its transform was written: what Tick does after a mid-loop write, done the long way.
    void FinishArmedStep(uint32_t epoch);

    static constexpr uint32_t kNoSlot = UINT32_MAX;
    TweenSystem* system_ = nullptr;
    uint32_t slot_ = kNoSlot;  // index in the system's lists while there (top level only)
};

}  // namespace engine
