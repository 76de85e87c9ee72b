#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PenNib {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, penClick = 1, clickOut = 2, pencilDrop = 3)

/// A mechanical pencil: each press on its button clicks the lead 0.35 units further out; a press
/// that finds the lead at -6.8 or lower drops it out and completes the level.
class PenNibController : public engine::Behaviour {
public:
    /// The button the current press hit; empty while no press is held.
    engine::Ref<engine::GameObject> selectedObject;
    /// The push button's layers.
    engine::LayerMask componentsLayer;
    /// The press camera; GameManager::instance->mainCamera when empty at start.
    engine::Ref<engine::Camera> stepCamera;
    /// The lead.
    engine::Ref<engine::GameObject> penNib;

    /// The per-frame press handling.
    void MoveObject();
    /// One click of the mechanism.
    void MakePenVisible(engine::GameObject* selectedObj);

    static void Describe(engine::Schema<PenNibController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    bool dropped_ = false;
};

}  // namespace Velmora::Trickset::PenNib
