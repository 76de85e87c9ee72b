#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::RollingBread {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, rollerpick = 1, Rollingpin = 2)

/// A rolling pin rolled up and down over a ball of dough: every 0.35 s of frames in which the held
/// pin moves flattens the dough one step (a heavy haptic pulse and the next picture); after the
/// eighth step the pin goes home and the level completes 0.6 s later.
class CrustShapingManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rollingPin;
    engine::Ref<engine::SpriteRenderer> doughRenderer;
    /// Its bounding box limits the pin's height.
    engine::Ref<engine::Collider2D> rollingPinMovementArea;
    /// The pin's layers.
    engine::LayerMask rollingPinLayer;
    /// The gameplay camera, taken at start; the press test casts through it.
    engine::Ref<engine::Camera> assetCamera;
    /// The pin while it is held.
    engine::Ref<engine::GameObject> selectedObject;
    engine::Vector3 rollingPinLastPosition{0.0f, 0.0f, 0.0f};
    /// Dough pictures 0 to 7.
    std::vector<engine::AssetRef<engine::Sprite>> requiredSprites;
    /// Flattening steps done.
    int counter = 0;
    /// Seconds of rolling since the last step (the game time at start, so the first frame counts).
    float time = 0.0f;
    bool isDragging = false;
    /// The pin's local position at start, where it returns.
    engine::Vector3 initialPos{0.0f, 0.0f, 0.0f};

    /// Stores `position` as the last one and tells whether its y differs from the stored y.
    bool CheckMovingRollingPin(engine::Vector3 position);
    /// The pointer's height inside the movement area, at the pin's x and z.
    engine::Vector3 MousePosToSpoon() const;
    void ChangeDoughShape();
    void levelCompleted();

    static void Describe(engine::Schema<CrustShapingManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
};

}  // namespace Velmora::Trickset::RollingBread
