#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace Velmora::Trickset::MonsterMakeUp {

/// Clip names of the level.
TRICKSET_ENUM(SFX, ItemClick, ItemPlace, MosterSmile)

TRICKSET_ENUM(MonsterMakeUpItem, LeftEye = 0, RightEye, LipStick)

class MonsterMakeUpManager;

/// An eye (dragged onto its place: strictly within 1 unit snaps in 0.3 s) or the lipstick
/// (dropped anywhere it bounces home; touching the mouth area, held or on its way home, it takes
/// over and sweeps along the lips while their colour grows behind it).
class MakeUpItem : public SelfDragItem, public engine::IPhysicsCallbacks {
public:
    MakeUpItem()
        : SelfDragItem({.pressOrder = 15, .pickClip = "ItemClick", .radius = 1.0f, .snapSeconds = 0.3f,
                        .snapClip = "ItemPlace", .snapClipAtEnd = true, .returnSeconds = 0.3f,
                        .restoreOrderFirst = false}) {}

    MonsterMakeUpItem monsterMakeUpItem = MonsterMakeUpItem::LeftEye;
    engine::Ref<MonsterMakeUpManager> monsterManager;
    engine::Ref<engine::Transform> targetPlace;
    bool _isLipstickApplied = false;
    /// The running move home of the lipstick, or none.
    engine::TweenHandle _tween;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    static void Describe(engine::Schema<MakeUpItem>& s);

protected:
    void Start() override;
    bool TargetPosition(engine::Vector3& out) const override;
    void Pressed() override;
    void Released() override;
    void Snapped() override;

private:
    bool IsLipstick() const { return monsterMakeUpItem == MonsterMakeUpItem::LipStick; }
    void Sweep(engine::GameObject* mouth);
};

/// The serious monster: both eyes on their places and the lips painted swap it for the smiling
/// face; the end card follows 0.5 s after the interface hides.
class MonsterMakeUpManager : public engine::Behaviour, public SelfDragLevel {
public:
    /// The lip colour, grown along its x scale.
    engine::Ref<engine::SpriteRenderer> lipstickRenderer;
    engine::Ref<engine::GameObject> monsterSmile;
    engine::Ref<engine::GameObject> monsterSerious;
    /// [0] where the sweep starts, [1] where it ends.
    std::vector<engine::Ref<engine::Transform>> wayPoints;
    std::vector<engine::Ref<MakeUpItem>> makeUpItems;

    void CheckCompletion();
    /// True when the sweep has both its waypoints (one logged error at start otherwise).
    bool HasSweep() const { return wayPoints.size() >= 2 && wayPoints[0] && wayPoints[1]; }

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override;
    float CompletionSeconds() const override { return 0.5f; }

    static void Describe(engine::Schema<MonsterMakeUpManager>& s);

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace Velmora::Trickset::MonsterMakeUp
