#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Camera;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::AquariumCleaning {

class AquariumCleaningManager;

/// The suction pipe, pressed on its own collider: held, it pumps and follows the finger inside
/// the tank (never above its starting height); let go, it stays where it is.
class PipeController : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<engine::Camera> _mainCamera;
    bool _isDragging = false;
    engine::Vector3 _offset{0.0f, 0.0f, 0.0f};
    engine::Vector3 _initialPosition{0.0f, 0.0f, 0.0f};
    /// World limits of the pipe; yMax is its starting height.
    float xMin = -2.75f;
    float xMax = 2.8f;
    float yMin = -3.8f;
    float yMax = 0.0f;

    static void Describe(engine::Schema<PipeController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    engine::Vector3 PointerWorld() const;
};

/// A dirt particle: once the pipe comes within reach it is sucked in (once), pops, shoots up the
/// pipe and is hidden 1 s later.
class DirtParticle : public engine::Behaviour {
public:
    engine::Ref<AquariumCleaningManager> aquariumCleaningManager;
    /// World units per second of the catching step.
    float attractionSpeed = 10.0f;
    /// World units from the pipe within which the particle is caught.
    float attractionRange = 1.0f;
    bool isAttracted = false;
    engine::Ref<engine::Transform> pipeTransform;

    static void Describe(engine::Schema<DirtParticle>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void Catch();
};

}  // namespace Velmora::Trickset::AquariumCleaning
