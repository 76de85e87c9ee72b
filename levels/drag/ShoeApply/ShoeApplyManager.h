#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/templates/slotdrag/SlotDragManager.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ShoeApply {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, ShoeApply_shoeApply = 1)

/// One shoe dragged onto a foot; worn, the level completes 2 s later.
class ShoeApplyManager : public SlotDragManager {
public:
    /// The picked shoe's world angles at the press.
    engine::Vector3 originalRotation{0, 0, 0};
    /// The shoe's place on the foot (its parent becomes the shoe's parent).
    engine::Ref<engine::Transform> placableItems;

    ShoeApplyManager();

    /// Puts the shoe on and finishes the level (nothing unless placeable with a shoe held).
    void PlaceItemOnRequiredPlace() override;
    engine::Routine PlaceShoe();

    /// The completion is raised 2 s after the release.
    float CompletionSeconds() const override { return kFinishSeconds; }

    static void Describe(engine::Schema<ShoeApplyManager>& s);

protected:
    void Start() override;
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return 1; }
    void PickStarted(engine::GameObject* item) override;
    void Miss(engine::GameObject* item) override;

private:
    static constexpr float kFinishSeconds = 2.0f;
    /// The foot's target, from the data's activeRenderer (which the kit clears after a miss).
    engine::Ref<engine::GameObject> footTarget_;
};

}  // namespace Velmora::Trickset::ShoeApply
