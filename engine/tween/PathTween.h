#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/PathMode.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Moves along a path from the current position through `waypoints` at constant speed
/// (the ease bends progress along the path's length).
class PathTween final : public Tween {
public:
    /// What is moved (also the target and guard: never touched once destroyed).
    Transform* transform = nullptr;
    /// Points after the start (offsets from it when relative).
    std::vector<Vector3> waypoints;
    /// Straight segments or a curve through the points.
    PathType type = PathType::Linear;
    /// Samples per curved segment.
    int resolution = 10;
    /// Local position instead of world position.
    bool local = false;
    /// The axes it moves (set before it starts).
    PathMode mode = PathMode::Full3D;

protected:
    void Init() override;
    void Apply(float eased, float linear) override;
    void BeginLoop(int loop) override;
    void ResetLoops() override;

private:
    PathCurve curve_;
    Vector3 shift_{0};
};

}  // namespace engine
