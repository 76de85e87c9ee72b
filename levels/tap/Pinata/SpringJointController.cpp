/*
 * Drives the length of the rope's spring joint in two timed phases, chosen by clicked, while
 * PinataManager::changeDistance is up. Start sets the rest length and begins in the easing-back
 * phase; when that ends the flag drops and the next hit starts a pull-up. A hit during a running
 * cycle does not restart it, since the flag is already up.
 */
#include "levels/tap/Pinata/SpringJointController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/physics/SpringJoint2D.h"
#include "framework/events/GameBase.h"
#include "levels/tap/Pinata/PinataManager.h"

namespace Velmora::Trickset::Pinata {

namespace {
constexpr float kTabletDistance = 6.0f;  // world units
constexpr float kPullUp = 1.5f;          // world units over the pull-up second
constexpr float kPullSeconds = 1.0f;
constexpr float kBackSeconds = 2.0f;
}  // namespace

void SpringJointController::Describe(engine::Schema<SpringJointController>& s) {
    using C = SpringJointController;
    s.Base<engine::Behaviour>();
    s.Field("springJoint", &C::springJoint);
    s.Field("originalDistance", &C::originalDistance);
    s.Field("elapsedTime", &C::elapsedTime);
    s.Field("clicked", &C::clicked);
}

void SpringJointController::Start() {
    if (GameBase::isTab) originalDistance = kTabletDistance;
    if (springJoint) springJoint->SetDistance(originalDistance);
    clicked = true;
}

void SpringJointController::Update() {
    if (!PinataManager::changeDistance || !springJoint) return;
    if (clicked)
        UpdateSpringJointDistance();
    else
        SpringJointUpward();
}

void SpringJointController::SpringJointUpward() {
    elapsedTime += engine::Time::deltaTime();
    // Leaves the distance as last set, just over 0.5 for a rest length of 2, and the other phase
    // goes on from there.
    if (elapsedTime >= kPullSeconds) {
        elapsedTime = 0.0f;
        clicked = true;
        return;
    }
    springJoint->SetDistance(originalDistance - kPullUp * elapsedTime);
}

void SpringJointController::UpdateSpringJointDistance() {
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime >= kBackSeconds) {
        elapsedTime = 0.0f;
        springJoint->SetDistance(originalDistance);
        PinataManager::changeDistance = false;
        clicked = false;
        return;
    }
    const float d = springJoint->distance();
    // The step grows with elapsedTime, so the distance covered is about half the time squared: the
    // 1.5 pulled up is regained after about 1.7 s, inside the 2 s phase.
    const float step = elapsedTime * engine::Time::deltaTime();
    springJoint->SetDistance(d < originalDistance ? std::min(d + step, originalDistance) : std::max(d - step, originalDistance));
}

}  // namespace Velmora::Trickset::Pinata
