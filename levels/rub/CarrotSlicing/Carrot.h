#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CarrotSlicing {

/// The carrot: dragged sideways only.
class Carrot : public engine::Behaviour {
public:
    bool isDragging = false;
    /// The part that moves to show the carrot shortening.
    engine::Ref<engine::GameObject> carrotChild;

    static void Describe(engine::Schema<Carrot>& s);
};

/// The knife's trigger: set the first time the carrot touches it, never cleared.
class Cutter : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    bool isCarrotInteract = false;

    static void Describe(engine::Schema<Cutter>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

/// Carries the carrot in x (kept inside -1.8..1.8) while the finger is down.
class DragManager : public engine::Behaviour {
public:
    engine::Vector3 _dragOffset{0.0f, 0.0f, 0.0f};
    engine::Ref<Carrot> _currentCarrot;
    /// The carrot's layers.
    engine::LayerMask layerMask;

    static void Describe(engine::Schema<DragManager>& s);

protected:
    void Update() override;
};

}  // namespace Velmora::Trickset::CarrotSlicing
