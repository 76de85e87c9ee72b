/*
 * Plays a controller over time: picks transitions, moves the current state's clock and hands the
 * clip events it crosses to a callback. Advance does nothing until Reset has supplied a controller
 * with a state. It first takes transitions without an exit time, then moves time in slices, each
 * ending at the next exit-time transition or at the end of the step. The callback may call Reset
 * or Play mid-step; both change generation_, which makes the running Advance return without
 * touching the new state.
 */
#include "engine/render/fx/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Transitions taken in one Advance at most: stops two states that hand over to each other from
// looping forever.
constexpr int kMaxTransitionsPerStep = 16;
// Passes of a looping clip whose events fire in one Advance at most (older passes are skipped).
constexpr double kMaxEventPasses = 1000.0;

}  // namespace

// Changes generation_ even for a null controller, so an Advance that is running when an event
// calls this stops.
void AnimatorPlayback::Reset(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    ++generation_;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Trigger ? false : p.defaultBool});
    if (!controller_->states.empty())
        Enter(std::clamp(controller_->defaultState, 0, static_cast<int>(controller_->states.size()) - 1), 0.0f);
}

AnimatorPlayback::Value* AnimatorPlayback::parameter(int index) {
    if (index < 0 || index >= static_cast<int>(values_.size())) return nullptr;
    return &values_[static_cast<size_t>(index)];
}

const AnimatorPlayback::Value* AnimatorPlayback::parameter(int index) const {
    return const_cast<AnimatorPlayback*>(this)->parameter(index);
}

const AnimatorState* AnimatorPlayback::currentState() const {
    if (!controller_ || state_ < 0) return nullptr;
    return &controller_->states[static_cast<size_t>(state_)];
}

float AnimatorPlayback::normalizedTime() const {
    const AnimatorState* s = currentState();
    return s ? static_cast<float>(time_ / s->length()) : 0.0f;
}

float AnimatorPlayback::sampleTime() const {
    const AnimatorState* s = currentState();
    if (!s) return 0.0f;
    const double len = s->length();
    if (s->loop()) {
        const double t = std::fmod(time_, len);
        return static_cast<float>(t < 0.0 ? t + len : t);
    }
    return static_cast<float>(std::min(time_, len));
}

// Leaves generation_ alone, because Advance enters states through here too and must not take its
// own transitions for an outside change.
void AnimatorPlayback::Enter(int state, double time) {
    state_ = state;
    time_ = time;
    fresh_ = true;
}

void AnimatorPlayback::Play(int state, float normalizedTime) {
    if (!controller_ || state < 0 || state >= static_cast<int>(controller_->states.size())) return;
    const double len = controller_->states[static_cast<size_t>(state)].length();
    // Only the lower end is clamped: 1.5 in a 2 s state starts at 3 s, the second pass if it
    // loops. NaN and infinity start at 0.
    Enter(state, std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) * len : 0.0);
    ++generation_;
}

// An empty condition list holds. A parameter index out of range fails, which is what lets Take
// index the parameters without a check.
bool AnimatorPlayback::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value* v = parameter(c.parameter);
        if (!v) return false;
        const AnimatorParameterType type = controller_->parameters[static_cast<size_t>(c.parameter)].type;
        const float number = type == AnimatorParameterType::Float ? v->f
                             : type == AnimatorParameterType::Int ? static_cast<float>(v->i)
                                                                  : (v->b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = number != 0.0f; break;
            case AnimatorConditionMode::IfNot: ok = number == 0.0f; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool AnimatorPlayback::Allowed(const AnimatorTransition& t) const {
    if (t.from >= 0) return t.from == state_;
    return t.to != state_ || t.canTransitionToSelf;
}

// Clears triggers before entering, so a trigger that was set once does not also satisfy the next
// transition tested in the same step.
void AnimatorPlayback::Take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    Enter(t.to, 0.0f);
}

void AnimatorPlayback::TakeConditionTransitions() {
    for (int n = 0; n < kMaxTransitionsPerStep; ++n) {
        const AnimatorTransition* chosen = nullptr;
        // Any-state transitions first, then the current state's, each in declaration order.
        for (int pass = 0; pass < 2 && !chosen; ++pass)
            for (const AnimatorTransition& t : controller_->transitions) {
                // Pass 0 lets through only transitions with a negative from, pass 1 only the
                // others. Those with an exit time are left to Advance.
                if (t.hasExitTime || (pass == 0) != (t.from < 0) || !Allowed(t) || !ConditionsHold(t)) continue;
                chosen = &t;
                break;
            }
        if (!chosen) return;
        Take(*chosen);
    }
}

bool AnimatorPlayback::FireEvents(double t0, double t1, const EventSink& sink) {
    // Read and cleared before the early return, so only the first interval after entering includes
    // its start time. Later intervals leave it out, as the one before already covered it.
    const bool inclusive = fresh_;
    fresh_ = false;
    const AnimatorState* s = currentState();
    if (!s || !s->clip || s->clip->events.empty() || t1 < t0) return true;
    const double len = s->length();
    const unsigned generation = generation_;
    auto due = [&](double at) { return (at > t0 || (inclusive && at >= t0)) && at <= t1; };
    if (!s->loop()) {
        for (const ClipEvent& e : s->clip->events) {
            if (e.time > len || !due(e.time)) continue;
            if (!sink(e) || generation != generation_) return false;
        }
        return true;
    }
    // Event times repeat every len, so each pass touched by the interval is tried. With len 2, t0
    // 1.5 and t1 4.5, passes 0 to 2 are tried, and an event at 1 s fires once, at 3.
    const double last = std::floor(t1 / len);
    const double first = std::max(std::floor(t0 / len), last - kMaxEventPasses);
    const auto passes = static_cast<long long>(last - first);
    for (long long k = 0; k <= passes; ++k) {
        const double start = (first + static_cast<double>(k)) * len;
        for (const ClipEvent& e : s->clip->events) {
            if (e.time < 0.0f || e.time > len || !due(start + e.time)) continue;
            if (!sink(e) || generation != generation_) return false;
        }
    }
    return true;
}

void AnimatorPlayback::Advance(float dt, const EventSink& sink) {
    if (!controller_ || state_ < 0) return;
    // The negated test catches NaN as well. A zero step still takes transitions and fires events
    // at the start of a fresh state.
    if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    // Held for the whole step: an event may replace the controller while its states are in use.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const unsigned generation = generation_;
    TakeConditionTransitions();
    double remaining = dt;
    // The extra last round looks for no exit-time transition, so it spends the remaining time and
    // returns.
    for (int n = 0; n <= kMaxTransitionsPerStep; ++n) {
        const AnimatorState& s = *currentState();
        const double len = s.length();
        const double speed = std::max(s.speed, 0.0f);
        const double t0 = time_;
        const double t1 = t0 + remaining * speed;

        // The exit-time transition that becomes due first within this step.
        const AnimatorTransition* best = nullptr;
        double bestAt = std::numeric_limits<double>::infinity();
        if (n < kMaxTransitionsPerStep) {
            for (const AnimatorTransition& t : controller_->transitions) {
                if (!t.hasExitTime || !Allowed(t) || !ConditionsHold(t)) continue;
                const double exitAt = t.exitTime * len;
                double at;
                if (s.loop() && t.exitTime < 1.0f) {
                    // Finds the first pass whose exit point is not behind t0. With len 2 and
                    // exitTime 0.5 the exit points are 1, 3, 5; from t0 3.2, ceil(1.1) gives pass
                    // 2, so it is due at 5.
                    const double pass = std::max(0.0, std::ceil((t0 - exitAt) / len));
                    at = exitAt + pass * len;
                } else {
                    at = std::max(exitAt, t0);
                }
                if (at <= t1 && at < bestAt) {
                    best = &t;
                    bestAt = at;
                }
            }
        }
        if (!best) {
            if (!FireEvents(t0, t1, sink)) return;
            time_ = t1;
            return;
        }
        if (!FireEvents(t0, bestAt, sink) || generation != generation_) return;
        // Converts state time back to step time: at speed 2, going from 0.6 to 1.0 uses 0.2 s, so
        // 0.3 s of a 0.5 s step is left. At speed 0 nothing is used.
        remaining = speed > 0.0 ? std::max(0.0, remaining - (bestAt - t0) / speed) : remaining;
        Take(*best);
        TakeConditionTransitions();
    }
}

}  // namespace engine
