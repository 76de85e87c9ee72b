#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ShrimpCleaning {

/// A shell piece; its name is also the clip it plays under "Sounds/Gameplay/".
TRICKSET_ENUM(ShellType, Head = 0, Body = 1, Tail = 2)

class Shrimp;

/// One shell piece of a shrimp, with its own 2D collider: a press shakes the shrimp and plays
/// the piece's sound; a body or tail piece flies off at the first, a head at the second.
class Shell : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    ShellType shellType = ShellType::Head;
    int _clickCount = 0;
    engine::Ref<Shrimp> _parentShrimp;

    void Initialize(Shrimp* shrimp);
    /// Sends the piece flying off in a random direction; hidden and reported at the flight's end.
    void RemoveShell();
    /// True from RemoveShell on: a piece already leaving takes no more presses.
    bool IsLeaving() const { return leaving_; }

    static void Describe(engine::Schema<Shell>& s);

protected:
    void OnMouseDown() override;

private:
    bool leaving_ = false;
};

}  // namespace Velmora::Trickset::ShrimpCleaning
