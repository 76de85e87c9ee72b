/*
 * Feeds eggs to a fire-eater. The manager copies the egg template at its spawn points and connects
 * each copy to itself and to the fire controller. SelfDragItem runs the drag, while the egg
 * answers its hooks: it gives the mouth as the target and switches the mouth picture. An egg that
 * snaps in calls EatEgg, and the count kept there decides both the completion and GoalReached.
 */
#include "levels/selfdrag/FireEating/FireEatingManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::FireEating {

using SelfDrag::Channel;

// ---- fire-eater ----

void FireController::ShowMouth(size_t index) {
    if (mouthRenderer && index < mouthSprite.size()) mouthRenderer->sprite = mouthSprite[index];
}

void FireController::EatEgg(EggController* egg) {
    if (!egg) return;
    SelfDrag::PlayClip(Channel::vocalAppreicate, "EggEat");
    // The egg is shrunk to nothing, not destroyed here, so it can still be among the manager's
    // children; NextMove goes by `clickable` to choose an egg.
    engine::tweens::Scale(egg->transform(), 0.0f, 0.7f).SetEase(engine::Ease::OutQuad).SetLink(egg->gameObject());
    ++eggsEaten;
    // With the default total of 6, eggs one to five end here. The 0.7 s below covers the shrink
    // above and equals CompletionSeconds(), so the three figures belong together.
    if (eggsEaten < totalEggs) return;
    SelfDrag::StopChannel(Channel::gameplaySounds);
    SelfDrag::Complete(this, 0.7f);
}

void FireController::Describe(engine::Schema<FireController>& s) {
    s.Field("mouthRenderer", &FireController::mouthRenderer);
    s.Field("mouthSprite", &FireController::mouthSprite);
    s.Field("eggsEaten", &FireController::eggsEaten);
}

// ---- egg ----

void EggController::Awake() {
    SelfDragItem::Awake();
    startScale = engine::Vector3(1.0f);  // never re-read from the egg
}

// Reads the mouth's position at each call, so the target follows the renderer if it moves. False
// means there is no mouth to aim at, and `out` is left untouched.
bool EggController::TargetPosition(engine::Vector3& out) const {
    FireController* fire = fireController.get();
    if (!fire || !fire->mouthRenderer) return false;
    out = fire->mouthRenderer->transform()->position();
    return true;
}

void EggController::Pressed() {
    if (fireController) fireController->ShowMouth(1);
}

void EggController::MissStarted() {
    if (fireController) fireController->ShowMouth(0);
}

void EggController::Returned() { Own(engine::tweens::Scale(transform(), startScale, 0.25f)); }

void EggController::Snapped() {
    if (FireController* fire = fireController.get()) {
        fire->ShowMouth(0);
        fire->EatEgg(this);
    }
}

void EggController::Describe(engine::Schema<EggController>& s) {
    Fields<EggController>()
        .Field("fireEatingManager", &EggController::fireEatingManager)
        .Field("fireController", &EggController::fireController)
        .Declare(s, "fireEatingManager fireController initialPosition initialScale isDragging _mainCamera _offset "
                    "isClickable");
}

// ---- manager ----

void FireEatingManager::Start() {
    if (fire) fire->ShowMouth(0);
    if (!eggTemplate) engine::LogError("{}: FireEatingManager.eggTemplate is missing", gameObject()->name);
    // Without a fire-eater the goal is 0 and the check below stays silent. Five points for six
    // eggs would log the error, and the level would start all the same.
    const int goal = fire ? fire->totalEggs : 0;
    if (static_cast<int>(eggSpawnPoints.size()) < goal)
        engine::LogError("{}: FireEatingManager.eggSpawnPoints has {} points for the {} eggs the fire-eater must eat; "
                         "the level cannot be won", gameObject()->name, eggSpawnPoints.size(), goal);
    if (eggTemplate)
        for (const auto& at : eggSpawnPoints) {
            // An empty entry yields no egg, so at least `totalEggs` of the points have to be set.
            if (!at) continue;
            engine::GameObject* copy =
                engine::Instantiate(eggTemplate->gameObject(), at->position(), engine::Quaternion(1, 0, 0, 0), transform());
            auto* egg = copy ? copy->GetComponent<EggController>() : nullptr;
            if (!egg) continue;
            copy->SetActive(true);
            // Set after the copy is made and activated, so the egg's Awake must not count on
            // either reference.
            egg->fireEatingManager = this;
            egg->fireController = fire;
        }
    // The egg's click and eating clips use other channels, so the StopChannel in EatEgg ends this
    // loop without cutting them off.
    SelfDrag::PlayClip(Channel::gameplaySounds, "FireLoop", true);
}

std::optional<SelfDragMove> FireEatingManager::NextMove() {
    if (!fire || !fire->mouthRenderer) return std::nullopt;
    for (EggController* egg : GetComponentsInChildren<EggController>())
        if (egg->clickable) return SelfDragMove::Drag(egg->gameObject(), fire->mouthRenderer->gameObject(), 0.4f);
    return std::nullopt;
}

bool FireEatingManager::GoalReached() const { return fire && fire->eggsEaten >= fire->totalEggs; }

void FireEatingManager::Describe(engine::Schema<FireEatingManager>& s) {
    s.Field("fire", &FireEatingManager::fire);
    s.Field("eggTemplate", &FireEatingManager::eggTemplate);
    s.Field("eggSpawnPoints", &FireEatingManager::eggSpawnPoints);
}

}  // namespace Velmora::Trickset::FireEating
