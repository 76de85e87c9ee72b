/*
 * Lets the player pick up an ant, carry it through a tunnel and deliver it at its exit, with a
 * trip home on touching a wall. AntManager turns the pointer into a selected ant and moves it,
 * while each AntsInfo reacts to the triggers it enters and reports back by clearing the manager's
 * isDragging or raising its count. The two also share the global GameBase::isInputDisabled, which
 * a wall hit sets for a moment and the last delivery sets without clearing it here. Completion is
 * announced only when the last counted ant has finished walking away.
 */
#include "levels/drag/AntsTunnel/AntManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::AntsTunnel {

namespace {
constexpr int kAnts = 3;
constexpr float kBackAfter = 0.5f;     // unscaled seconds after a wall
constexpr float kBackSeconds = 0.5f;
constexpr float kStrawberrySeconds = 0.7f;
constexpr float kWalkSeconds = 1.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr int kStrawberryRaise = 10;

bool Tagged(const engine::Collider2D* c, const char* tag) { return c && c->gameObject()->CompareTag(tag); }
}  // namespace

// ---- manager ----

void AntManager::Start() { checkForCollider(true); }

void AntManager::checkForCollider(bool /*enable*/) {
    if (engine::GameObject* tunnel = tunnelCollider.get()) tunnel->SetActive(true);
}

bool AntManager::Delivered() {
    ++levelCounter;
    // An exact match rather than a threshold, so counts 1, 2 and 4 all give false and the UI is
    // disabled just once.
    if (levelCounter != kAnts) return false;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    return true;
}

void AntManager::Update() {
    if (Common::InputHeld()) return;
    engine::Camera* camera = Common::StepCamera();
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down && camera) {
        engine::Collider2D* hit = Common::CameraPick(camera, pointer.position, componentsLayer.value);
        // Only an ant can be picked; anything else on the mask is ignored.
        AntsInfo* ant = hit ? hit->GetComponent<AntsInfo>() : nullptr;
        // A delivered ant is refused here, so a press cannot interrupt its walk to finalPos.
        if (ant && !ant->IsDelivered()) {
            selectedAnt = ant->gameObject();
            ant->StartAnimation();
            isDragging = true;
        }
    }
    AntsInfo* ant = selectedAnt ? selectedAnt->GetComponent<AntsInfo>() : nullptr;
    // isDragging and selectedAnt are separate on purpose: a wall or the exit clears the flag while
    // the finger is still down, so the ant stops following at once, yet stays selected for the
    // release below to tidy up.
    if (pointer.held && isDragging && ant && camera) {
        const engine::Vector3 p = Common::PointerWorld(camera, pointer.position);
        ant->transform()->SetPosition(p + engine::Vector3(0.0f, yOffset, 0.0f));
    }
    // Does not ask for isDragging, so an ant that hit a wall or was delivered in mid-drag still
    // gets its legs stopped and its layer restored.
    if (pointer.up && ant) {
        isDragging = false;
        ant->stopAnimation();
        selectedAnt.reset();
    }
}

void AntManager::Describe(engine::Schema<AntManager>& s) {
    s.Field("tunnelCollider", &AntManager::tunnelCollider);
    s.Field("levelCounter", &AntManager::levelCounter);
    s.Field("componentsLayer", &AntManager::componentsLayer);
    s.Field("selectedAnt", &AntManager::selectedAnt);
    s.Field("isDragging", &AntManager::isDragging);
    s.Field("yOffset", &AntManager::yOffset);
    s.Method("checkForCollider", &AntManager::checkForCollider);
}

// ---- ant ----

void AntsInfo::Awake() {
    // Kept in local space because moveAtStart returns the ant with a local tween.
    startPosition = transform()->localPosition();
    sortingGroup = GetComponent<engine::SortingGroup>();
}

void AntsInfo::StartAnimation() {
    if (shadow) shadow->SetActive(false);
    AnimateLegs();
    if (sortingGroup) sortingGroup->sortingLayerName = "Picked";
}

void AntsInfo::stopAnimation() {
    if (sortingGroup) sortingGroup->sortingLayerName = "Default";
    walkingSequence.Kill();
    if (shadow) shadow->SetActive(true);
}

void AntsInfo::AnimateLegs() {
    // Picking the ant up again would otherwise leave two endless loops turning the same legs.
    walkingSequence.Kill();
    engine::SequenceHandle walk = engine::tweens::Sequence();
    const float half = stepDuration / 2.0f;
    for (size_t i = 0; i < legs.size(); ++i) {
        engine::GameObject* leg = legs[i].get();
        if (!leg) continue;
        // Even and odd legs start in opposite directions. The swings are appended, so the legs
        // move one after another: with the defaults each turns to 30 degrees in 0.25 s, then to
        // -30 in another 0.25 s, and six legs take 3 s per pass.
        const float angle = (i % 2 == 0) ? rotationAngle : -rotationAngle;
        walk.Append(engine::tweens::LocalRotate(leg->transform(), {0.0f, 0.0f, angle}, half)
                        .SetEase(engine::Ease::InOutSine));
        walk.Append(engine::tweens::LocalRotate(leg->transform(), {0.0f, 0.0f, -angle}, half)
                        .SetEase(engine::Ease::InOutSine));
    }
    walk.SetLoops(-1, engine::LoopType::Yoyo);
    walk.SetTarget(this).SetLink(gameObject());
    walkingSequence = walk;
}

void AntsInfo::OnTriggerEnter2D(engine::Collider2D* other) {
    AntManager* manager = antManager.get();
    if (!other || !manager || delivered_) return;
    if (Tagged(other, "CollisionObject")) {
        // Only this ant's own entry and exit count; touching another ant's trigger falls through
        // to the return and does nothing.
        if (other->gameObject() == init.get()) {
            manager->checkForCollider(true);
        } else if (other->gameObject() == exit.get()) {
            moveAtEnd();
            manager->checkForCollider(true);
        }
        return;
    }
    // Counts only while the ant is being dragged, so walls crossed on the way home do not start
    // another return. The input flag keeps a second wall from queuing a second one during the
    // pause.
    if (Tagged(other, "Finish") && !GameBase::isInputDisabled && manager->isDragging) {
        GameBase::isInputDisabled = true;
        // With the exit switched off, the ant cannot be delivered during the pause that follows a
        // wall hit; moveAtStart switches both triggers on again.
        if (exit) exit->SetActive(false);
        if (init) init->SetActive(false);
        manager->isDragging = false;
        EventsManager::onShakeCamera();
        moveAtStart();
        manager->checkForCollider(true);
    }
}

void AntsInfo::moveAtStart() {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "AntsTunnel_wrong");
    engine::Ref<AntsInfo> self(this);
    // Tied to the ant: leaving the level first neither moves it nor reopens input.
    engine::tweens::DelayedCall(kBackAfter, [self] {
        AntsInfo* ant = self.get();
        if (!ant) return;
        engine::tweens::LocalMove(ant->transform(), ant->startPosition, kBackSeconds).SetLink(ant->gameObject());
        GameBase::isInputDisabled = false;
        if (ant->exit) ant->exit->SetActive(true);
        if (ant->init) ant->init->SetActive(true);
        ant->walkingSequence.Kill();
    }).SetTarget(this).SetLink(gameObject());
}

void AntsInfo::moveAtEnd() {
    if (delivered_) return;
    // Set before anything else, so a further trigger is ignored and the ant cannot be counted
    // twice.
    delivered_ = true;
    AntManager* manager = antManager.get();
    if (manager) manager->isDragging = false;
    engine::Haptics::Play(engine::HapticType::Medium);
    if (auto* box = GetComponent<engine::BoxCollider2D>()) engine::Destroy(box);
    if (sortingGroup) sortingGroup->sortingLayerName = "Default";
    if (engine::GameObject* berry = strawberry.get()) {
        // Moved out from under the ant so that it no longer follows when the ant walks off. The
        // tween below uses strawberryPos's local position unchanged, so that object has to share
        // the ant's parent for the berry to land on it.
        berry->transform()->SetParent(transform()->parent(), true);
        if (auto* r = berry->GetComponent<engine::SpriteRenderer>()) r->sortingOrder += kStrawberryRaise;
        if (strawberryPos)
            engine::tweens::LocalMove(berry->transform(), strawberryPos->transform()->localPosition(), kStrawberrySeconds)
                .SetLink(berry);
    }
    // Only the walk of the ant that made the count three completes the level, once.
    const bool last = manager && manager->Delivered();
    // Without a finalPos the ant tweens to where it already stands, so the completion step below
    // still runs.
    const engine::Vector3 to = finalPos ? finalPos->transform()->localPosition() : transform()->localPosition();
    engine::Ref<AntsInfo> self(this);
    engine::tweens::LocalMove(transform(), to, kWalkSeconds)
        .SetLink(gameObject())
        .OnComplete([self, last] {
            AntsInfo* ant = self.get();
            if (!ant) return;
            // Releasing the finger during the walk shows the shadow again through stopAnimation,
            // so it is hidden here before the ant fades.
            if (ant->shadow) ant->shadow->SetActive(false);
            if (auto* r = ant->GetComponent<engine::SpriteRenderer>())
                engine::tweens::Fade(r, 0.0f, kFadeSeconds).SetLink(ant->gameObject());
            // Raised as the 0.5 s fade starts, not after it.
            if (last) EventsManager::onLevelComplete();
        });
}

// The delivered flag, the leg sequence and the sorting group are not described, as they are set
// while the level runs.
void AntsInfo::Describe(engine::Schema<AntsInfo>& s) {
    s.Field("antManager", &AntsInfo::antManager);
    s.Field("init", &AntsInfo::init);
    s.Field("exit", &AntsInfo::exit);
    s.Field("legs", &AntsInfo::legs);
    s.Field("stepDuration", &AntsInfo::stepDuration);
    s.Field("rotationAngle", &AntsInfo::rotationAngle);
    s.Field("shadow", &AntsInfo::shadow);
    s.Field("strawberry", &AntsInfo::strawberry);
    s.Field("strawberryPos", &AntsInfo::strawberryPos);
    s.Field("finalPos", &AntsInfo::finalPos);
    s.Field("startPosition", &AntsInfo::startPosition);
}

}  // namespace Velmora::Trickset::AntsTunnel
