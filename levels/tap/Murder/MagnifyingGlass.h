#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Murder {

/// The magnifying glass: a press anywhere takes it up, and it keeps its distance to the finger
/// while held, until the culprit is found.
class MagnifyingGlass : public engine::Behaviour {
public:
    /// Glass position minus the pointer at the press, world units.
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    bool isClickable = true;
    /// Local Euler angles at start, degrees; the selected ones turn 60 more about z.
    engine::Vector3 initRot{0.0f, 0.0f, 0.0f};
    engine::Vector3 selectedRot{0.0f, 0.0f, 0.0f};

    /// The pointer in the world at the glass's depth, through the scene's main camera.
    engine::Vector3 GetMouseWorldPosition() const;

    static void Describe(engine::Schema<MagnifyingGlass>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::Murder
