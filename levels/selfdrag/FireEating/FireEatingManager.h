#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace Velmora::Trickset::FireEating {

/// Clip names of the level.
TRICKSET_ENUM(SFX, FireLoop, EggClick, EggEat)

class EggController;
class FireEatingManager;

/// The fire-eater: its mouth opens while an egg is held; six eggs eaten win the level.
class FireController : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> mouthRenderer;
    /// [0] closed, [1] open.
    std::vector<engine::AssetRef<engine::Sprite>> mouthSprite;
    int eggsEaten = 0;
    int totalEggs = 6;

    /// Shows mouth picture `index` (nothing when the list lacks it).
    void ShowMouth(size_t index);
    /// The egg is swallowed: it shrinks away; the sixth completes the level.
    void EatEgg(EggController* egg);
    static void Describe(engine::Schema<FireController>& s);
};

/// An egg: strictly within 1.5 units of the mouth it slides in (0.5 s) and is eaten; any other
/// drop closes the mouth and bounces it back (0.5 s), then it scales back to (1, 1, 1).
class EggController : public SelfDragItem {
public:
    EggController()
        : SelfDragItem({.raiseOrder = false, .pickChannel = SelfDrag::Channel::gameplaySounds2, .pickClip = "EggClick",
                        .radius = 1.5f, .snapSeconds = 0.5f, .returnSeconds = 0.5f}) {}

    engine::Ref<FireEatingManager> fireEatingManager;
    engine::Ref<FireController> fireController;

    static void Describe(engine::Schema<EggController>& s);

protected:
    void Awake() override;
    bool TargetPosition(engine::Vector3& out) const override;
    void Pressed() override;
    void MissStarted() override;
    void Returned() override;
    void Snapped() override;
};

/// Spawns one egg per spawn point and keeps the fire crackling.
class FireEatingManager : public engine::Behaviour, public SelfDragLevel {
public:
    engine::Ref<FireController> fire;
    engine::Ref<EggController> eggTemplate;
    std::vector<engine::Ref<engine::Transform>> eggSpawnPoints;

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override;
    float CompletionSeconds() const override { return 0.7f; }

    static void Describe(engine::Schema<FireEatingManager>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::FireEating
