#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

/// Gives the gameplay cameras solid-colour clearing with one background colour when it starts.
class ChangeCameraColor : public engine::Behaviour {
public:
    /// The gameplay camera; the controller's `mainCamera` when unset.
    engine::Ref<engine::Camera> targetCamera;
    /// The render-texture camera; the controller's `renderTextureCamera` when unset.
    engine::Ref<engine::Camera> renderTextureCamera;
    /// Background colour given to both cameras.
    engine::Color backgroundColor{0.0f, 0.0f, 1.0f, 1.0f};

    static void Describe(engine::Schema<ChangeCameraColor>& s);

protected:
    void Start() override;
};
