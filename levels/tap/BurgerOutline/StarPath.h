#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BurgerOutline {

/// The star outline the bottle follows: its child objects mark the corners, in child order.
class StarPath : public engine::Behaviour {
public:
    /// World points of the outline; taken from the children at creation when there are at least
    /// two of them, else the data's value stays.
    std::vector<engine::Vector3> pathPoints;

    static void Describe(engine::Schema<StarPath>& s);

protected:
    void Awake() override;
};

}  // namespace Velmora::Trickset::BurgerOutline
