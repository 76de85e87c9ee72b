#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FrogAndBees {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, frogLick = 1, frogEat = 2)

/// The frog: a tapped bee freezes, the tongue shoots to it, brings it back and the frog swallows
/// it; the third bee completes the level 1.5 s later. Input is closed while the tongue is out.
class BeeEatingManager : public engine::Behaviour {
public:
    /// Bees eaten that complete the level.
    static constexpr int kBees = 3;

    /// The tongue tip that travels.
    engine::Ref<engine::GameObject> frogTongue;
    /// Tongue speed now (world units per second), set for each catch.
    float moveSpeed = 5.0f;
    /// Tongue speed per unit of distance (1 / seconds of each trip).
    float speedMultiplier = 0.0f;
    /// The tongue's world position at the start.
    engine::Vector3 initialPosition{0.0f};
    bool isMoving = false;
    /// World position of the tapped bee.
    engine::Vector3 targetPosition{0.0f};
    bool isReturning = false;
    engine::Ref<engine::GameObject> beeSelected;
    engine::LayerMask componentsLayer;
    /// Bees eaten.
    int counter = 0;

    /// GameManager::instance->mainCamera.
    engine::Camera* stepCamera() const;

    /// Aims the tongue at the bee.
    void OnBeeClicked(engine::GameObject* bee);
    /// Counts an eaten bee; the third asks for the completion.
    void onActivityComplete();

    static void Describe(engine::Schema<BeeEatingManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    /// Moves the tongue toward `to`; true once it is within 0.1 of it.
    bool StepTongue(const engine::Vector3& to);
};

}  // namespace Velmora::Trickset::FrogAndBees
