#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "levels/drag/FindCriminal/ItemInfo.h"
#include "levels/drag/templates/SlotDragManager.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FindCriminal {

/// Clip names under "Sounds/Gameplay/".
enum class SFX { shoeDrop = 0 };

/// Drags the disguise items onto the suspect: while an item is held the suspect's open mouth
/// shows; an item released near its place glides in (and may swap to the place picture); when
/// every item of the list is in, the level raises onComplete and asks for completion. A miss
/// closes the mouth and leaves the item where it was dropped. The counter is never reset.
class ItemDragManager : public SlotDragManager {
public:
    /// Places in item order, for the authoring operation assignObjects.
    std::vector<engine::Ref<engine::GameObject>> renderObj;
    /// The items; its count is the goal.
    std::vector<engine::Ref<ItemInfo>> nailInfos;
    /// Shown while an item is held (optional).
    engine::Ref<engine::GameObject> openMouth;
    /// The character picture that UpdateSquirrel sets.
    engine::Ref<engine::SpriteRenderer> SquirrelRender;
    /// The character picture per number of items placed, index 0 first.
    std::vector<engine::AssetRef<engine::Sprite>> squirrelSprites;

    ItemDragManager();

    /// Shows (true) or hides (false) openMouth when it is set.
    void ChangeMouthShape(bool open);
    /// Closes the mouth when nothing is held, then shows the picture for the items placed so
    /// far when there is one; called from scene-wired events.
    void UpdateSquirrel();
    /// Authoring: refills nailInfos with every record under the level object (inactive ones
    /// included) in hierarchy order and numbers them from 0.
    void GetInfo();
    /// Authoring: record i's place = renderObj[i]'s transform.
    void assignObjects();

    static void Describe(engine::Schema<ItemDragManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return static_cast<int>(nailInfos.size()); }
    void PickStarted(engine::GameObject* item) override;
    void MissStarted(engine::GameObject* item) override;
    /// Optional swap to the place picture, then the record's ChangeLayer().
    void Landed(engine::GameObject* item, engine::GameObject* slot) override;
};

}  // namespace Velmora::Trickset::FindCriminal
