/*
 * Plays child tweens and callbacks on one shared timeline. Building places items at times in
 * items_, while order_ indexes just the tweens by start time; building is refused once the
 * sequence has advanced or been killed. In play, SeekLoop turns loop time into timeline time and
 * walks forward or backward, moving children and firing callbacks moment by moment. User code may
 * change the sequence in the middle of a walk, so the walks compare an epoch after such calls and
 * stop when it has moved.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {
constexpr double kEps = 1e-6;  // seconds, as in Tween.cpp
}  // namespace

SequenceTween::SequenceTween() {
    // Set explicitly because Unset would resolve to OutQuad and bend the whole timeline, children
    // and callbacks included.
    ease = Ease::Linear;
    MarkHasChildren();
}

// ---- building ----

bool SequenceTween::CanBuild(const char* what) const {
    if (killed()) {
        LogError("{}: the sequence was killed", what);
        return false;
    }
    if (everAdvanced()) {
        LogError("{}: the sequence has already started; build it before it plays", what);
        return false;
    }
    return true;
}

bool SequenceTween::Adopt(const std::shared_ptr<Tween>& t, const char* what) {
    if (!CanBuild(what)) return false;
    const char* problem = nullptr;
    if (!t) problem = "the tween is gone";
    else if (t.get() == this) problem = "a sequence cannot hold itself";
    else if (t->parent_) problem = "the tween is already in a sequence";
    else if (t->killed_) problem = "the tween was killed";
    else if (t->everAdvanced_) problem = "the tween has already started playing";
    if (problem) {
        LogError("{}: {}", what, problem);
        return false;
    }
    // An endless child would have no finite end for the items after it. This must happen before
    // callers read TotalTime to place the child.
    if (t->loops < 0) {
        LogWarning("{}: endless loops inside a sequence play once", what);
        t->loops = 1;
    }
    t->parent_ = this;
    if (t->system_) t->system_->MarkDirty();  // leaves the system's lists at its next pass
    return true;
}

void SequenceTween::Place(const std::shared_ptr<Tween>& t, double at, bool front) {
    Item item{t, {}, at};
    if (front) items_.insert(items_.begin(), std::move(item));
    else items_.push_back(std::move(item));
    // An item inside the existing span leaves the length alone. After appending 2 and 3 seconds,
    // lastAt_ is 2, so a joined 1-second tween starts at 2 and the length stays 5.
    length_ = std::max(length_, at + t->TotalTime());
    lastAt_ = at;
    Reorder();
}

void SequenceTween::Shift(double seconds) {
    for (auto& it : items_) it.at += seconds;
    length_ += seconds;
    lastAt_ += seconds;
}

void SequenceTween::Reorder() {
    // Rebuilt from scratch since inserting at the front shifts the stored indices. The stable sort
    // keeps list order among children that start together.
    order_.clear();
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].tween) order_.push_back(i);
    std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return items_[a].at < items_[b].at; });
    duration = static_cast<float>(length_);
}

bool SequenceTween::Append(const std::shared_ptr<Tween>& t) {
    if (!Adopt(t, "Append")) return false;
    Place(t, length_, false);
    return true;
}

bool SequenceTween::Join(const std::shared_ptr<Tween>& t) {
    if (!Adopt(t, "Join")) return false;
    Place(t, lastAt_, false);
    return true;
}

bool SequenceTween::Insert(double at, const std::shared_ptr<Tween>& t) {
    if (!Adopt(t, "Insert")) return false;
    Place(t, std::max(0.0, at), false);
    return true;
}

bool SequenceTween::Prepend(const std::shared_ptr<Tween>& t) {
    if (!Adopt(t, "Prepend")) return false;
    // Existing items must move before the new one is placed at 0, otherwise both would overlap.
    Shift(t->TotalTime());
    Place(t, 0, true);
    return true;
}

void SequenceTween::AppendInterval(double seconds) {
    if (!CanBuild("AppendInterval")) return;
    // A Join after the interval starts where the gap begins, whereas an Append starts after it.
    lastAt_ = length_;
    length_ += std::max(0.0, seconds);
    Reorder();
}

void SequenceTween::PrependInterval(double seconds) {
    if (!CanBuild("PrependInterval")) return;
    Shift(std::max(0.0, seconds));
    Reorder();
}

void SequenceTween::AppendCallback(Callback fn) { InsertCallback(length_, std::move(fn)); }

void SequenceTween::InsertCallback(double at, Callback fn) {
    if (!CanBuild("InsertCallback")) return;
    at = std::max(0.0, at);
    items_.push_back({nullptr, std::move(fn), at});
    length_ = std::max(length_, at);
    lastAt_ = at;
    Reorder();
}

void SequenceTween::PrependCallback(Callback fn) {
    if (!CanBuild("PrependCallback")) return;
    // Nothing is shifted, as a callback takes no time; being first in the list, it fires before
    // others at time 0 when playing forward.
    items_.insert(items_.begin(), Item{nullptr, std::move(fn), 0});
    lastAt_ = 0;
    Reorder();
}

// ---- queries ----

bool SequenceTween::Targets(const Object* o) const {
    // Children that have completed no longer count, so the sequence stops matching an object once
    // its tweens there are done.
    if (Tween::Targets(o)) return true;
    for (const auto& it : items_)
        if (it.tween && !it.tween->complete() && it.tween->Targets(o)) return true;
    return false;
}

bool SequenceTween::ChildrenAlive() const {
    for (const auto& it : items_)
        if (it.tween && !it.tween->Alive()) return false;
    return true;
}

void SequenceTween::KillChildren(bool notify) {
    for (auto& it : items_)
        if (it.tween) it.tween->KillNow(notify);
}

// Works in the sequence's own time, with delay and loops included, so a parent sequence can split
// its steps at events nested in this one.
double SequenceTween::NextEventAfter(double x) const {
    double best = Tween::NextEventAfter(x);
    const double D = length_;
    // Events inside a loop are only split out where the timeline runs forward at an even pace.
    if (D <= 0 || ResolveEase(ease) != Ease::Linear || x + kEps < delay) return best;
    // Finds the loop containing x. With delay 1, length 2 and x = 5, k is 2 and base is 5, so a
    // callback at 1.5 is reported as 6.5.
    const double k = std::floor((x + kEps - delay) / D);
    const int L = TotalLoops();
    if (L >= 0 && k >= L) return best;
    // Odd Yoyo loops run backward, where a forward offset from base would name the wrong moment.
    if (loopType == LoopType::Yoyo && std::fmod(k, 2.0) != 0) return best;
    const double base = delay + k * D;
    const double q = x - base;
    for (const auto& it : items_) {
        const double e = it.tween ? it.at + it.tween->NextEventAfter(q - it.at) : it.at;
        if (e > q + kEps && e < D) best = std::min(best, base + e);
    }
    return best;
}

// ---- playing ----

double SequenceTween::ToTimeline(int loop, double p) const {
    const double D = length_;
    if (D <= 0) return 0;
    double u = std::clamp(p / D, 0.0, 1.0);
    // In an odd Yoyo loop of length 4, p = 1 maps to 3. The flip comes before the ease, so the way
    // back retraces the same eased curve.
    if (loopType == LoopType::Yoyo && (loop & 1)) u = 1 - u;
    if (ResolveEase(ease) != Ease::Linear)
        u = math::Clamp01(EvaluateEase(ease, static_cast<float>(u), overshoot, period));
    return u * D;
}

void SequenceTween::BeginLoop(int) {
    // A Yoyo loop turns round where it stands, so resetting the children would make them jump.
    if (loopType == LoopType::Yoyo) return;
    // Restarting: children back to their start values, the earliest child applied last.
    for (auto r = order_.rbegin(); r != order_.rend(); ++r) items_[*r].tween->GotoTime(0);
}

void SequenceTween::SeekLoop(int loop, double p0, double p1, bool includeStart) {
    const double from = ToTimeline(loop, p0), to = ToTimeline(loop, p1);
    // Not only Yoyo leads backward: a bouncing ease can make the timeline retreat within a forward
    // loop. includeStart matters only going forward.
    if (to >= from) SeekForward(from, to, includeStart);
    else SeekBackward(from, to);
}

// Places the children for a moment directly, without firing the sequence's own callbacks on the
// way.
void SequenceTween::SeekSilent(int loop, double p) {
    const double at = ToTimeline(loop, p);
    // Children not reached yet go back to their start (latest first), then the reached ones in
    // start order, so the earlier child's value stands wherever two touch the same property.
    for (auto r = order_.rbegin(); r != order_.rend(); ++r)
        if (items_[*r].at > at + kEps) items_[*r].tween->GotoTime(0);
    for (size_t idx : order_) {
        Item& it = items_[idx];
        if (it.at > at + kEps) break;
        it.tween->GotoTime(std::min(at - it.at, it.tween->TotalTime()));
    }
}

bool SequenceTween::FireForward(double lo, double hi, bool includeLo, uint32_t epoch) {
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if (it.tween || !(it.at <= hi + kEps)) continue;
        // The window excludes lo and includes hi, so adjoining steps 0 to 1 and 1 to 2 fire a
        // callback at 1 once. includeLo is for the first step, which has no predecessor to fire
        // its start.
        if (it.at > lo + kEps || (includeLo && it.at >= lo - kEps)) {
            Fire(it.callback);
            if (!Unchanged(epoch)) return false;
        }
    }
    return true;
}

bool SequenceTween::FireBackward(double lo, double hi, uint32_t epoch) {
    for (size_t i = items_.size(); i-- > 0;) {
        Item& it = items_[i];
        if (it.tween) continue;
        // Mirrors the forward window: lo is included, hi is not. When a Yoyo turns at the end, a
        // callback there has already fired on arrival and is not repeated on leaving.
        if (it.at >= lo - kEps && it.at < hi - kEps) {
            Fire(it.callback);
            if (!Unchanged(epoch)) return false;
        }
    }
    return true;
}

// Returns false when the walk must stop, because the sequence was killed or changed under it;
// callers then return without touching more state.
bool SequenceTween::AdvanceChildren(double at, bool arriving, uint32_t epoch) {
    for (size_t idx : order_) {
        Item& it = items_[idx];
        // Begun children move on to `at`; with `arriving`, the children starting exactly at `at`
        // get their zero step instead (they start, or complete at once when they have no length).
        if (arriving ? it.at > at + kEps : it.at >= at - kEps) break;  // sorted by start
        if (arriving && it.at < at - kEps) continue;
        Tween& c = *it.tween;
        if (c.killed() || c.complete() || (arriving && c.everAdvanced())) continue;
        // One child whose target is gone ends the whole sequence, not just that child.
        if (!c.Alive()) {
            KillNow(false);
            return false;
        }
        // Works from the child's own time rather than the step size: a child starting at 2, now at
        // 0.5, advances 1.5 when the timeline reaches 4.
        const double target = std::min(std::max(0.0, at - it.at), c.TotalTime());
        const double now = c.LocalTime();
        if (arriving || target > now) c.Advance(std::max(0.0, target - now));
        if (!Unchanged(epoch)) return false;
    }
    return true;
}

bool SequenceTween::RewindChildren(double at, uint32_t epoch) {
    // Latest start first, so where children share a property the earliest one writes last and its
    // value stands.
    for (auto r = order_.rbegin(); r != order_.rend(); ++r) {
        Item& it = items_[*r];
        Tween& c = *it.tween;
        if (c.killed()) continue;
        if (!c.Alive()) {
            KillNow(false);
            return false;
        }
        const double target = std::clamp(at - it.at, 0.0, c.TotalTime());
        // Children already at or before the target are left alone, including those that start
        // later and were never begun.
        if (target < c.LocalTime()) c.GotoTime(target);
        if (!Unchanged(epoch)) return false;
    }
    return true;
}

void SequenceTween::SeekForward(double from, double to, bool includeStart) {
    const uint32_t ep = epoch_;
    if (includeStart && !FireForward(from, from, true, ep)) return;
    // Split the step at every event on the way so callbacks fire in time order and each one
    // sees the values of its own moment.
    double cur = from;
    // Runs at least once even when from equals to, which lets children starting at that instant
    // take their zero step. With a callback at 1, a step from 0.5 to 2 is walked as 0.5 to 1, then
    // 1 to 2.
    for (;;) {
        double next = to;
        for (const auto& it : items_) {
            const double e = it.tween ? it.at + it.tween->NextEventAfter(cur - it.at) : it.at;
            if (e > cur + kEps && e < next) next = e;
        }
        // At one instant: children ending there, then the sequence's callbacks, then children
        // starting there — the same order whatever the frame steps.
        if (!AdvanceChildren(next, false, ep)) return;
        if (!FireForward(cur, next, false, ep)) return;
        if (!AdvanceChildren(next, true, ep)) return;
        cur = next;
        if (cur >= to) return;
    }
}

void SequenceTween::SeekBackward(double from, double to) {
    const uint32_t ep = epoch_;
    double cur = from;
    for (;;) {
        double next = to;
        for (const auto& it : items_)
            if (!it.tween && it.at < cur - kEps && it.at > next) next = it.at;
        if (!RewindChildren(next, ep)) return;
        if (!FireBackward(next, cur, ep)) return;
        cur = next;
        if (cur <= to) return;
    }
}

}  // namespace engine
