#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/fx/AnimationClip.h"
#include "engine/render/fx/AnimatorController.h"

namespace engine {

/// The running state of one animator over a controller: parameter values, the current state and
/// its time, transitions taken while time advances, and the clip events crossed on the way.
/// Knows nothing of objects; the Animator component applies what it samples.
class AnimatorPlayback {
public:
    /// Called for each event crossed, in time order; return false to stop advancing (the animator
    /// was disabled or replayed from inside the event).
    using EventSink = std::function<bool(const ClipEvent&)>;

    /// Value of one parameter (the member its type uses; triggers use `b`).
    struct Value {
        /// Float value.
        float f = 0.0f;
        /// Int value.
        int i = 0;
        /// Bool or trigger value.
        bool b = false;
    };

    /// Starts over on a controller: its default state at time 0, parameters at their defaults.
    void Reset(std::shared_ptr<const AnimatorController> controller);
    /// The controller played (null before Reset with one).
    const AnimatorController* controller() const { return controller_.get(); }
    /// The same, shared.
    const std::shared_ptr<const AnimatorController>& sharedController() const { return controller_; }

    /// Parameter value slot by index (nullptr when out of range).
    Value* parameter(int index);
    /// Read-only parameter value slot by index (nullptr when out of range).
    const Value* parameter(int index) const;

    /// Jumps to a state at a normalised time (events from that point on fire).
    void Play(int state, float normalizedTime);
    /// Advances `dt` seconds of animator time (already times the animator's speed; each state's
    /// own speed applies on top): takes transitions whose conditions hold, then moves the state's
    /// time forward, taking exit-time transitions at the moment they become due and carrying the
    /// rest of the time into the next state. Events crossed go to `sink`, once per pass, in order.
    void Advance(float dt, const EventSink& sink);

    /// Current state index (-1 without a controller).
    int state() const { return state_; }
    /// Seconds into the current state (not wrapped: a looping state keeps counting).
    float stateTime() const { return static_cast<float>(time_); }
    /// Passes played of the current state: 1.5 is halfway through the second pass.
    float normalizedTime() const;
    /// Seconds into the clip to show now (wrapped for a looping clip, held at the end otherwise).
    float sampleTime() const;
    /// The current state (null without a controller).
    const AnimatorState* currentState() const;

private:
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);
    void Enter(int state, double time);
    /// Takes transitions without exit time while one holds (a few in a row at most).
    void TakeConditionTransitions();
    /// Fires the current state's events in (t0, t1] (t0 included right after entering).
    bool FireEvents(double t0, double t1, const EventSink& sink);
    bool Allowed(const AnimatorTransition& t) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0.0;  // double: a looping state may run for hours without losing frames
    bool fresh_ = true;            // the state was just entered: an event at its start time fires
    unsigned generation_ = 0;      // changes whenever the state is replaced from outside
};

}  // namespace engine
