#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MakeUpRemoval {

class MakeUpRemoverManager;

/// Step 7: a cucumber slice drags itself; dropped within 1 unit of its eye it lies there; the
/// second one on its eye completes the level. One slice is held at a time.
class Cucumber : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<MakeUpRemoverManager> manager;
    /// The eye it belongs on.
    engine::Ref<engine::Transform> targetPlace;
    engine::Ref<engine::SpriteRenderer> kheraRenderer;
    bool isPlaced = false;
    bool isClickable = true;
    engine::Ref<engine::Camera> mainCamera;
    /// Raised when it is dropped on its eye.
    engine::SceneEvent onComplete;
    engine::Vector3 _initialPos{0.0f};
    bool _isPressed = false;
    engine::Vector3 _offset{0.0f};

    static constexpr float kPlaceDistance = 1.0f;  // world units from targetPlace

    void PlacedTheCucumberOnEye();

    static void Describe(engine::Schema<Cucumber>& s);

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    engine::Vector3 PointerWorldPoint() const;
};

}  // namespace Velmora::Trickset::MakeUpRemoval
