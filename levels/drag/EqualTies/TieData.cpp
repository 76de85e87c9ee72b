/*
 * Holds one tie to a vertical rail in its parent's space. Init captures the axis and the rail's
 * ends, and the later moves, direct or tweened, are clamped to them, so it has to run first.
 */
#include "levels/drag/EqualTies/TieData.h"

#include <algorithm>
#include <utility>

#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::EqualTies {

void TieData::Describe(engine::Schema<TieData>& s) {
    s.Field("tieCol", &TieData::tieCol);
    s.Field("targetTf", &TieData::targetTf);
    s.Field("maxY", &TieData::maxY);
    s.Field("parentTf", &TieData::parentTf);
    s.Field("minY", &TieData::minY);
    s.Field("lockedX", &TieData::lockedX);
    s.Field("lockedZ", &TieData::lockedZ);
    s.Field("tieTf", &TieData::tieTf);
}

// The tie's starting height becomes one end of the rail and the configured maxY the other. A start
// of 2 with maxY -1 is swapped to -1..2, because std::clamp requires ordered bounds.
void TieData::Init() {
    if (!IsReady()) return;
    tieTf = tieCol->transform();
    parentTf = tieTf->parent();
    const engine::Vector3 local = tieTf->localPosition();
    lockedX = local.x;
    lockedZ = local.z;
    minY = local.y;
    if (minY > maxY) std::swap(minY, maxY);
    SetLocalY(local.y);
}

bool TieData::Contains(engine::Vector3 worldPoint) const {
    return tieCol && tieCol->isActiveAndEnabled() && tieCol->OverlapPoint(engine::Vector2(worldPoint));
}

float TieData::GetLocalY(engine::Vector3 worldPos) const {
    return parentTf ? parentTf->InverseTransformPoint(worldPos).y : worldPos.y;
}

float TieData::GetCurrentY() const { return tieTf ? tieTf->localPosition().y : 0.0f; }

float TieData::GetTargetY() const { return targetTf ? GetLocalY(targetTf->position()) : 0.0f; }

void TieData::SetLocalY(float y) {
    if (tieTf) tieTf->SetLocalPosition(engine::Vector3(lockedX, std::clamp(y, minY, maxY), lockedZ));
}

engine::TweenHandle TieData::MoveToTarget(float duration, engine::Ease ease) {
    if (!tieTf) return {};
    // Ends earlier tweens first so that two moves do not compete for the same transform.
    StopMotion();
    // A target off the rail is approached only to its end: height 5 on a 0..3 rail glides to 3.
    const engine::Vector3 to(lockedX, std::clamp(GetTargetY(), minY, maxY), lockedZ);
    return engine::tweens::LocalMove(tieTf.get(), to, duration).SetEase(ease);
}

void TieData::StopMotion() {
    if (tieTf) engine::tweens::Kill(tieTf.get());
}

}  // namespace Velmora::Trickset::EqualTies
