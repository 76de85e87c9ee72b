#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ShrimpCleaning {

class Shell;
class ShrimpCleaningManager;

/// One shrimp of a batch, wearing its shell pieces as children.
class Shrimp : public engine::Behaviour {
public:
    engine::Ref<ShrimpCleaningManager> _manager;
    std::vector<engine::Ref<Shell>> _shells;
    /// True from its batch's spawn until the batch is peeled.
    bool isClickable = false;
    /// The burst made at a pressed piece.
    engine::Ref<engine::GameObject> particle;

    /// Takes the shells of its active children.
    void Initialize(ShrimpCleaningManager* manager);
    void OnShellRemoved(Shell* shell);
    /// A short shake of the shrimp.
    void Shake();
    /// True when no piece of `_shells` is active any more.
    bool AllShellsRemoved() const;
    /// True while one of its pieces flies off (left, not yet hidden); it still takes presses
    /// where it passes.
    bool AnyShellInFlight() const;

    static void Describe(engine::Schema<Shrimp>& s);

private:
    bool reported_ = false;
};

}  // namespace Velmora::Trickset::ShrimpCleaning
