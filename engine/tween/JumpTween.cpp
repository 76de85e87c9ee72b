/*
 * Moves a transform along a straight eased line while linear time drives the hops, so the ease
 * never bends their rhythm. Incremental loops pile the travelled distance into shift_.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

void JumpTween::Init() {
    start_ = local ? transform->localPosition() : transform->position();
    end_ = relative ? start_ + endValue : endValue;
    shift_ = Vector3(0);
}

void JumpTween::Apply(float eased, float linear) {
    Vector3 p = (eased == 1 ? end_ : start_ + (end_ - start_) * eased) + shift_;
    // Hops are spread evenly over time: a parabola per hop, zero at each landing.
    const float hops = linear * static_cast<float>(std::max(1, jumps));
    const float f = hops - std::floor(hops);
    // With 2 jumps, linear 0.25 gives f = 0.5 and the full power; linear 1 gives f = 0, a landing.
    if (f > 0) p.y += power * 4 * f * (1 - f);
    if (snapping) p = glm::round(p);
    if (local) transform->SetLocalPosition(p);
    else transform->SetPosition(p);
}

void JumpTween::BeginLoop(int) {
    if (loopType == LoopType::Incremental) shift_ += end_ - start_;
}

void JumpTween::ResetLoops() { shift_ = Vector3(0); }

}  // namespace engine
