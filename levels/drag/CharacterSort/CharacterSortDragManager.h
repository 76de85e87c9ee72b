#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/CharacterSort/CharacterSortInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragManager.h"

namespace Velmora::Trickset::CharacterSort {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, fosilPlace = 0)

/// Characters dragged to their places, never down into the banner strip. A held character tilts,
/// grows and is drawn on top; released within 1 unit it bounces in, else it stays, turned to its
/// place. When every character of the level's list is in, the background grows, the interface
/// hides and the completion event follows one second later.
class CharacterSortDragManager : public SlotDragManager {
public:
    /// Landings ended (never reset).
    int placedCharacterCount = 0;
    /// Set once when the goal is reached.
    bool isLevelComplete = false;
    /// The characters; built when the level starts, and the goal is its count then.
    std::vector<engine::Ref<CharacterSortInfo>> characterInfos;

    CharacterSortDragManager();

    /// characterInfos = every record under the level object (inactive ones too) in hierarchy
    /// order, numbered from 0.
    void RefreshCharacterInfos();
    void getInfo() { RefreshCharacterInfos(); }
    /// Half the held character's height: its sprite's bounds, else its collider's, else 0.
    float GetSelectedObjectBottomOffset() const;
    /// The pointer's world point, kept at least half the character's height above the banner.
    engine::Vector3 MousePos() const override;
    /// The goal test after a landing: once, against the count fixed at start.
    void TryCompleteLevel();

    static void Describe(engine::Schema<CharacterSortDragManager>& s);

protected:
    void Start() override;
    /// A character with a record, a place and a picture (others are not held).
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return goalCount_; }
    /// The stay miss, turned to the place; layer and order both go back.
    void Miss(engine::GameObject* item) override;
    /// One order step lower, then the count and the goal test.
    void Landed(engine::GameObject* item, engine::GameObject* slot) override;
    bool GoalReached() const override { return false; }  // TryCompleteLevel decides

private:
    int goalCount_ = 0;  // characters under the level object when it started
};

}  // namespace Velmora::Trickset::CharacterSort
