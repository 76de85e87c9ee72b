#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::WaterDrum {

class WaterDrumManager;

/// A leaking hole of the drum: a press on it slaps tape over it and stops its jet.
class Hole : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<WaterDrumManager> waterDrumManager;
    /// The water jet.
    engine::Ref<engine::GameObject> waterParticle;
    /// The tape piece template.
    engine::Ref<engine::GameObject> tape;
    bool isCovered = false;

    void OnMouseDown() override;
    void CoverHole();

    static void Describe(engine::Schema<Hole>& s);
};

/// A leaking water drum: one hole per spawn point; each taped hole lowers the water sound, the
/// last stops it and completes the level 0.5 s later. Leaving restores the channel's volume.
class WaterDrumManager : public engine::Behaviour {
public:
    engine::Ref<Hole> holePrefab;
    std::vector<engine::Ref<engine::Transform>> holeSpawnPoints;
    int coveredHoles = 0;
    /// The hole copies' possible y turns, degrees.
    std::array<float, 2> rotationAngles{0.0f, 180.0f};
    engine::Ref<engine::GameObject> closeHolesObject;
    std::vector<engine::Ref<Hole>> spawnedHoles;

    void OnHoleCovered();

    static void Describe(engine::Schema<WaterDrumManager>& s);

protected:
    void Start() override;
    void OnDisable() override;

private:
    /// The running volume tween, killed when the level is disabled.
    engine::TweenHandle volumeTween_;
};

}  // namespace Velmora::Trickset::WaterDrum
