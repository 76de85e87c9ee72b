/*
 * Builds the tweens behind the public calls and hands them to the current engine's system. A
 * transform call first refuses null with a logged error, then a helper fills in the matching tween
 * kind, and Start sets its duration, target and guard before queueing it. The system holds the
 * owning pointer while the caller gets a weak handle, so dropping the handle does not stop the
 * tween. Since a queued tween waits for the next tween pass, settings chained on the returned
 * handle still apply before it starts. Without a running engine the handle comes back empty and
 * chained calls do nothing.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/CallTween.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine::tweens {
namespace {

// Negative durations become 0, and so does NaN, because its comparison with 0 is false.
float Seconds(float s) { return s > 0 ? s : 0; }

/// Hands a configured tween to the current engine's system. `transform` is what it writes to:
/// its target, and the guard that drops it once destroyed.
TweenHandle Start(std::shared_ptr<Tween> t, float duration, Transform* transform) {
    // Current has already logged the error when this is null; the unqueued tween is then freed as
    // t goes out of scope.
    TweenSystem* system = TweenSystem::Current();
    if (!system) return {};
    t->duration = Seconds(duration);
    // Delayed calls and To pass null here: they have no target, so kills by target pass them by
    // unless the caller sets one on the handle.
    if (transform) {
        t->SetTarget(transform);
        t->SetGuard(transform);
    }
    // The handle must be made before the move below, which leaves t null.
    TweenHandle h{std::weak_ptr<Tween>(t)};
    system->Add(std::move(t));
    return h;
}

// `what` is the public function's name, so the log points at the call the user wrote.
bool Check(const Transform* t, const char* what) {
    if (t) return true;
    LogError("{}: the transform is null; nothing was tweened", what);
    return false;
}

// Common builder for tweens that work through a getter and a setter. Neither is called here; they
// are stored for the tween to use later. A null target is allowed and leaves the tween unguarded.
template <typename T>
TweenHandle Value(Transform* target, Getter<T> get, Setter<T> set, T end, float duration) {
    auto t = std::make_shared<ValueTween<T>>();
    t->getter = std::move(get);
    t->setter = std::move(set);
    t->endValue = end;
    return Start(std::move(t), duration, target);
}

// Whole-vector moves and scales name their transform and vector as plain data instead of lambdas.
// TweenRecord holds a write in that same form, which lets the tween pass step them without calling
// back through a setter.
TweenHandle VectorTo(Transform* t, TransformVector vector, Vector3 to, float duration) {
    auto v = std::make_shared<TransformTween>();
    v->transform = t;
    v->vector = vector;
    v->endValue = to;
    return Start(std::move(v), duration, t);
}

// Transform access by axis; the lambdas hold the raw transform, which the tween never touches
// after its target (that same transform) is destroyed.
TweenHandle MoveAxis(Transform* t, int axis, float to, float duration, bool snapping, bool local) {
    auto get = [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; };
    auto set = [t, axis, local](float v) {
        // The position is read afresh for each write and one axis replaced, so MoveX and MoveY can
        // run together on one transform without undoing each other.
        Vector3 p = local ? t->localPosition() : t->position();
        p[axis] = v;
        if (local) t->SetLocalPosition(p);
        else t->SetPosition(p);
    };
    // Snapping rounds the tweened axis alone; the other two are written back as read.
    return Value<float>(t, get, set, to, duration).SetSnapping(snapping);
}

TweenHandle RotateEuler(Transform* t, Vector3 euler, float duration, RotateMode mode, bool local) {
    // Blending quaternions takes the short way round but cannot express full turns: about one
    // axis, 350° to 10° turns 20° forward, and 0° to 720° does not move. The other modes blend the
    // angles as numbers, so 0° to 720° makes two turns and 350° to 10° goes back through 340°.
    if (mode == RotateMode::Shortest) {
        auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
        auto set = [t, local](Quaternion q) {
            if (local) t->SetLocalRotation(q);
            else t->SetRotation(q);
        };
        return Value<Quaternion>(t, get, set, math::Euler(euler), duration);
    }
    // Angle by angle from the current angles as read back (each in [0, 360)).
    auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
    auto set = [t, local](Vector3 e) {
        if (local) t->SetLocalEulerAngles(e);
        else t->SetEulerAngles(e);
    };
    // In Relative mode the angles are added to the start: 350° with 90° given ends at 440°,
    // passing through 360° without a jump back. In FullDifference they are the end itself.
    return Value<Vector3>(t, get, set, euler, duration).SetRelative(mode == RotateMode::Relative);
}

TweenHandle ScaleAxis(Transform* t, int axis, float to, float duration) {
    auto get = [t, axis] { return t->localScale()[axis]; };
    auto set = [t, axis](float v) {
        // Read again at each write, as in MoveAxis, so tweens on the other axes keep their
        // progress.
        Vector3 s = t->localScale();
        s[axis] = v;
        t->SetLocalScale(s);
    };
    return Value<float>(t, get, set, to, duration);
}

TweenHandle JumpTo(Transform* t, Vector3 to, float power, int jumps, float duration, bool snapping, bool local) {
    auto j = std::make_shared<JumpTween>();
    j->transform = t;
    j->endValue = to;
    j->power = power;
    // Zero or a negative count becomes one jump.
    j->jumps = std::max(1, jumps);
    j->local = local;
    j->snapping = snapping;
    return Start(std::move(j), duration, t);
}

// Shared by punches and shakes, which differ here in their offset lists and in `smooth`: punches
// pass true, shakes false.
TweenHandle Offsets(Transform* t, OffsetProperty property, std::vector<Vector3> offsets, bool smooth,
                    float duration, bool snapping) {
    auto o = std::make_shared<OffsetTween>();
    o->transform = t;
    o->property = property;
    o->offsets = std::move(offsets);
    o->smooth = smooth;
    o->snapping = snapping;
    return Start(std::move(o), duration, t);
}

TweenHandle Shake(Transform* t, OffsetProperty property, float duration, Vector3 strength, int vibrato,
                  float randomness, bool snapping, bool fadeOut, const char* what) {
    // The check sits here because all the public shake calls come through this helper; it must
    // precede the work on the offsets so that a null transform costs nothing but the log line.
    if (!Check(t, what)) return {};
    // The offsets are worked out once, at the call, and moved into the tween.
    auto offsets = OffsetTween::ShakeOffsets(strength, duration, vibrato, randomness, fadeOut);
    return Offsets(t, property, std::move(offsets), false, duration, snapping);
}

TweenHandle PathTo(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
                   bool local) {
    auto p = std::make_shared<PathTween>();
    p->transform = t;
    p->waypoints = std::move(waypoints);
    p->type = type;
    // Raised to at least 1, so the path tween does not receive a zero or negative resolution.
    p->resolution = std::max(1, resolution);
    p->local = local;
    return Start(std::move(p), duration, t);
}

// Current creates the system on first use, so even a query can bring it into being; with no engine
// each kill or query logs an error and then returns 0 or false.
TweenSystem* System() { return TweenSystem::Current(); }

}  // namespace

// ---- moves ----

TweenHandle Move(Transform* t, Vector3 to, float duration, bool snapping) {
    if (!Check(t, "Move")) return {};
    // Snapping can be set after Start because the tween is still waiting in the system's pending
    // list. On an empty handle the call does nothing.
    return VectorTo(t, TransformVector::Position, to, duration).SetSnapping(snapping);
}

TweenHandle LocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
    if (!Check(t, "LocalMove")) return {};
    return VectorTo(t, TransformVector::LocalPosition, to, duration).SetSnapping(snapping);
}

// The axis numbers 0, 1 and 2 index x, y and z; the last argument chooses local space over world
// space.
TweenHandle MoveX(Transform* t, float to, float d, bool s) { return Check(t, "MoveX") ? MoveAxis(t, 0, to, d, s, false) : TweenHandle{}; }
TweenHandle MoveY(Transform* t, float to, float d, bool s) { return Check(t, "MoveY") ? MoveAxis(t, 1, to, d, s, false) : TweenHandle{}; }
TweenHandle MoveZ(Transform* t, float to, float d, bool s) { return Check(t, "MoveZ") ? MoveAxis(t, 2, to, d, s, false) : TweenHandle{}; }
TweenHandle LocalMoveX(Transform* t, float to, float d, bool s) { return Check(t, "LocalMoveX") ? MoveAxis(t, 0, to, d, s, true) : TweenHandle{}; }
TweenHandle LocalMoveY(Transform* t, float to, float d, bool s) { return Check(t, "LocalMoveY") ? MoveAxis(t, 1, to, d, s, true) : TweenHandle{}; }
TweenHandle LocalMoveZ(Transform* t, float to, float d, bool s) { return Check(t, "LocalMoveZ") ? MoveAxis(t, 2, to, d, s, true) : TweenHandle{}; }

// ---- rotations ----

TweenHandle Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return Check(t, "Rotate") ? RotateEuler(t, euler, duration, mode, false) : TweenHandle{};
}

TweenHandle LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return Check(t, "LocalRotate") ? RotateEuler(t, euler, duration, mode, true) : TweenHandle{};
}

TweenHandle RotateQuaternion(Transform* t, Quaternion to, float duration) {
    if (!Check(t, "RotateQuaternion")) return {};
    // Both lambdas hold the raw transform. Passing t as the target as well makes Start guard the
    // tween with it, so the tween is dropped once the transform is destroyed.
    return Value<Quaternion>(t, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, to, duration);
}

TweenHandle LocalRotateQuaternion(Transform* t, Quaternion to, float duration) {
    if (!Check(t, "LocalRotateQuaternion")) return {};
    return Value<Quaternion>(t, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                             to, duration);
}

// ---- scale ----

TweenHandle Scale(Transform* t, Vector3 to, float duration) {
    if (!Check(t, "Scale")) return {};
    // No snapping parameter on scales; a caller who wants whole numbers chains SetSnapping.
    return VectorTo(t, TransformVector::LocalScale, to, duration);
}

// The null check is left to the vector overload: 2 becomes (2, 2, 2).
TweenHandle Scale(Transform* t, float uniform, float duration) { return Scale(t, Vector3(uniform), duration); }
TweenHandle ScaleX(Transform* t, float to, float d) { return Check(t, "ScaleX") ? ScaleAxis(t, 0, to, d) : TweenHandle{}; }
TweenHandle ScaleY(Transform* t, float to, float d) { return Check(t, "ScaleY") ? ScaleAxis(t, 1, to, d) : TweenHandle{}; }
TweenHandle ScaleZ(Transform* t, float to, float d) { return Check(t, "ScaleZ") ? ScaleAxis(t, 2, to, d) : TweenHandle{}; }

// ---- jumps, punches, shakes, paths ----

TweenHandle Jump(Transform* t, Vector3 to, float power, int jumps, float duration, bool snapping) {
    return Check(t, "Jump") ? JumpTo(t, to, power, jumps, duration, snapping, false) : TweenHandle{};
}

TweenHandle LocalJump(Transform* t, Vector3 to, float power, int jumps, float duration, bool snapping) {
    return Check(t, "LocalJump") ? JumpTo(t, to, power, jumps, duration, snapping, true) : TweenHandle{};
}

TweenHandle PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    if (!Check(t, "PunchPosition")) return {};
    // The offset list is computed before Start runs, so it is built even if no engine turns out to
    // be running.
    return Offsets(t, OffsetProperty::Position, OffsetTween::PunchOffsets(punch, vibrato, elasticity), true, duration,
                   snapping);
}

TweenHandle PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchRotation")) return {};
    // Rotation and scale punches pass snapping as false; the position punch lets the caller
    // choose.
    return Offsets(t, OffsetProperty::Rotation, OffsetTween::PunchOffsets(punch, vibrato, elasticity), true, duration,
                   false);
}

TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchScale")) return {};
    return Offsets(t, OffsetProperty::Scale, OffsetTween::PunchOffsets(punch, vibrato, elasticity), true, duration,
                   false);
}

TweenHandle ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                          bool fadeOut) {
    // A single strength spreads over x and y and leaves z still: 2 becomes (2, 2, 0). Shaking
    // along z takes the vector overload.
    return Shake(t, OffsetProperty::Position, duration, Vector3(strength, strength, 0), vibrato, randomness, snapping,
                 fadeOut, "ShakePosition");
}

TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    return Shake(t, OffsetProperty::Position, duration, strength, vibrato, randomness, snapping, fadeOut,
                 "ShakePosition");
}

TweenHandle ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                          bool fadeOut) {
    // A single strength turns about z alone: 15 becomes (0, 0, 15), unlike the position and scale
    // shakes, which use x and y.
    return Shake(t, OffsetProperty::Rotation, duration, Vector3(0, 0, strength), vibrato, randomness, snapping,
                 fadeOut, "ShakeRotation");
}

TweenHandle ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    return Shake(t, OffsetProperty::Rotation, duration, strength, vibrato, randomness, snapping, fadeOut,
                 "ShakeRotation");
}

TweenHandle ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    // As for positions, a single strength leaves the z scale out.
    return Shake(t, OffsetProperty::Scale, duration, Vector3(strength, strength, 0), vibrato, randomness, snapping,
                 fadeOut, "ShakeScale");
}

TweenHandle ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
    return Shake(t, OffsetProperty::Scale, duration, strength, vibrato, randomness, snapping, fadeOut, "ShakeScale");
}

TweenHandle Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    // The waypoints arrive by value and are moved on into the tween, so the caller's list can
    // change afterwards without bending the path.
    return Check(t, "Path") ? PathTo(t, std::move(waypoints), duration, type, resolution, false) : TweenHandle{};
}

TweenHandle LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return Check(t, "LocalPath") ? PathTo(t, std::move(waypoints), duration, type, resolution, true) : TweenHandle{};
}

// ---- values ----

template <typename T>
TweenHandle To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T endValue,
               float duration) {
    // Refused at the call, where the mistake is easy to trace, instead of failing later inside the
    // tween pass. T is deduced from endValue alone, since type_identity_t keeps the two functions
    // out of deduction; that is what lets callers pass plain lambdas.
    if (!getter || !setter) {
        Log::Error("To: the getter or setter is empty; nothing was tweened");
        return {};
    }
    // With no transform there is no guard: whatever the getter and setter capture must outlive the
    // tween, or the caller ties it to an object with SetLink.
    return Value<T>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}

// The template's body lives in this source file, so other files can link only against the types
// listed here. A new type needs a line here as well as a TweenTraits specialisation.
template TweenHandle To<float>(Getter<float>, Setter<float>, float, float);
template TweenHandle To<Vector2>(Getter<Vector2>, Setter<Vector2>, Vector2, float);
template TweenHandle To<Vector3>(Getter<Vector3>, Setter<Vector3>, Vector3, float);
template TweenHandle To<Vector4>(Getter<Vector4>, Setter<Vector4>, Vector4, float);
template TweenHandle To<Color>(Getter<Color>, Setter<Color>, Color, float);

// ---- calls and sequences ----

TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    // The wait is the tween's duration, not its delay, so a negative time becomes 0. With no
    // target, the call outlives the object that asked for it unless it is linked or killed through
    // the handle.
    auto c = std::make_shared<CallTween>();
    c->call = std::move(fn);
    c->unscaled = unscaled;
    return Start(std::move(c), seconds, nullptr);
}

// Does not go through Start, which would set a duration and return a plain handle without the
// building calls. Items appended later were queued as top-level tweens by their own calls; once
// they have a parent, the tween pass leaves them to the sequence.
SequenceHandle Sequence() {
    TweenSystem* system = System();
    if (!system) return {};
    auto s = std::make_shared<SequenceTween>();
    SequenceHandle h{std::weak_ptr<SequenceTween>(s)};
    system->Add(std::move(s));
    return h;
}

// ---- kills and queries ----

int KillAll(bool complete) {
    auto* s = System();
    return s ? s->KillAll(complete) : 0;
}

int Kill(const Object* target, bool complete) {
    auto* s = System();
    // Matches by address against the target set on the tween. The transform calls above set the
    // transform itself, so that is the object to pass; null kills nothing.
    return s ? s->Kill(target, complete) : 0;
}

int Kill(const Object* target, int id, bool complete) {
    auto* s = System();
    // Integer and string ids do not match each other: 5 leaves a tween tagged "5" running.
    return s ? s->Kill(target, TweenId(id), complete) : 0;
}

int Kill(const Object* target, const char* id, bool complete) {
    auto* s = System();
    // TweenId turns a null pointer into an empty string, which still differs from having no id, so
    // untagged tweens are spared.
    return s ? s->Kill(target, TweenId(id), complete) : 0;
}

int Kill(const Object* target, const std::string& id, bool complete) {
    auto* s = System();
    return s ? s->Kill(target, TweenId(id), complete) : 0;
}

bool IsTweening(const Object* target) {
    auto* s = System();
    // Also true when a running child of a playing sequence moves the target, although kills by
    // target spare such children.
    return s && s->IsTweening(target);
}

int PlayingCount() {
    auto* s = System();
    // A sequence counts once, whatever it holds; paused and completed tweens are left out.
    return s ? s->PlayingCount() : 0;
}

}  // namespace engine::tweens
