/*
 * Runs the level as a chain of callbacks: a press starts the axe swing, the end of the swing sends
 * one section flying and drops the rest, and the landed drop reopens input or reveals the cat.
 * TapAction advances nextSectionIndex before the swing, so the later steps read it as the first
 * section still standing. GameBase::isInputDisabled is set from the press until the drop lands, so
 * cuts do not overlap. Callbacks hold engine::Ref handles and test them, because the objects may
 * be gone when they run.
 */
#include "levels/tap/TreeCutting/TreeCuttingLevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::TreeCutting {

namespace {

using engine::Ease;
using engine::Vector3;

constexpr float kIdleSway = 5.0f;          // degrees
constexpr float kIdleSeconds = 0.9f;
constexpr float kFlyDrop = 1.0f;           // world units a cut section sinks while flying off
constexpr float kFlyTurn = -45.0f;         // degrees
constexpr float kCatFadeSeconds = 0.35f;
constexpr float kCatGrowSeconds = 0.4f;

// The renderer given in the data wins, then the one on the cat itself. The result can be null, so
// callers test it.
engine::SpriteRenderer* CatPicture(engine::Transform* cat, engine::SpriteRenderer* given) {
    return given ? given : (cat ? cat->GetComponent<engine::SpriteRenderer>() : nullptr);
}

}  // namespace

void TreeCuttingLevelController::Describe(engine::Schema<TreeCuttingLevelController>& s) {
    using C = TreeCuttingLevelController;
    s.Base<engine::Behaviour>();
    s.Field("manRoot", &C::manRoot);
    s.Field("armPivot", &C::armPivot);
    s.Field("axeSwingAngle", &C::axeSwingAngle);
    s.Field("axeSwingDuration", &C::axeSwingDuration);
    s.Field("axeReturnDuration", &C::axeReturnDuration);
    s.Field("treeSections", &C::treeSections);
    s.Field("sectionSpacing", &C::sectionSpacing);
    s.Field("treeTop", &C::treeTop);
    s.Field("catTransform", &C::catTransform);
    s.Field("catRenderer", &C::catRenderer);
    s.Field("sectionFlyOffDuration", &C::sectionFlyOffDuration);
    s.Field("sectionFlyOffX", &C::sectionFlyOffX);
    s.Field("stackDropDuration", &C::stackDropDuration);
    s.Field("stackBounceStrength", &C::stackBounceStrength);
    s.Field("catAppearDelay", &C::catAppearDelay);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("axeHitSfxName", &C::axeHitSfxName);
    s.Field("catRevealSfxName", &C::catRevealSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("woodChipsParticles", &C::woodChipsParticles);
    s.Field("leafParticles", &C::leafParticles);
    s.Field("nextSectionIndex", &C::nextSectionIndex);
    s.Field("isComplete", &C::isComplete);
}

void TreeCuttingLevelController::Start() {
    // Made transparent here so that the fade in TriggerCatReveal has something to bring in.
    if (catTransform)
        if (engine::SpriteRenderer* picture = CatPicture(catTransform.get(), catRenderer.get())) picture->SetAlpha(0.0f);
    sectionHeight = sectionSpacing;
    StartIdleLoop();
}

// The idle sway loops without end, so it has to be killed rather than left to finish.
void TreeCuttingLevelController::OnDestroy() { armIdleTween.Kill(); }

void TreeCuttingLevelController::StartIdleLoop() {
    engine::Transform* arm = armPivot.get();
    if (!arm) return;
    // The sway runs between the arm's present angle and 5 degrees more: an arm at 10 swings from
    // 10 to 15 and back.
    armIdleTween = engine::tweens::LocalRotate(arm, Vector3(0.0f, 0.0f, arm->localEulerAngles().z + kIdleSway), kIdleSeconds)
                       .SetEase(Ease::InOutSine)
                       .SetLoops(-1, engine::LoopType::Yoyo);
}

void TreeCuttingLevelController::RestartIdleLoop() { StartIdleLoop(); }

void TreeCuttingLevelController::Update() {
    if (isComplete || Common::InputHeld()) return;
    if (!engine::Input::PrimaryPointer().down || EventsManager::IsPointerOverUI()) return;
    TapAction();
}

void TreeCuttingLevelController::TapAction() {
    // Must come before the lock: with no section left, no drop would follow to release it.
    if (nextSectionIndex >= static_cast<int>(treeSections.size())) return;
    // Busy lock: no tap is read until this cut's drop has landed.
    GameBase::isInputDisabled = true;
    // Taken before the index moves on, and kept as a handle because the section is used only after
    // the swing.
    const engine::Ref<engine::Transform> section = treeSections[static_cast<size_t>(nextSectionIndex)];
    ++nextSectionIndex;
    const engine::Ref<TreeCuttingLevelController> self = this;
    PlayAxeSwing([self, section] {
        TreeCuttingLevelController* level = self.get();
        if (!level) return;
        level->PlayGameplaySfx(level->axeHitSfxName);
        if (engine::Transform* s = section.get()) {
            level->SpawnWoodChips(s->position());
            level->FlyOffSection(s);
        }
        level->DropRemainingSections([self] {
            TreeCuttingLevelController* l = self.get();
            if (!l) return;
            // Released before the reveal test, since TriggerCatReveal sets the lock again and must
            // have the last word.
            GameBase::isInputDisabled = false;
            // The reveal comes with one section still standing: with five sections, the fourth cut
            // leaves the index at 4, and 4 + 1 reaches 5.
            if (l->nextSectionIndex + 1 >= static_cast<int>(l->treeSections.size())) l->TriggerCatReveal();
        });
    });
}

void TreeCuttingLevelController::PlayAxeSwing(std::function<void()> onImpact) {
    engine::Transform* arm = armPivot.get();
    // Without an arm the impact happens at once, so the cut goes on and the input lock is still
    // released.
    if (!arm) {
        onImpact();
        return;
    }
    // Killed first, or the sway and the swing would both write the arm's rotation.
    armIdleTween.Kill();
    // Read wherever the sway had got to; the arm returns to this angle and the next sway starts
    // from it.
    const float z0 = arm->localEulerAngles().z;
    const engine::Ref<TreeCuttingLevelController> self = this;
    const engine::Ref<engine::Transform> pivot = arm;
    engine::tweens::LocalRotate(arm, Vector3(0.0f, 0.0f, z0 + axeSwingAngle), axeSwingDuration)
        .SetEase(Ease::OutQuad)
        .OnComplete([self, pivot, z0, onImpact = std::move(onImpact)] {
            // Impact belongs to the end of the forward swing, so the section is hit before the arm
            // starts back.
            onImpact();
            TreeCuttingLevelController* level = self.get();
            if (!level || !pivot) return;
            engine::tweens::LocalRotate(pivot.get(), Vector3(0.0f, 0.0f, z0), level->axeReturnDuration)
                .SetEase(Ease::OutBounce)
                .OnComplete([self] {
                    if (self) self->RestartIdleLoop();
                });
        });
}

void TreeCuttingLevelController::SpawnWoodChips(Vector3 worldPos) {
    engine::ParticleSystem* chips = woodChipsParticles.get();
    if (!chips) return;
    // One particle system serves all cuts, so it is moved to the section before it plays.
    chips->transform()->SetPosition(worldPos);
    chips->Play();
}

void TreeCuttingLevelController::FlyOffSection(engine::Transform* section) {
    const Vector3 p = section->position();
    const engine::Ref<engine::GameObject> object = section->gameObject();
    engine::tweens::Move(section, Vector3(p.x + sectionFlyOffX, p.y - kFlyDrop, p.z), sectionFlyOffDuration)
        .SetEase(Ease::InQuad)
        .OnComplete([object] {
            // Switched off, not destroyed, so the handle in treeSections keeps its object.
            if (object) object->SetActive(false);
        });
    // The target is a local angle of -45 degrees, not a turn added to the section's present one.
    engine::tweens::LocalRotate(section, Vector3(0.0f, 0.0f, kFlyTurn), sectionFlyOffDuration).SetEase(Ease::InQuad);
}

void TreeCuttingLevelController::DropRemainingSections(std::function<void()> onDone) {
    const bool remaining = nextSectionIndex < static_cast<int>(treeSections.size());
    // With nothing left to move, the callback runs directly; otherwise the input lock would stay
    // on.
    if (!remaining && !treeTop) {
        onDone();
        return;
    }
    engine::SequenceHandle drop = engine::tweens::Sequence();
    // All drops are inserted at time 0, so the stack falls as one. Each part sinks by the same
    // height, which keeps the spacing: at 2 units, sections at 4 and 6 land at 2 and 4.
    for (size_t i = static_cast<size_t>(nextSectionIndex); i < treeSections.size(); ++i)
        if (engine::Transform* s = treeSections[i].get())
            drop.Insert(0.0f, AnimateDrop(s, s->position() - Vector3(0.0f, sectionHeight, 0.0f)));
    if (engine::Transform* top = treeTop.get())
        drop.Insert(0.0f, AnimateDrop(top, top->position() - Vector3(0.0f, sectionHeight, 0.0f)));
    drop.OnComplete(std::move(onDone));
    // Ties the drop to the level object, as the cat's delay is.
    drop.SetLink(gameObject());
}

engine::TweenHandle TreeCuttingLevelController::AnimateDrop(engine::Transform* t, Vector3 targetPos) {
    return engine::tweens::Move(t, targetPos, stackDropDuration).SetEase(Ease::OutBounce);
}

void TreeCuttingLevelController::TriggerCatReveal() {
    // Update checks this flag first, so no further cut can start whatever happens to the input
    // lock.
    isComplete = true;
    GameBase::isInputDisabled = true;
    PlayGameplaySfx(catRevealSfxName);
    onLevelCompleteStarted.Invoke();
    if (leafParticles) leafParticles->Play();
    const engine::Ref<TreeCuttingLevelController> self = this;
    // Real time, tied to the level object: leaving first shows and completes nothing.
    engine::tweens::DelayedCall(catAppearDelay, [self] {
        TreeCuttingLevelController* level = self.get();
        if (!level) return;
        if (engine::Transform* cat = level->catTransform.get()) {
            cat->gameObject()->SetActive(true);
            if (engine::SpriteRenderer* picture = CatPicture(cat, level->catRenderer.get()))
                engine::tweens::Fade(picture, 1.0f, kCatFadeSeconds);
            // Zeroed before the tween so the cat grows from nothing; OutBack takes it slightly
            // past full size before it settles at 1.
            cat->SetLocalScale(Vector3(0.0f));
            engine::tweens::Scale(cat, 1.0f, kCatGrowSeconds).SetEase(Ease::OutBack);
        }
        EventsManager::onDisableUI();
        // Scheduled inside the delayed call, so completeDelay counts from the cat's appearance:
        // the level ends catAppearDelay plus completeDelay after the last drop lands.
        EventsManager::ScheduleLevelComplete(level, level->completeDelay);
    }).SetLink(gameObject());
}

void TreeCuttingLevelController::PlayGameplaySfx(const std::string& sfxName) {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, sfxName);
}

}  // namespace Velmora::Trickset::TreeCutting
