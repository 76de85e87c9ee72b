#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Moves to an end position (eased) while hopping `jumps` times up to `power` world units in y.
class JumpTween final : public Tween {
public:
    /// What is moved (also the target and guard: never touched once destroyed).
    Transform* transform = nullptr;
    /// End position (an offset from the start when relative).
    Vector3 endValue{0};
    /// Height of each hop in world units.
    float power = 1;
    /// Number of hops.
    int jumps = 1;
    /// Local position instead of world position.
    bool local = false;

protected:
    void Init() override;
    void Apply(float eased, float linear) override;
    void BeginLoop(int loop) override;
    void ResetLoops() override;

private:
    Vector3 start_{0}, end_{0}, shift_{0};
};

}  // namespace engine
