#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

class Brush;

namespace Velmora::Trickset::ShoesPolish {

class ShoesPolishManager;
class ToolDragManager;

/// Marks the tin of polish.
class Polish : public engine::Behaviour {
public:
    static void Describe(engine::Schema<Polish>& s);
};

/// The dip: the held brush's bristles inside the tin's collider, in the stage that wants polish,
/// raise onDipped (once); the shine card then takes the brush at once, as it is held.
class PolishDip : public engine::Behaviour {
public:
    engine::Ref<ShoesPolishManager> manager;
    engine::Ref<ToolDragManager> dragManager;
    engine::Ref<::Brush> brush;
    /// The bristles' point, carried with the brush.
    engine::Ref<engine::Transform> tip;
    engine::SceneEvent onDipped;
    bool dipped = false;

    static void Describe(engine::Schema<PolishDip>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::ShoesPolish
