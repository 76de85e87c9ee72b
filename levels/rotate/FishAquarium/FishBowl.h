#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::FishAquarium {

class AquariumFish;
class FishAquariumLevelManager;

/// The jar the player tilts by dragging sideways; its water keeps level and pales as it tips.
/// Tilted to the pour angle either way, it pours the fish out, its lid flies off and it turns over.
class FishBowl : public engine::Behaviour {
public:
    /// The jar; its local z angle is the tilt.
    engine::Ref<engine::Transform> bowlRoot;
    engine::Ref<engine::SpriteRenderer> waterRenderer;
    engine::Ref<AquariumFish> aquariumFish;
    engine::Ref<engine::SpriteRenderer> jarTopRenderer;
    engine::Ref<engine::Transform> jarTop;
    /// Bubbles rising in the jar.
    std::vector<engine::Ref<engine::Transform>> bubbles;
    /// Tilt factor: degrees per world unit of sideways drag are this times -40.
    float rotationSensitivity = 1.8f;
    /// Tilt that pours, degrees.
    float pourThreshold = 45.0f;
    /// Clamp of the tilt target, degrees.
    float maxRotation = 200.0f;
    /// A tap without movement pours at once.
    bool rotateOnClick = false;
    /// The jar turning over, seconds.
    float pourDuration = 0.7f;
    /// The jar's local position after the pour.
    engine::Vector3 bowlPourFinalPosition{0.0f, -0.3f, 0.0f};
    std::string pourSfxName;
    /// Per second: how fast the water levels itself.
    float waterSloshSpeed = 6.0f;
    engine::Ref<FishAquariumLevelManager> manager;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::Collider2D> bowlCollider;
    bool isDragging = false;
    bool hasDragMoved = false;
    bool hasPoured = false;
    engine::Vector3 dragStartMousePos{0.0f, 0.0f, 0.0f};
    /// Degrees.
    float dragStartAngle = 0.0f;
    float currentRotationZ = 0.0f;
    float currentWaterLocalAngle = 0.0f;

    /// Takes the camera and the jar's collider and starts the jar's bubbles.
    void Initialize(FishAquariumLevelManager* owner);

    static void Describe(engine::Schema<FishBowl>& s);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 PointerWorld() const;
    void Press(engine::Vector3 world);
    void Hold(engine::Vector3 world);
    void Release();
    void LevelWater();
    void Pour();
    void RemoveBowl();
    engine::Routine BubbleLoop(int index);
};

}  // namespace Velmora::Trickset::FishAquarium
