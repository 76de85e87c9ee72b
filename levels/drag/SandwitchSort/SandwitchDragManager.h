#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragManager.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SandwitchSort {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, SandwitchSort_pick = 1, SandwitchSort_bite = 2, SandwitchSort_plate = 3,
              SandwitchSort_spoon = 4)

/// On each ingredient: its landing clip, its number and its place (whose object is the marker).
class CutleryInfo : public SlotDragItemInfo<"dropSound nailID nailObj"> {
public:
    SFX dropSound = SFX::None;

    static void Describe(engine::Schema<CutleryInfo>& s) {
        DescribeWith(s, engine::FieldTable<CutleryInfo>().Field("dropSound", &CutleryInfo::dropSound));
    }
};

/// Three sandwich ingredients onto their marked places; then a sandwich pops up and is eaten
/// bite by bite before the level completes.
class SandwitchDragManager : public SlotDragManager {
public:
    /// The picked ingredient's world angles at the press.
    engine::Vector3 originalRotation{0, 0, 0};
    std::vector<engine::Ref<CutleryInfo>> cutleryInfos;
    engine::Ref<engine::GameObject> sandwitch;
    /// The bite-by-bite frames.
    std::vector<engine::AssetRef<engine::Sprite>> sandwitchEatingSprite;

    SandwitchDragManager();

    /// The finishing sequence: the sandwich pops up, is eaten, and the level completes.
    engine::Routine EatSandwitch();
    /// Authoring: every record under the level object, numbered in hierarchy order.
    void getInfo();

    /// The landing, then the pop-up (0.75 s), 0.25 s, the bites and 0.25 s.
    float CompletionSeconds() const override;
    /// 0.5 s a bite frame.
    float DataSequenceSeconds() const override;

    static void Describe(engine::Schema<SandwitchDragManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return kIngredients; }
    /// The sandwich is eaten instead of the plain completion request.
    bool GoalReached() const override { return false; }
    void PickStarted(engine::GameObject* item) override;
    void Miss(engine::GameObject* item) override;
    std::string PlacementClip(engine::GameObject* item) const override;
    void StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) override;
    void Landed(engine::GameObject* item, engine::GameObject* slot) override;

private:
    static constexpr int kIngredients = 3;
    bool eating_ = false;
};

}  // namespace Velmora::Trickset::SandwitchSort
