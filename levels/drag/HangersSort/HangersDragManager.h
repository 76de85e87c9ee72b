#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

namespace Velmora::Trickset::HangersSort {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, HangersSort_hangerpick = 1, HangersSort_hangerDrop = 2, HangersSort_hangerWrong = 3)

class HangersDragManager;

/// On each piece of clothing: its number, its own hanger, and the hanger its hook touches.
class hangersInfo : public TriggerSortItem {
public:
    int nailID = 0;
    engine::Ref<HangersDragManager> hangersDrag;
    engine::Ref<engine::Transform> hangerObj;

    hangersInfo() : TriggerSortItem({.setOn = TriggerSetOn::Stay, .forgetOnLeave = true}) {}

    /// Onto the hanger its hook touches, while the manager's flag says so.
    void PlaceOnPool();

    bool Accepts(const engine::Collider2D& other) const override;
    engine::GameObject* Home() const override { return hangerObj ? hangerObj->gameObject() : nullptr; }

    static void Describe(engine::Schema<hangersInfo>& s);
};

/// On a piece's hook, a child with a trigger: hands its contacts to the piece's record.
class hangerCollision : public TriggerSortRelay {
public:
    engine::Ref<HangersSort::hangersInfo> hangersInfo;

    static void Describe(engine::Schema<hangerCollision>& s);

protected:
    TriggerSortItem* Item() const override;
};

/// Clothes hung on their own hangers; a wrong hanger holds a piece until it is taken off.
class HangersDragManager : public TriggerSortManager {
public:
    /// Set while a piece glides home: all input waits.
    bool isIngrediantPlaying = false;
    /// The held piece's world angles at the press.
    engine::Vector3 originalRotation{0, 0, 0};
    /// Every piece; its count is the goal.
    std::vector<engine::Ref<hangersInfo>> hangerInfos;

    HangersDragManager();

    /// True: one more piece on its own hanger; false: the wrong-hanger buzz.
    void LevelComplete(bool isCompleted);
    /// Authoring: every hangersInfo under the level object, numbered in hierarchy order.
    void getInfo();

    int GoalCount() const override { return static_cast<int>(hangerInfos.size()); }
    /// The completion is asked for at the last piece's release.
    float CompletionSeconds() const override { return options.endDelay; }

    static void Describe(engine::Schema<HangersDragManager>& s);

protected:
    void Start() override;
    bool InputPaused() const override { return isIngrediantPlaying; }
    void PickStarted(TriggerSortItem* item) override;
    void Release(TriggerSortItem* item) override;
    bool GoalReached() const override { return false; }
};

}  // namespace Velmora::Trickset::HangersSort
