#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

namespace engine {
class Collider2D;
}

namespace Velmora::Trickset::BulbSort {

/// Clip names under "Sounds/Gameplay/": a bulb pulled out while held, a bulb lit in its socket.
TRICKSET_ENUM(SFX, BulbSort_swithcPick = 0, BulbSort_currentloop = 1)

/// A socket's state.
TRICKSET_ENUM(CollisionState, vacent = 0, occupied = 1)

class BulbMovementHandler;

/// On each bulb, inside its draggable object: its id, whether it is lit in its own socket, and the
/// lit picture.
class BulbMover : public TriggerSortItem {
public:
    int bulbID = 0;
    bool isPlacedCorrectly = false;
    /// The draggable object a socket moves.
    engine::Ref<engine::GameObject> bulbParent;
    /// The lit picture.
    engine::Ref<engine::GameObject> bulbOn;
    engine::Ref<BulbMovementHandler> bulbMovementHandler;

    /// Lit (true) or dark, then the level's completion check.
    void UpdateCurrentBulb(bool status);

    /// Bulbs raise no flag of the manager: the sockets judge them.
    bool Accepts(const engine::Collider2D&) const override { return false; }
    /// The socket whose holderID is this bulb's id.
    engine::GameObject* Home() const override;
    engine::GameObject* Grip() const override { return bulbParent ? bulbParent.get() : gameObject(); }
    bool Done() const override { return isPlacedCorrectly; }

    static void Describe(engine::Schema<BulbMover>& s);
};

/// On each socket, beside its trigger collider: pulls in a bulb that rests in it after a release
/// and lights it when the ids match.
class BulbCollision : public TriggerSortHolder {
public:
    /// The bulb being considered.
    engine::Ref<BulbMover> switchMover;
    CollisionState colliderState = CollisionState::vacent;
    /// Local position a pulled-in bulb's draggable object takes.
    engine::Vector3 finalPosition{0, 0, 0};
    int holderID = 0;
    bool corrctlyOccupied = false;

    static void Describe(engine::Schema<BulbCollision>& s);

protected:
    void ColliderEntered(engine::Collider2D& other) override;
    void ColliderStaying(engine::Collider2D& other) override;
    void ColliderLeft(engine::Collider2D& other) override;
};

/// Light bulbs dragged within a band of heights; the sockets pull them in, and the level is won
/// when every bulb is lit in its own socket.
class BulbMovementHandler : public TriggerSortManager {
public:
    /// True from a release to the next press: sockets may pull bulbs in.
    static inline bool IsTouched = false;
    /// True from a press to the release.
    static inline bool IsClicked = false;
    /// Every bulb of the level.
    std::vector<engine::Ref<BulbMover>> moverList;
    /// The last sorting order handed to a picked bulb.
    int currentOrder = 8;

    BulbMovementHandler();

    /// The pointer at depth 10 with y kept within [-3, 0.25].
    engine::Vector3 MousePos() const override;
    /// Every listed bulb lit: input off and the completion request.
    void checkLevelCompletion();

    int GoalCount() const override { return static_cast<int>(moverList.size()); }
    /// A socket seats the bulb at the first physics step after the release.
    float CompletionSeconds() const override { return kSeatSeconds + options.endDelay; }

    static void Describe(engine::Schema<BulbMovementHandler>& s);
    /// Both flags back to false (a run, and each level start, begins with no bulb held).
    static void ResetFlags();

protected:
    void Start() override;
    void PickStarted(TriggerSortItem* item) override;
    /// The manager places nothing: sockets do.
    engine::GameObject* DropTarget(TriggerSortItem*) override { return nullptr; }
    void MissStarted(TriggerSortItem* item) override;

private:
    static constexpr float kSeatSeconds = 0.02f;  // one physics step
};

}  // namespace Velmora::Trickset::BulbSort
