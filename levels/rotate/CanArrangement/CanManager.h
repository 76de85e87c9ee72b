#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::CanArrangement {

class CanSwipe;

/// The shelf of cans: the level completes one second after every can is set.
class CanManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<CanSwipe>> cans;

    /// Called by a can when its pop ends: with every can set, input is held and the completion
    /// is scheduled (once for this manager, however many cans call).
    void GameComplete();
    /// Every can of the list is there and set (false for an empty list).
    bool AllSet() const;

    static void Describe(engine::Schema<CanManager>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::CanArrangement
