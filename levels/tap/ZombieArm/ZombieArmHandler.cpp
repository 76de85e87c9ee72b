/*
 * Supplies the zombie items to ClickItemController, whose Update finds the tapped collider and
 * calls TryClickItem. That marks the item taken and hands it to FinalTransition, which swaps the
 * pictures and starts the arm's flight; Arrived ends the flight and asks the base whether the
 * level is complete. isDone is set at the tap and isComplete at the arrival, so several arms may
 * fly at once and the last to arrive, not the last tapped, completes the level.
 */
#include "levels/tap/ZombieArm/ZombieArmHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::ZombieArm {

namespace {

// Both overloads accept null, so an item may leave out optional objects.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

}  // namespace

bool ZombieArmHandler::ClickItem::Matches(const engine::Collider2D* collider) const {
    return collider && col.get() == collider;
}

void ZombieArmHandler::ClickItem::Describe(engine::Schema<ClickItem>& s) {
    s.Field("col", &ClickItem::col);
    s.Field("sourceSr", &ClickItem::sourceSr);
    s.Field("targetObject", &ClickItem::targetObject);
    s.Field("armTf", &ClickItem::armTf);
    s.Field("armTargetTf", &ClickItem::armTargetTf);
    s.Field("isDone", &ClickItem::isDone);
    s.Field("isComplete", &ClickItem::isComplete);
}

void ZombieArmHandler::Describe(engine::Schema<ZombieArmHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("tappableLayer", &ZombieArmHandler::tappableLayer);
    s.Field("items", &ZombieArmHandler::items);
    s.Field("moveDuration", &ZombieArmHandler::moveDuration);
    s.Field("rotateDuration", &ZombieArmHandler::rotateDuration);
    s.Field("moveEase", &ZombieArmHandler::moveEase);
    s.Field("clickSoundSource", &ZombieArmHandler::clickSoundSource);
    s.Field("armMoveSoundSource", &ZombieArmHandler::armMoveSoundSource);
    s.Field("attachCompleteSoundSource", &ZombieArmHandler::attachCompleteSoundSource);
    s.Field("clickSoundName", &ZombieArmHandler::clickSoundName);
    s.Field("armMoveSoundName", &ZombieArmHandler::armMoveSoundName);
    s.Field("attachCompleteSoundName", &ZombieArmHandler::attachCompleteSoundName);
    s.Field("onCompletingClicks", &ZombieArmHandler::onCompletingClicks);
    s.Field("onComplete", &ZombieArmHandler::onComplete);
    s.Field("completionFadeDelay", &ZombieArmHandler::completionFadeDelay);
    s.Field("isLevelCompleted", &ZombieArmHandler::isLevelCompleted);
}

// The index is not checked; callers stay below ItemCount().
engine::Collider2D* ZombieArmHandler::ItemCollider(int index) const {
    return items[static_cast<size_t>(index)].col.get();
}

// Overwrites whatever the scene data holds for the flags, visibility and colliders, so each item
// starts untapped with its attached arm hidden.
void ZombieArmHandler::Start() {
    for (ClickItem& item : items) {
        item.isDone = false;
        item.isComplete = false;
        Show(item.targetObject.get(), false);
        Show(item.armTargetTf.get(), false);
        if (item.col) item.col->SetEnabled(true);
    }
}

bool ZombieArmHandler::TryClickItem(int index) {
    ClickItem& item = items[static_cast<size_t>(index)];
    if (item.isDone || !item.col) return false;
    // Marked taken and its collider switched off before the event is raised, so listeners already
    // see the item as taken and a second tap cannot restart the flight.
    item.isDone = true;
    item.col->SetEnabled(false);
    Common::PlayGameplaySfx(clickSoundSource, clickSoundName);
    onCompletingClicks.Invoke();
    FinalTransition(static_cast<size_t>(index));
    return true;
}

void ZombieArmHandler::OnItemTaken(int) { engine::Haptics::Play(engine::HapticType::Medium); }

void ZombieArmHandler::FinalTransition(size_t index) {
    ClickItem& item = items[index];
    Show(item.targetObject.get(), true);
    if (item.sourceSr) Show(item.sourceSr->gameObject(), false);
    engine::Transform* arm = item.armTf.get();
    engine::Transform* goal = item.armTargetTf.get();
    // With no arm or no goal there is nothing to fly: the item finishes within the tap itself. If
    // it is the last one, the level completes before the base calls OnItemTaken for it.
    if (!arm || !goal) {
        Show(arm, false);
        Show(goal, true);
        item.isComplete = true;
        TryCompleteLevel();
        return;
    }
    Show(goal, false);
    // Ends any earlier flight and any other tween on this arm, so that two tweens never pull it at
    // once.
    item.armSeq.Kill();
    engine::tweens::Kill(arm);
    Common::PlayGameplaySfx(armMoveSoundSource, armMoveSoundName);
    // Tied to the level object: leaving mid-flight ends the flight silently.
    const engine::Ref<ZombieArmHandler> self = this;
    auto seq = engine::tweens::Sequence();
    // Move and turn start together and the longer one decides the arrival: 0.25 s of moving with
    // 0.4 s of turning calls Arrived after 0.4 s.
    seq.Append(engine::tweens::Move(arm, goal->position(), moveDuration).SetEase(moveEase))
        .Join(engine::tweens::RotateQuaternion(arm, goal->rotation(), rotateDuration).SetEase(moveEase))
        .OnComplete([self, index] {
            // The callback carries an index, not a reference to the item, which would dangle if
            // the vector reallocated; Arrived checks the index against the list again.
            if (ZombieArmHandler* h = self.get()) h->Arrived(index);
        });
    seq.SetLink(gameObject());
    item.armSeq = seq;
}

void ZombieArmHandler::Arrived(size_t index) {
    if (index >= items.size()) return;
    ClickItem& item = items[index];
    Common::PlayGameplaySfx(attachCompleteSoundSource, attachCompleteSoundName);
    Show(item.armTf.get(), false);
    Show(item.armTargetTf.get(), true);
    // Has to come before TryCompleteLevel, which reads this flag through ItemDone. With three
    // zombies the first two arrivals find an unfinished item and change nothing more.
    item.isComplete = true;
    TryCompleteLevel();
}

}  // namespace Velmora::Trickset::ZombieArm
