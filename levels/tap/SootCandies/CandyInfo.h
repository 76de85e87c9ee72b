#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SootCandies {

/// A soot character that walks in, holds out both hands for one serve and walks off. Its
/// walk-in animation calls ChangeCandyState when it has arrived.
class CandyInfo : public engine::Behaviour {
public:
    /// Landing slots of each hand, one per kind served; slot 0 carries the hand's pieces.
    std::vector<engine::Ref<engine::Transform>> leftHandFood;
    std::vector<engine::Ref<engine::Transform>> rightHandFood;
    /// Waiting to be served.
    bool isAcceptingCandy = false;
    /// With the bools "walk" and "end".
    engine::Ref<engine::Animator> animator;

    static void Describe(engine::Schema<CandyInfo>& s);

    /// The animation event at the end of the walk-in: ready to be served.
    void ChangeCandyState() { isAcceptingCandy = true; }
};

}  // namespace Velmora::Trickset::SootCandies
