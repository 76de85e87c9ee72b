#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

namespace Velmora::Trickset::MoneySort {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, MoneySort_coinMove = 0, MoneySort_moneyMove = 1, MoneySort_cashRegister = 2)
TRICKSET_ENUM(moneyType, one = 0, five = 1, ten = 2, twentyFive = 3, fifty = 4, hundred = 5)
TRICKSET_ENUM(MoneyCoin, coin = 0, paper = 1)

class MoneySortManager;

/// A compartment of the drawer: one value and one kind; coins climb its stack places.
class moneyCollision : public engine::Behaviour {
public:
    moneyType MoneyType = moneyType::one;
    MoneySort::MoneyCoin MoneyCoin = MoneySort::MoneyCoin::coin;
    /// The sorting order the next piece takes and, for coins, the index of its stack place.
    int sortingOrder = 0;
    /// The coin stack places, bottom first.
    std::vector<engine::Ref<engine::Transform>> transforms;

    static void Describe(engine::Schema<moneyCollision>& s);
};

/// On each coin or note, beside its trigger: its value, its kind, and the matching compartment
/// it entered last.
class moneyInfo : public TriggerSortItem {
public:
    moneyType MoneyType = moneyType::one;
    MoneySort::MoneyCoin MoneyCoin = MoneySort::MoneyCoin::coin;
    engine::Ref<MoneySortManager> moneySortManager;
    engine::Ref<moneyCollision> otherCollision;

    /// Into otherCollision: its next stack place (coins) or its centre (notes).
    void MoveMoneyInPlace();

    /// A compartment of the same value and kind.
    bool Accepts(const engine::Collider2D& other) const override;
    /// The first compartment of its value and kind.
    engine::GameObject* Home() const override;

    static void Describe(engine::Schema<moneyInfo>& s);

protected:
    void OnEnable() override;
    void Accepted(engine::Collider2D& other) override;
};

/// Thirty-six coins and notes sorted into the drawer by value and kind.
class MoneySortManager : public TriggerSortManager {
public:
    /// Pieces sorted.
    int moneyAmount = 0;

    MoneySortManager();

    /// The completion is asked for at the last piece's release.
    float CompletionSeconds() const override { return options.endDelay; }
    /// Asks for completion, owned by the piece that made it.
    void Sorted(moneyInfo& piece);

    static void Describe(engine::Schema<MoneySortManager>& s);

protected:
    void Start() override;
    engine::GameObject* DropTarget(TriggerSortItem* item) override;
    void StartPlacementTweens(TriggerSortItem* item, engine::GameObject* holder) override;
    bool GoalReached() const override { return false; }

private:
    static constexpr int kPieces = 36;
};

}  // namespace Velmora::Trickset::MoneySort
