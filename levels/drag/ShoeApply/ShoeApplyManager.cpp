/*
 * Drags a single shoe onto a foot and ends the level once it is worn. Start keeps the foot's
 * target, which SlotOf then returns for each query. PickStarted stores the shoe's angles; both a
 * miss and a landing turn the shoe back to them. A valid release starts PlaceShoe, which attaches
 * and animates the shoe, disables the UI, waits and then raises completion.
 */
#include "levels/drag/ShoeApply/ShoeApplyManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"

namespace Velmora::Trickset::ShoeApply {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kTurnSeconds = 0.25f;
constexpr float kPlaceSeconds = 0.5f;
}  // namespace

ShoeApplyManager::ShoeApplyManager()
    : SlotDragManager({.pickTurn = SlotPickTurn::Always,
                       .pickTurnDegrees = 10.0f,
                       .pickTurnEase = engine::Ease::Unset,
                       .pickScale = 1.1f,
                       .pickScaleEase = engine::Ease::Unset,
                       .pickLayer = SlotPickLayer::Keep,
                       .placementChannel = Core::AudioSources::gameplaySounds,
                       .placementClip = "ShoeApply_shoeApply",
                       .fixedGoal = 1,
                       .completion = SlotCompletion::EventOnly}) {}

void ShoeApplyManager::Start() {
    SlotDragManager::Start();
    footTarget_ = activeRenderer;
}

bool ShoeApplyManager::IsItem(GameObject* item) const { return item && item->GetComponent<engine::Collider2D>(); }

// The item is ignored because there is one foot to aim at.
GameObject* ShoeApplyManager::SlotOf(GameObject*) const { return footTarget_.get(); }

void ShoeApplyManager::PickStarted(GameObject* item) { originalRotation = item->transform()->eulerAngles(); }

// All three tweens take the same quarter second, so size, angle and position settle together.
// lastPosition is applied as a local position with z set to 0.
void ShoeApplyManager::Miss(GameObject* item) {
    engine::Transform* t = item->transform();
    engine::tweens::Scale(t, 1.0f, kTurnSeconds).SetLink(item);
    engine::tweens::Rotate(t, originalRotation, kTurnSeconds).SetLink(item);
    engine::tweens::LocalMove(t, Vector3(lastPosition, 0.0f), kTurnSeconds).SetLink(item);
}

void ShoeApplyManager::PlaceItemOnRequiredPlace() {
    // PlaceShoe uses the held shoe and its place without checking them, so this guard has to come
    // first.
    if (!isPlacable || !selectedItem || !placableItems) return;
    StartCoroutine(PlaceShoe());
}

engine::Routine ShoeApplyManager::PlaceShoe() {
    GameObject* shoe = selectedItem.get();
    isDragging = false;
    engine::Haptics::Play(engine::HapticType::Medium);
    engine::Transform* t = shoe->transform();
    // Sharing the place's parent comes before the move below, since that move aims at the place's
    // local position.
    t->SetParent(placableItems->parent(), true);
    if (t->childCount() > 0)
        if (auto* renderer = t->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>())
            renderer->sortingOrder = 4;
    // IsItem requires a collider, so without one the worn shoe no longer counts as an item to
    // pick.
    RemoveCollider(shoe);
    ++counter;
    PlayGameplayClip(options.placementChannel, options.placementClip);
    // Ends at the pick scale of 1.1, not at 1, so the worn shoe keeps its enlarged size.
    engine::tweens::Scale(t, 1.1f, kPlaceSeconds).SetLink(shoe);
    engine::tweens::LocalMove(t, placableItems->localPosition(), kPlaceSeconds).SetEase(engine::Ease::InBack).SetLink(shoe);
    engine::tweens::Rotate(t, originalRotation, kPlaceSeconds).SetEase(engine::Ease::InBack).SetLink(shoe);
    EventsManager::onDisableUI();
    // The 2 s wait outlasts the 0.5 s tweens, leaving about 1.5 s with the shoe in place.
    co_await engine::WaitForSeconds(kFinishSeconds);
    EventsManager::onLevelComplete();
    isPlacable = false;
}

void ShoeApplyManager::Describe(engine::Schema<ShoeApplyManager>& s) {
    using M = ShoeApplyManager;
    Fields<M>()
        .Field("originalRotation", &M::originalRotation)
        .Field("placableItems", &M::placableItems)
        .Declare(s, "isDragging selectedItem lastPosition originalRotation activeRenderer requiredDistance "
                    "componentsLayer isPlacable placableItems");
}

}  // namespace Velmora::Trickset::ShoeApply
