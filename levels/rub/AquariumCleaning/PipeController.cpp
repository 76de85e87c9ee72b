/*
 * Moves a held pipe with the pointer and lets each dirt particle watch for the pipe coming near. A
 * press stores the grip offset and starts the pump loop, and Update then moves the pipe within its
 * limits until the release. A particle reads the pipe's transform, not the drag state, so nearness
 * alone triggers its catch. The catch reports to the manager, which counts it, and then ties the
 * particle to the pipe.
 */
#include "levels/rub/AquariumCleaning/PipeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/rub/AquariumCleaning/AquariumCleaningManager.h"

namespace Velmora::Trickset::AquariumCleaning {

namespace {

using Velmora::Core::AudioSources;

constexpr float kRiseUp = 20.0f;  // local units up the pipe
constexpr float kRiseSeconds = 1.0f;
constexpr float kHideAfter = 1.0f;  // unscaled seconds

}  // namespace

void PipeController::Describe(engine::Schema<PipeController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_mainCamera", &PipeController::_mainCamera);
    s.Field("_isDragging", &PipeController::_isDragging);
    s.Field("_offset", &PipeController::_offset);
    s.Field("_initialPosition", &PipeController::_initialPosition);
    s.Field("xMin", &PipeController::xMin);
    s.Field("xMax", &PipeController::xMax);
    s.Field("yMin", &PipeController::yMin);
    s.Field("yMax", &PipeController::yMax);
}

void PipeController::Start() {
    _mainCamera = engine::Camera::main();
    _initialPosition = transform()->position();
    // The scene value of yMax is overwritten, so the pipe's placement sets its upper limit.
    yMax = _initialPosition.y;
}

engine::Vector3 PipeController::PointerWorld() const {
    return Common::PointerWorldAtDepthOf(_mainCamera.get(), transform()->position());
}

void PipeController::OnMouseDown() {
    if (Common::InputHeld()) return;
    // Keeps the grip point under the finger. A pipe at x 1.0 pressed at 1.2 stores -0.2, so a
    // finger at 2.0 puts it at 1.8 instead of jerking its centre to the finger.
    _offset = transform()->position() - PointerWorld();
    // The loop has gameplaySounds to itself, while the press clicks and dirt pops share
    // gameplaySounds2. The stop on release therefore ends the pump without naming the other
    // channel.
    if (Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance())
        if (Velmora::Core::SoundManager* sound = service->soundManager.get())
            sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds,
                             "AquariumMechineloop", true);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "Aquarium-Press0");
    _isDragging = true;
}

void PipeController::Update() {
    // A gate closing in mid-drag leaves _isDragging set, so the pipe waits where it is and follows
    // again once the gate opens, if the finger is still down.
    if (!_isDragging || Common::InputHeldOrOverUI()) return;
    const engine::Vector3 w = PointerWorld();
    // std::clamp needs its low bound no higher than its high one. A pipe that starts below yMin
    // has yMax under yMin, and the inner max then pins it to yMin.
    transform()->SetPosition(engine::Vector3(std::clamp(w.x + _offset.x, xMin, xMax),
                                             std::clamp(w.y + _offset.y, yMin, std::max(yMin, yMax)), w.z + _offset.z));
}

void PipeController::OnMouseUp() {
    // No gate: the pump stops whenever the finger lifts.
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "Aquarium-Press1");
    _isDragging = false;
}

void DirtParticle::Describe(engine::Schema<DirtParticle>& s) {
    s.Base<engine::Behaviour>();
    s.Field("aquariumCleaningManager", &DirtParticle::aquariumCleaningManager);
    s.Field("attractionSpeed", &DirtParticle::attractionSpeed);
    s.Field("attractionRange", &DirtParticle::attractionRange);
    s.Field("isAttracted", &DirtParticle::isAttracted);
    s.Field("pipeTransform", &DirtParticle::pipeTransform);
}

// Without a manager or its pipe, pipeTransform keeps the value from the scene data. If that is
// empty too, Update does nothing.
void DirtParticle::Start() {
    if (aquariumCleaningManager && aquariumCleaningManager->pipeController)
        pipeTransform = aquariumCleaningManager->pipeController->transform();
}

void DirtParticle::Update() {
    if (isAttracted || !pipeTransform) return;
    if (glm::length(pipeTransform->position() - transform()->position()) > attractionRange) return;
    // Set before the catch, so later frames return early and the particle is counted once.
    isAttracted = true;
    Catch();
}

void DirtParticle::Catch() {
    engine::Transform* t = transform();
    // One step toward the pipe, landing on it when closer than the step.
    const engine::Vector3 toPipe = pipeTransform->position() - t->position();
    // At speed 10 and a frame of 1/60 s the step is about 0.17 units: a gap of 0.9 shrinks to
    // about 0.73, a gap of 0.1 lands on the pipe. A gap of 0 also takes the landing branch, which
    // avoids dividing by it.
    const float gap = glm::length(toPipe), step = attractionSpeed * engine::Time::deltaTime();
    t->SetPosition(gap <= step ? pipeTransform->position() : t->position() + toPipe * (step / gap));
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "AquariumDirtPop1");
    if (aquariumCleaningManager) aquariumCleaningManager->RemoveDirt();
    t->SetParent(pipeTransform.get(), true);
    // Read after the change of parent, because the height must be in the pipe's local space.
    // Zeroing x and z then puts the particle on the pipe's axis, and the rise starts from this y.
    const float y = t->localPosition().y;
    t->SetLocalPosition(engine::Vector3(0.0f, y, 0.0f));
    engine::tweens::LocalMoveY(t, y + kRiseUp, kRiseSeconds).SetEase(engine::Ease::OutBounce).SetLink(gameObject());
    const engine::Ref<engine::GameObject> self(gameObject());
    // The delay equals kRiseSeconds, so the particle is hidden about when its rise ends.
    engine::tweens::DelayedCall(kHideAfter, [self] {
        if (self) self->SetActive(false);
    }).SetLink(gameObject());
}

}  // namespace Velmora::Trickset::AquariumCleaning
