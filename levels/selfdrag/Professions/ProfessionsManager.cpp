/*
 * Runs a level in which tools are handed to the arms of their workers. Pressing a tool makes the
 * unfinished arms reach in; releasing it measures the drop against the hand of its own arm, fixes
 * the tool to that arm or sends it home, and then withdraws the arms. The manager counts the
 * hand-overs, and once the count reaches the length of the tool list it locks the tools and
 * schedules completion. An arm's isComplete and a tool's placed flag mark finished pairs, so
 * neither is offered again.
 */
#include "levels/selfdrag/Professions/ProfessionsManager.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace Velmora::Trickset::Professions {

namespace {
constexpr float kArmSeconds = 0.25f;
constexpr float kScaleBackSeconds = 0.25f;
}  // namespace

// ---- arm ----

void Arm::Show() {
    // Hide() has no such test: ShowArms() runs on each press, and a finished arm has to stay out
    // with its tool, while HideArms() must still withdraw the arm that has just taken one.
    if (isComplete) return;
    engine::tweens::Move(transform(), showVector, kArmSeconds).SetTarget(transform()).SetLink(gameObject());
}

void Arm::Hide() {
    engine::tweens::Move(transform(), hideVector, kArmSeconds).SetTarget(transform()).SetLink(gameObject());
}

engine::Transform* Arm::Hand() const { return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr; }

void Arm::Describe(engine::Schema<Arm>& s) {
    s.Field("isComplete", &Arm::isComplete);
    s.Field("hideVector", &Arm::hideVector);
    s.Field("showVector", &Arm::showVector);
}

// ---- tool ----

void Item::Awake() {
    SelfDragItem::Awake();
    // Replaces whatever scene data put in this field with the collider on the tool itself;
    // Released() and NextMove() both read it.
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
}

void Item::Pressed() {
    if (professionsManager) professionsManager->ShowArms();
}

void Item::Released() {
    Arm* arm = handForItem.get();
    engine::Transform* hand = arm ? arm->Hand() : nullptr;
    ProfessionsManager* manager = professionsManager.get();
    // The hand is measured where it is at this moment, so a release before the 0.25 s reach-in has
    // ended tests a hand still under way. A tool without an arm or hand falls through to Miss().
    if (hand && DistanceTo(hand->position()) < options_.radius) {
        if (boxCollider2D) boxCollider2D->SetEnabled(false);
        // Measured against the hand, set on the arm itself.
        transform()->SetPosition(arm->transform()->position());
        clickable = false;
        placed = true;
        if (manager) {
            // Covers the tool just placed as well, so placed and the disabled collider keep
            // NextMove() off it, not clickable. The loop has to come before CollectItem(): on the
            // last tool CheckCompletion() clears clickable on them all, and this would undo it.
            for (const auto& tool : manager->spawnedItemList)
                if (tool) tool->clickable = true;
            manager->CollectItem();
        }
        // Later ShowArms() calls now pass this arm by. The tool becomes the arm's child before
        // HideArms() below starts the withdrawal, which is why it travels out with it.
        arm->isComplete = true;
        transform()->SetParent(arm->transform(), true);
    } else {
        Miss();
    }
    if (manager) manager->HideArms();
    Own(engine::tweens::Scale(transform(), startScale, kScaleBackSeconds)).SetEase(engine::Ease::Linear);
}

void Item::Describe(engine::Schema<Item>& s) {
    Fields<Item>()
        .Field("professionsManager", &Item::professionsManager)
        .Field("handForItem", &Item::handForItem)
        .Field("boxCollider2D", &Item::boxCollider2D)
        .Declare(s, "professionsManager handForItem itemRenderer boxCollider2D originalScale originalPosition isPressed "
                    "offset originalSortingOrder isClickable");
}

// ---- manager ----

void ProfessionsManager::Start() {
    for (size_t i = 0; i < spawnedItemList.size(); ++i) {
        Item* tool = spawnedItemList[i].get();
        if (!tool) {
            engine::LogError("{}: ProfessionsManager.spawnedItemList[{}] is missing", gameObject()->name, i);
            continue;
        }
        // A manager set by scene data is kept. Without one, Pressed() would move no arms and
        // Released() would count nothing.
        if (!tool->professionsManager) tool->professionsManager = this;
        if (!tool->handForItem || !tool->handForItem->Hand())
            engine::LogError("{}: Item '{}' has no arm with a hand in handForItem; it cannot be handed over",
                             gameObject()->name, tool->gameObject()->name);
    }
}

void ProfessionsManager::ShowArms() {
    for (const auto& arm : professionalsArm)
        if (arm) arm->Show();
}

void ProfessionsManager::HideArms() {
    for (const auto& arm : professionalsArm)
        if (arm) arm->Hide();
}

void ProfessionsManager::CollectItem() {
    ++itemPlaceCounter;
    CheckCompletion();
}

void ProfessionsManager::CheckCompletion() {
    // The limit is the length of the list, null entries included: with four entries the fourth
    // hand-over makes 4 < 4 false. completing_ keeps a further call from scheduling completion
    // twice.
    if (itemPlaceCounter < static_cast<int>(spawnedItemList.size()) || completing_) return;
    completing_ = true;
    for (const auto& tool : spawnedItemList)
        if (tool) tool->clickable = false;
    EventsManager::onDisableUI();
    engine::LogInfo("You win");
    // Tied to the level: leaving within the second completes nothing.
    SelfDrag::After(this, kEndDelay, [] { EventsManager::onLevelComplete(); });
}

std::optional<SelfDragMove> ProfessionsManager::NextMove() {
    if (completing_) return std::nullopt;
    for (const auto& tool : spawnedItemList) {
        Item* item = tool.get();
        Arm* arm = item ? item->handForItem.get() : nullptr;
        engine::Transform* hand = arm ? arm->Hand() : nullptr;
        if (!hand || !item->clickable || item->placed || (item->boxCollider2D && !item->boxCollider2D->enabled()))
            continue;
        // Where the hand will be once the arm has reached in.
        const engine::Vector3 reached = arm->showVector + (hand->position() - arm->transform()->position());
        // Example on x: showVector 3, arm at 8 and hand at 6.5 give 3 + (6.5 - 8) = 1.5. The
        // hand's present position would be that of the withdrawn arm, which starts moving once the
        // tool is pressed.
        SelfDragMove move = SelfDragMove::DragTo(item->gameObject(), reached, 0.5f);
        move.hold = 0.1f;
        return move;
    }
    return std::nullopt;
}

// True from the last hand-over on, without waiting for kEndDelay; an empty list does not count as
// reached.
bool ProfessionsManager::GoalReached() const {
    return !spawnedItemList.empty() && itemPlaceCounter >= static_cast<int>(spawnedItemList.size());
}

void ProfessionsManager::Describe(engine::Schema<ProfessionsManager>& s) {
    s.Field("professionalsArm", &ProfessionsManager::professionalsArm);
    s.Field("spawnedItemList", &ProfessionsManager::spawnedItemList);
    s.Field("itemPlaceCounter", &ProfessionsManager::itemPlaceCounter);
    s.Method("CollectItem", &ProfessionsManager::CollectItem);
}

}  // namespace Velmora::Trickset::Professions
