#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MakeUpRemoval {

class MakeUpRemoverManager;

/// Step 6: the face mask drags itself; dropped within 1 unit of its place it lies on the face
/// and the girl smiles, else it shrinks back into its holder.
class FaceMask : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<MakeUpRemoverManager> manager;
    engine::Ref<engine::Transform> targetPlace;
    /// Presses are accepted (set by the cream step).
    bool isClickable = false;
    bool isPlaced = false;
    /// The holder's picture, faded out once the mask is on.
    engine::Ref<engine::SpriteRenderer> parentRenderer;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vector3 _initialPos{0.0f};
    bool _isPressed = false;
    engine::Vector3 _offset{0.0f};
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    static constexpr float kPlaceDistance = 1.0f;  // world units from targetPlace

    void PlacedMaskOnFace();

    static void Describe(engine::Schema<FaceMask>& s);

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    engine::Vector3 PointerWorldPoint() const;
    /// Scale in the holder, taken at the first run: a missed drop shrinks back to it.
    engine::Vector3 restScale_{1.0f};
};

}  // namespace Velmora::Trickset::MakeUpRemoval
