/*
 * Runs pieces that are eaten by tapping. Each piece hooks its sprite into a scratch card and
 * listens to that card's progress meter until the amount counts as eaten, while the controller
 * casts taps into the scene for the feedback and checks for completion. The two do not call each
 * other here. What counts as eaten, and what completion does, is left to derived classes.
 */
#include "levels/common/InputGate.h"
#include "levels/common/RestingShake.h"
#include "levels/rub/templates/rub/BiteCard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "framework/events/GameBase.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::Rub {

namespace {
constexpr float kSetUpSeconds = 0.1f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kShakeSeconds = 2.0f;
constexpr float kCrumbZ = -2.0f;
}  // namespace

void BitePiece::Start() { StartCoroutine(SetUp()); }

engine::Routine BitePiece::SetUp() {
    // Raised before the first wait, so level input is held until the card is wired up; it must be
    // lowered on the path without a manager too.
    GameBase::isInputDisabled = true;
    co_await engine::WaitForSeconds(kSetUpSeconds);
    spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    ScratchCardManager* manager = scratchCardManager.get();
    if (manager) {
        manager->SpriteCard = gameObject();
        manager->RenderType = Rubwick::Core::ScratchCardRenderType::SpriteRenderer;
        if (spriteRenderer) manager->ScratchSurfaceSprite = spriteRenderer->sprite;
        co_await engine::NextFrame();
        // The manager may have gone during the frame's wait, so the reference is tested again
        // instead of reusing the raw pointer taken before it.
        if (scratchCardManager) scratchCardManager->gameObject()->SetActive(true);
    }
    GameBase::isInputDisabled = false;
}

void BitePiece::OnEnable() {
    if (!Listens()) return;
    if (EraseProgress* meter = scratchCardManager ? scratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
}

// Removes by the same `this` key OnEnable registered under, without asking Listens() again, so a
// changed answer cannot leave a callback to this piece behind.
void BitePiece::OnDisable() {
    if (EraseProgress* meter = scratchCardManager ? scratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Remove(this);
}

void BitePiece::OnProgress(float progress) {
    if (!Eaten(progress)) return;
    // The collider doubles as the not-yet-eaten mark: once it is gone, later progress reports stop
    // here and the controller's taps no longer hit the piece.
    engine::Collider2D* collider = gameObject()->GetComponent<engine::Collider2D>();
    if (!collider) return;  // already eaten
    engine::Destroy(collider);
    if (scratchCardManager) scratchCardManager->gameObject()->SetActive(false);
    if (engine::SpriteRenderer* sprite = spriteRenderer.get()) engine::tweens::Fade(sprite, 0.0f, kFadeSeconds);
}

void BiteController::getData() {
    // Cleared first, so running the operation again does not list a manager twice.
    scratchCardManagers.clear();
    for (ScratchCardManager* m : gameObject()->GetComponentsInChildren<ScratchCardManager>(true))
        scratchCardManagers.emplace_back(m);
}

void BiteController::Start() {
    if (!shakeObjectTransform)
        if (engine::Camera* camera = GameplayCamera()) shakeObjectTransform = camera->transform();
    // Replaces any authored value, since the shake and OnDestroy both return to this position.
    if (shakeObjectTransform) initialPosition = shakeObjectTransform->localPosition();
}

void BiteController::Update() {
    if (Common::InputHeldOrOverUI() || eraseCounter) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    engine::Camera* camera = GameplayCamera();
    if (pointer.down && camera) {
        const engine::Ray ray = camera->ScreenPointToRay(pointer.position);
        const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, 10.0f});
        for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(
                 {ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y})) {
            // A case-sensitive substring test: "cookie2" bites, "Cookie" does not. Overlapping
            // pieces under one tap each run the steps below.
            if (!hit.collider || hit.collider->gameObject()->name.find("cookie") == std::string::npos) continue;
            engine::Haptics::Play(engine::HapticType::Medium);
            // Set, not added, so quick taps restart the shake and do not pile up time.
            shakeDuration = kShakeSeconds;
            PlayClip(Velmora::Core::AudioSources::gameplaySounds, "bite");
            const engine::Vector3 crumbs(world.x, world.y, kCrumbZ);
            if (engine::ParticleSystem* p = eraseParticles.get()) {
                p->transform()->SetPosition(crumbs);
                p->Play();
            }
            OnBite(crumbs);
        }
    }
    // Nothing here sets eraseCounter, so Complete() must, or it would be called again on the next
    // frame.
    if (AllEaten()) Complete();
}

// The shake is written after every Update, so it wins over the camera's own resting shake.
void BiteController::LateUpdate() {
    Common::StepShake(shakeObjectTransform.get(), initialPosition, shakeDuration, shakeMagnitude, dampingSpeed);
}

void BiteController::OnDestroy() {
    // The shaken object may be the gameplay camera, which can outlive this controller and must not
    // keep a shaken offset.
    if (engine::Transform* target = shakeObjectTransform.get()) target->SetLocalPosition(initialPosition);
}

}  // namespace Velmora::Trickset::Rub
