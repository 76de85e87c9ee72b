#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/fx/ParticleSystem.h"
#include "framework/tweening/TransformTweener.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

namespace Velmora::Trickset::MentosCoke {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, MentosCoke_Mentosdrop = 1, MentosCoke_Mentosexplode = 2, MentosCoke_Mentosamb = 3)

class MentosDragManager;

/// On each candy: its body, and whether its trigger touches the bottle's mouth.
class MentosInfo : public TriggerSortItem {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    bool PlaceableInBox = false;
    engine::Ref<MentosDragManager> dragManager;

    MentosInfo() : TriggerSortItem({.setOn = TriggerSetOn::Enter}) {}

    /// Sinks the candy into the bottle (only while it touches the mouth).
    void PlaceInBox();

    bool Accepts(const engine::Collider2D& other) const override;
    /// The bottle's mouth: the first "CollisionObject" under the level object.
    engine::GameObject* Home() const override;

    static void Describe(engine::Schema<MentosInfo>& s);

protected:
    void Accepted(engine::Collider2D&) override { PlaceableInBox = true; }
    void Left(engine::Collider2D&) override { PlaceableInBox = false; }
};

/// Five mint candies dropped into a soda bottle's mouth; the fifth makes it erupt.
class MentosDragManager : public TriggerSortManager {
public:
    engine::Ref<TransformTweener> bottleAnimation;
    engine::Ref<engine::GameObject> bg;
    engine::LayerMask floorLayer;
    engine::Ref<engine::ParticleSystem> bottleSplash;

    MentosDragManager();

    /// The pointer kept on screen; the world origin when a 3D ray from the candy towards it hits
    /// a box on floorLayer.
    engine::Vector3 MousePos() const override;
    /// Started at every accepted drop: the fifth erupts and completes.
    engine::Routine LevelComplete();

    float CompletionSeconds() const override { return 5.0f; }

    static void Describe(engine::Schema<MentosDragManager>& s);

protected:
    void Start() override;
    void Release(TriggerSortItem* item) override;
    bool GoalReached() const override { return false; }

private:
    static constexpr int kCandies = 5;
    bool finishing_ = false;
};

}  // namespace Velmora::Trickset::MentosCoke
