#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

/// Stretches the sprite of its object over the gameplay view one frame after it starts, or (when
/// `isScaleSet` is false) simply doubles the object's scale.
class ScaleToFitScreen : public engine::Behaviour {
public:
    /// The sprite renderer of its own object (taken when the fit runs).
    engine::Ref<engine::SpriteRenderer> sr;
    /// Fit the sprite to the view (true) or set the local scale to (2, 2, 2) (false).
    bool isScaleSet = false;

    /// The camera whose view the sprite fills: the gameplay controller's camera, else the reward
    /// scene's camera, else the scene's main camera; null when there is none.
    static engine::Camera* ViewCamera();

    static void Describe(engine::Schema<ScaleToFitScreen>& s);

protected:
    void Start() override;

private:
    engine::Routine Fit();
};
