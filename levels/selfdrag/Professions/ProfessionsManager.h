#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace Velmora::Trickset::Professions {

/// Clip names of the level.
TRICKSET_ENUM(SFX, Professions_MoveItem)

class ProfessionsManager;

/// A worker's arm: reaches in while a tool is held, withdraws again; once it has taken its tool
/// it stays withdrawn. Its first child is the hand.
class Arm : public engine::Behaviour {
public:
    bool isComplete = false;
    /// World positions withdrawn and reaching in.
    engine::Vector3 hideVector{0.0f};
    engine::Vector3 showVector{0.0f};

    /// Reaches in (0.25 s), unless the arm has taken its tool.
    void Show();
    /// Withdraws (0.25 s).
    void Hide();
    /// The hand, where a drop is measured (null without children).
    engine::Transform* Hand() const;

    static void Describe(engine::Schema<Arm>& s);
};

/// A tool on the table: dropped strictly within 1.6 units of its own worker's hand it is taken
/// at once onto that arm and leaves with it; any other drop slides it back (0.25 s).
class Item : public SelfDragItem {
public:
    Item()
        : SelfDragItem({.releaseNeedsClickable = false, .pressOrder = 10, .pickChannel = SelfDrag::Channel::gameplaySounds,
                        .pickClip = "Professions_MoveItem", .pickScale = 1.1f, .follow = SelfDragFollow::DragCallback,
                        .camera = SelfDragCamera::MainEachConversion, .radius = 1.6f, .returnSeconds = 0.25f,
                        .returnEase = engine::Ease::OutQuad, .restoreOrderFirst = false}) {}

    engine::Ref<ProfessionsManager> professionsManager;
    /// The arm that takes this tool.
    engine::Ref<Arm> handForItem;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    static void Describe(engine::Schema<Item>& s);

protected:
    void Awake() override;
    void Pressed() override;
    void Released() override;
};

/// The workers' arms and the tools; one second after the last tool is handed over the level
/// completes.
class ProfessionsManager : public engine::Behaviour, public SelfDragLevel {
public:
    std::vector<engine::Ref<Arm>> professionalsArm;
    /// The tools (scene data).
    std::vector<engine::Ref<Item>> spawnedItemList;
    int itemPlaceCounter = 0;

    void ShowArms();
    void HideArms();
    /// One more tool handed over, then the completion check.
    void CollectItem();
    /// Completes once every tool has been handed over.
    void CheckCompletion();

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override;
    float CompletionSeconds() const override { return kEndDelay; }

    static void Describe(engine::Schema<ProfessionsManager>& s);

protected:
    void Start() override;

private:
    static constexpr float kEndDelay = 1.0f;  // unscaled seconds from the last hand-over
    bool completing_ = false;
};

}  // namespace Velmora::Trickset::Professions
