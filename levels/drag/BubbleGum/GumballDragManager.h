#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

namespace Velmora::Trickset::BubbleGum {

/// Clip names under "Sounds/Gameplay/" (ballPick is never played).
TRICKSET_ENUM(SFX, None = 0, BubbleGum_ballPick = 1, BubbleGum_dropInside = 2, BubbleGum_dropOutside = 3,
              BubbleGum_lidClose = 4)

class GumballDragManager;

/// On each gumball: its shadow, its body, and whether it touches the box's drop area.
class GumballInfo : public TriggerSortItem {
public:
    engine::Ref<engine::Transform> shadow;
    engine::Ref<engine::Rigidbody2D> rb;
    bool PlaceableInBox = false;
    bool IsPlaced() const { return inBox_; }

    GumballInfo() : TriggerSortItem({.setOn = TriggerSetOn::Enter}) {}

    /// Held (true): rotation frozen and shadow hidden; else rotation free and shadow shown.
    void handleRbShadows(bool status);
    /// Drops the ball into the box: up to `openingPosition`, then down onto boxPos. Nothing for a
    /// placed ball, or one not PlaceableInBox unless forced.
    void PlaceInBox(engine::Transform* boxPos, engine::Transform* parent, engine::Vector3 openingPosition,
                    bool forcePlace);
    void PlaceInBox(engine::Transform* boxPos, engine::Transform* parent, bool forcePlace);

    bool Accepts(const engine::Collider2D& other) const override;
    engine::GameObject* Home() const override;

    static void Describe(engine::Schema<GumballInfo>& s);

protected:
    void Start() override;
    void Update() override;
    void Accepted(engine::Collider2D&) override { PlaceableInBox = true; }
    void Left(engine::Collider2D&) override { PlaceableInBox = false; }

private:
    bool inBox_ = false;
};

/// Sizes a shadow by the ground's distance under its object: a limited ray straight down.
class DropShadow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> shadow;
    engine::LayerMask groundLayer;
    float maxDistance = 1.0f;  // world units
    float minScale = 0.1f;
    float maxScale = 1.0f;
    bool isAppearSound = false;

    static void Describe(engine::Schema<DropShadow>& s);

protected:
    void Update() override;
};

/// Seven gumballs carried into a box; a carried ball cannot cross the floor. After the seventh
/// the lid closes and the box grows.
class GumballDragManager : public TriggerSortManager {
public:
    /// Input is skipped while set; nothing in this level sets it.
    bool isIngrediantPlaying = false;
    /// How near the box's outline a drop must be, world units.
    float requiredDistance = 0.5f;
    engine::LayerMask floorLayer;
    engine::Ref<engine::Transform> boxCap;
    engine::Ref<engine::Transform> boxPos;
    engine::Ref<engine::Transform> Box;
    engine::Bounds boxDropBounds;
    bool hasBoxDropBounds = false;

    GumballDragManager();

    /// The clamped pointer, unless the way there crosses the floor: then the ball stays put.
    engine::Vector3 MousePos() const override;
    void CacheBoxDropBounds();
    void AddBoxDropBounds(const engine::Bounds& bounds);
    bool CanPlaceBall(const GumballInfo& gumBall, engine::Vector3 worldPosition);
    bool IsCloseEnoughToBox(engine::Vector3 worldPosition);
    engine::Vector3 GetBoxOpeningPosition() const;
    /// One more ball in; the seventh closes the lid and asks for completion.
    void LevelComplete();

    /// The completion is asked for at the seventh release.
    float CompletionSeconds() const override { return options.endDelay; }

    static void Describe(engine::Schema<GumballDragManager>& s);

protected:
    void Start() override;
    bool InputPaused() const override { return isIngrediantPlaying; }
    void PickStarted(TriggerSortItem* item) override;
    engine::GameObject* DropTarget(TriggerSortItem* item) override;
    void MissStarted(TriggerSortItem* item) override;
    void StartPlacementTweens(TriggerSortItem* item, engine::GameObject* holder) override;
};

}  // namespace Velmora::Trickset::BubbleGum
