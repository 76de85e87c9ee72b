/*
 * Registers the character's hand slots, ready flag and animator as scene data, and
 * ChangeCandyState by name, so that the walk-in animation can open the character for a serve.
 */
#include "levels/tap/SootCandies/CandyInfo.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/fx/Animator.h"

namespace Velmora::Trickset::SootCandies {

void CandyInfo::Describe(engine::Schema<CandyInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("leftHandFood", &CandyInfo::leftHandFood);
    s.Field("rightHandFood", &CandyInfo::rightHandFood);
    s.Field("isAcceptingCandy", &CandyInfo::isAcceptingCandy);
    s.Field("animator", &CandyInfo::animator);
    s.Method("ChangeCandyState", &CandyInfo::ChangeCandyState);
}

}  // namespace Velmora::Trickset::SootCandies
