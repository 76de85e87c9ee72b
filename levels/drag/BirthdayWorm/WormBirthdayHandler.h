#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"
#include "engine/render/fx/Animator.h"
#include "engine/ui/Canvas.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

namespace Velmora::Trickset::BirthdayWorm {

TRICKSET_ENUM(wormColor, redWorm = 0, purpleWorm = 1, orangeWorm = 2)
/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, BirthdayWorm_birthdayLoop = 1)

/// On every hat and every worm: its colour and its partner while a hat touches a free worm of its
/// colour.
class WormInfo : public TriggerSortItem {
public:
    wormColor wormType = wormColor::redWorm;
    bool isOccupied = false;
    /// Where the hat sits on its worm's head (hats only).
    engine::Ref<engine::GameObject> headCap;
    engine::Ref<engine::Animator> animator;
    engine::Ref<WormInfo> occupiedTarget;

    /// Pairs with the worm behind `collision` when it is free and of this colour.
    void TryOccupyMatchingWorm(engine::Collider2D* collision);
    void ReleaseTarget();
    /// The dropped hat hops onto its head spot.
    void MobeTowardsHead();

    /// Contacts are judged by TryOccupyMatchingWorm, not by the shared flag.
    bool Accepts(const engine::Collider2D&) const override { return false; }
    /// A hat's worm: the worm of its colour (a worm has no home).
    engine::GameObject* Home() const override;

    void OnTriggerEnter2D(engine::Collider2D* other) override { TryOccupyMatchingWorm(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { TryOccupyMatchingWorm(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override;

    static void Describe(engine::Schema<WormInfo>& s);
};

/// Three party hats dragged onto the worms of their colours while the birthday tune plays.
class WormBirthdayHandler : public TriggerSortManager {
public:
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Canvas> stepCanvas;
    /// The picked hat's local position at the press.
    engine::Vector3 initialPosition{0, 0, 0};
    /// The picked hat's world position minus the pointer's world point at the press.
    engine::Vector3 dragOffset{0, 0, 0};

    WormBirthdayHandler();

    /// The pointer's world point at the object's depth.
    engine::Vector3 MousePos(float objectZ) const;
    /// The held hat's place: the pointer at its depth plus the grab offset.
    engine::Vector3 MousePos() const override;
    /// Started at every successful drop: the third completes.
    engine::Routine levelCompleted();

    int GoalCount() const override { return kHats; }
    float CompletionSeconds() const override { return 2.5f; }

    static void Describe(engine::Schema<WormBirthdayHandler>& s);

protected:
    void Start() override;
    void PickStarted(TriggerSortItem* item) override;
    void Release(TriggerSortItem* item) override;
    bool GoalReached() const override { return false; }

private:
    static constexpr int kHats = 3;
    bool finishing_ = false;
};

}  // namespace Velmora::Trickset::BirthdayWorm
