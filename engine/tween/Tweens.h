#pragma once
// Making and killing tweens. Every factory returns a handle to a tween that starts in this
// frame's tween pass (or the next one when made from a tween callback), with the default ease
// (OutQuad), one loop and scaled time unless the handle says otherwise. Transform tweens target
// their transform: kills by target find them and they are dropped once it is destroyed.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tweens {

template <typename T> using Getter = std::function<T()>;
template <typename T> using Setter = std::function<void(T)>;

// ---- moves (world or local position; world units) ----
TweenHandle Move(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenHandle MoveX(Transform* t, float to, float duration, bool snapping = false);
TweenHandle MoveY(Transform* t, float to, float duration, bool snapping = false);
TweenHandle MoveZ(Transform* t, float to, float duration, bool snapping = false);
TweenHandle LocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenHandle LocalMoveX(Transform* t, float to, float duration, bool snapping = false);
TweenHandle LocalMoveY(Transform* t, float to, float duration, bool snapping = false);
TweenHandle LocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

// ---- rotations (Euler degrees, Z then X then Y; or a quaternion, always the shortest way) ----
TweenHandle Rotate(Transform* t, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Shortest);
TweenHandle LocalRotate(Transform* t, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Shortest);
TweenHandle RotateQuaternion(Transform* t, Quaternion to, float duration);
TweenHandle LocalRotateQuaternion(Transform* t, Quaternion to, float duration);

// ---- local scale ----
TweenHandle Scale(Transform* t, Vector3 to, float duration);
TweenHandle Scale(Transform* t, float uniform, float duration);
TweenHandle ScaleX(Transform* t, float to, float duration);
TweenHandle ScaleY(Transform* t, float to, float duration);
TweenHandle ScaleZ(Transform* t, float to, float duration);

// ---- jumps: to an end position while hopping `jumps` times up to `jumpPower` in y ----
TweenHandle Jump(Transform* t, Vector3 to, float jumpPower, int jumps, float duration, bool snapping = false);
TweenHandle LocalJump(Transform* t, Vector3 to, float jumpPower, int jumps, float duration, bool snapping = false);

// ---- punches: out by `punch` and back in decaying swings; end exactly at the start ----
// `vibrato` is the number of swings, `elasticity` (0..1) how far the swings pass the start.
TweenHandle PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                          bool snapping = false);
/// `punch` in Euler degrees.
TweenHandle PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// ---- shakes: random jolts of up to `strength`; end exactly at the start ----
// `vibrato` is shakes per second, `randomness` (0..180 degrees) how far each jolt strays from
// straight back; with `fadeOut` the jolts shrink to nothing; `snapping` rounds to whole units
// (degrees for rotation). A float strength shakes x and y (rotation: z only, in degrees).
TweenHandle ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                          bool snapping = false, bool fadeOut = true);
TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                          bool snapping = false, bool fadeOut = true);
TweenHandle ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                          bool snapping = false, bool fadeOut = true);
TweenHandle ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                          bool snapping = false, bool fadeOut = true);
TweenHandle ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
TweenHandle ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);

// ---- paths: from the current position through the waypoints at constant speed ----
TweenHandle Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                 int resolution = 10);
TweenHandle LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                      int resolution = 10);

// ---- values through a getter and a setter (float, Vector2, Vector3, Vector4, Color) ----
/// `tweens::To([&]{ return alpha; }, [&](float a){ alpha = a; }, 0.0f, 0.5f).SetTarget(owner)`.
/// The getter is read once when the tween starts; give a target so kills find it and it dies
/// with its owner.
template <typename T>
TweenHandle To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T endValue,
               float duration);
extern template TweenHandle To<float>(Getter<float>, Setter<float>, float, float);
extern template TweenHandle To<Vector2>(Getter<Vector2>, Setter<Vector2>, Vector2, float);
extern template TweenHandle To<Vector3>(Getter<Vector3>, Setter<Vector3>, Vector3, float);
extern template TweenHandle To<Vector4>(Getter<Vector4>, Setter<Vector4>, Vector4, float);
extern template TweenHandle To<Color>(Getter<Color>, Setter<Color>, Color, float);

// ---- calls and sequences ----
/// Calls `fn` after `seconds` (unscaled time unless `unscaled` is false).
TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled = true);
/// An empty sequence to fill with Append/Join/Insert/… before it plays.
SequenceHandle Sequence();

// ---- kills and queries (top-level tweens only: sequences own their children) ----
int KillAll(bool complete = false);
int Kill(const Object* target, bool complete = false);
/// Only the tweens of `target` tagged `id`, sparing its others.
int Kill(const Object* target, int id, bool complete = false);
int Kill(const Object* target, const char* id, bool complete = false);
int Kill(const Object* target, const std::string& id, bool complete = false);
bool IsTweening(const Object* target);
int PlayingCount();

}  // namespace engine::tweens
