#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Which local property a punch or shake moves.
enum class OffsetProperty { Position, Rotation, Scale };

/// Punch and shake: the property travels through a list of offsets from where it started (Euler
/// degrees for rotation), the first and last being zero, so it always ends exactly at its start.
class OffsetTween final : public Tween {
public:
    /// What is moved (also the target and guard: never touched once destroyed).
    Transform* transform = nullptr;
    /// Which of its local properties.
    OffsetProperty property = OffsetProperty::Position;
    /// Offsets passed through at even time steps.
    std::vector<Vector3> offsets;
    /// Sine-shaped turns between offsets (punch) instead of straight lines (shake).
    bool smooth = false;

    /// Offsets of a punch: out to `punch`, then `vibrato` decaying swings back, the swings past the
    /// start scaled by `elasticity` (0..1).
    static std::vector<Vector3> PunchOffsets(Vector3 punch, int vibrato, float elasticity);
    /// Offsets of a shake: about `vibrato` shakes per second in random directions (each within
    /// `randomness` degrees of the reverse of the last; engine Random), fading out when `fadeOut`.
    static std::vector<Vector3> ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness,
                                             bool fadeOut);

protected:
    void Init() override;
    void Apply(float eased, float linear) override;

private:
    Vector3 startVector_{0};
    Quaternion startRotation_{1, 0, 0, 0};
};

}  // namespace engine
