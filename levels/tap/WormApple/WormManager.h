#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace engine {
class Camera;
class Canvas;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::WormApple {

class WormMovement;

/// The level object: lends the interface canvas the level's camera and keeps that camera above
/// the worm, at the gameplay camera's fitted size. The canvas gets its camera back when the level
/// ends, whichever way.
class WormManager : public engine::Behaviour {
public:
    /// The interface canvas, taken when the level starts.
    engine::Ref<engine::Canvas> UiCanvas;
    engine::Ref<WormMovement> worm;
    engine::Ref<engine::Camera> wormCamera;
    /// World units the camera stands above the worm.
    float offsetY = 6.0f;

    /// Gives the canvas its own camera back.
    void ReturnCanvasCamera();

    static void Describe(engine::Schema<WormManager>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    SelfDrag::CanvasCameraLease canvasLease_;
};

}  // namespace Velmora::Trickset::WormApple
