/*
 * Samples the path once in Init, from wherever the transform then is, and afterwards looks up
 * positions by eased distance. Incremental loops add the end-to-start offset to shift_.
 */
#include "engine/tween/PathTween.h"

namespace engine {

void PathTween::Init() {
    const Vector3 start = local ? transform->localPosition() : transform->position();
    std::vector<Vector3> absolute;
    absolute.reserve(waypoints.size());
    // Offsets count from the start, not from the previous waypoint.
    for (const Vector3& w : waypoints) absolute.push_back(relative ? start + w : w);
    curve_.Build(PathPoints(start, absolute, mode), type, false, resolution);
    shift_ = Vector3(0);
}

void PathTween::Apply(float eased, float) {
    Vector3 p = curve_.PointAtDistance(math::Clamp01(eased) * curve_.length()) + shift_;
    if (snapping) p = glm::round(p);
    if (local) transform->SetLocalPosition(p);
    else transform->SetPosition(p);
}

void PathTween::BeginLoop(int) {
    if (loopType == LoopType::Incremental && !curve_.empty())
        shift_ += curve_.samples().back() - curve_.samples().front();
}

void PathTween::ResetLoops() { shift_ = Vector3(0); }

}  // namespace engine
