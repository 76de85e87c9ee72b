#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::BottleOpener {

class Cap;

/// Reads the swipes: a press anywhere, then a mostly sideways travel of over 50 pixels turns the
/// cap one step (right: up the thread, left: down); one press makes at most one step.
class BottleOpeningManager : public engine::Behaviour {
public:
    /// Pointer at the press, screen pixels.
    engine::Vector2 startTouchPos{0.0f};
    bool isDragging = false;
    engine::Ref<Cap> cap;

    static void Describe(engine::Schema<BottleOpeningManager>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::BottleOpener
