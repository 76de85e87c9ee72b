#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MosquitoBite {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, mosbite = 1, mosBuzz = 2)

/// A hovering, buzzing mosquito dragged onto a spot on an arm: released within 1.0 of it, it
/// bites and the level completes 1.5 s later; released elsewhere it flies back and hovers again.
class MosquitoFly : public engine::Behaviour {
public:
    /// Below this distance (world x and y) from the spot a release bites.
    static constexpr float kBiteDistance = 1.0f;

    /// The mosquito, with an animator.
    engine::Ref<engine::GameObject> mosquito;
    /// The hover: up by flyHeight (world units) and to a side of up to xRange, each leg `duration` s.
    float flyHeight = 2.0f;
    float duration = 1.0f;
    float xRange = 1.0f;
    /// The running hover.
    engine::SequenceHandle flySequence;
    /// The mosquito's world position when the level starts.
    engine::Vector3 originalPosition{0.0f, 0.0f, 0.0f};
    /// The bite spot on the arm.
    engine::Ref<engine::GameObject> activeRenderer;
    /// Its sprite renderer's sorting order is raised to 7 at the bite.
    engine::Ref<engine::GameObject> movePosition;
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;
    /// True while the dragged object is within reach of the spot.
    bool isPlacable = false;
    /// Set at the bite; ends the buzz.
    bool levelEnd = false;

    /// GameManager's main camera.
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<MosquitoFly>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void FlyUpAndDown();
    void MoveObject();
    engine::Vector3 MousePos() const;
    void CheckDistance();
    engine::Routine playBuzzSound();
    engine::Routine onActivityCompleted();
};

}  // namespace Velmora::Trickset::MosquitoBite
