#pragma once
// The angle arithmetic of the swipe rotators: degrees about z, counter-clockwise positive.
#include "engine/core/Math.h"

namespace Velmora::Trickset::Rotate {

/// Steps of a finger turning less than this are dropped, degrees.
inline constexpr float kRotationDeltaThreshold = 0.05f;

/// Subtracts 360 while above 180, then adds 360 while below -180: 180 and -180 both stay.
float NormalizeAngle(float angle);

/// The shortest signed turn from `a` to `b`, degrees in (-180, 180].
float DeltaAngle(float a, float b);

/// The unit offset, or the zero vector when it is at most 0.00001 long.
engine::Vector2 DirectionOf(engine::Vector2 offset);

/// The turn from direction `from` to `to`, degrees: the unsigned angle between them (0 when
/// either is zero), positive when the turn is counter-clockwise (cross product at least 0).
float SignedStepAngle(engine::Vector2 from, engine::Vector2 to);

}  // namespace Velmora::Trickset::Rotate
