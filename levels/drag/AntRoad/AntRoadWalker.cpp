/*
 * Moves a pair of legs along the road in x, swaps their pictures on a step timer, lifts one leg at
 * a time, and tests whether a foot is near a point. Initialize has to run before the first Tick,
 * because it records the rest positions that each later lift is added to.
 */
#include "levels/drag/AntRoad/AntRoadWalker.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Trickset::AntRoad {

namespace {
constexpr float kPi = 3.14159265f;
}

void AntRoadWalker::Initialize() {
    if (legA) legAStart = legA->transform()->localPosition();
    if (legB) legBStart = legB->transform()->localPosition();
    stepFlag = false;
    // A negative start holds back the steps but not the walk: with a delay of 0.3 and a period of
    // 0.45, the first swap comes after about 0.75 s.
    stepTimer = -startDelay;
    ApplyStepFrame(false);
    ApplyLegBob(0.0f);
}

void AntRoadWalker::Tick(float deltaTime, float loopLeftX, float loopRightX, float bobAmount) {
    if (!root) return;
    engine::Vector3 p = root->position();
    const float dir = static_cast<float>(static_cast<int>(direction));
    p.x += speed * dir * deltaTime;
    if (dir < 0.0f && p.x < loopLeftX) p.x = loopRightX;
    if (dir > 0.0f && p.x > loopRightX) p.x = loopLeftX;
    root->SetPosition(p);
    stepTimer += deltaTime;
    if (stepTimer >= stepPeriod) {
        stepTimer = 0.0f;
        stepFlag = !stepFlag;
        ApplyStepFrame(stepFlag);
    }
    // The short-circuit also keeps a zero period out of the division. Otherwise the lift is half a
    // sine wave per step: 0.225 s into a 0.45 s step gives sin(pi/2), the full bobAmount.
    const bool resting = stepPeriod <= 0.0f || stepTimer < 0.0f;
    ApplyLegBob(resting ? 0.0f : std::sin(std::clamp(stepTimer / stepPeriod, 0.0f, 1.0f) * kPi) * bobAmount);
}

bool AntRoadWalker::IsFootTouching(const engine::Transform* foot, engine::Vector3 antPosition, float radius) {
    if (!foot) return false;
    const engine::Vector3 f = foot->position();
    const float dx = f.x - antPosition.x, dy = f.y - antPosition.y;
    return dx * dx + dy * dy <= radius * radius;
}

bool AntRoadWalker::IsTouching(engine::Vector3 antPosition, float radius) const {
    return IsFootTouching(footColliderA.get(), antPosition, radius) ||
           IsFootTouching(footColliderB.get(), antPosition, radius);
}

void AntRoadWalker::ApplyStepFrame(bool alternate) {
    // A step picture left out keeps the leg's own picture rather than hiding the leg.
    const engine::AssetRef<engine::Sprite>& a = alternate ? legAStep2 : legAStep1;
    // Leg B takes its pictures in the opposite order, so the two legs are never on the same step
    // number.
    const engine::AssetRef<engine::Sprite>& b = alternate ? legBStep1 : legBStep2;
    if (legA && a) legA->sprite = a;
    if (legB && b) legB->sprite = b;
}

void AntRoadWalker::ApplyLegBob(float bob) {
    // Set from the stored rest rather than added to the current position, so lifts cannot pile up.
    if (legA) legA->transform()->SetLocalPosition(legAStart + engine::Vector3(0.0f, stepFlag ? 0.0f : bob, 0.0f));
    if (legB) legB->transform()->SetLocalPosition(legBStart + engine::Vector3(0.0f, stepFlag ? bob : 0.0f, 0.0f));
}

}  // namespace Velmora::Trickset::AntRoad
