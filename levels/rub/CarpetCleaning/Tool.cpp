/*
 * Gives a tool its look, sound and spray while it is held and undoes them when it is let go. Start
 * records the resting pose, OnPick departs from it, and OnDrop and ResetToInitialPosition lead
 * back: the first restores the rotation, the second the position, so a full release needs both.
 * Spraying depends on the tool's own copy of the phase, which the manager writes.
 */
#include "levels/rub/CarpetCleaning/Tool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::CarpetCleaning {

namespace {

using Velmora::Core::AudioSources;

constexpr int kHeldOrder = 10;
constexpr int kRestOrder = 9;
constexpr float kTiltDegrees = 25.0f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kHomeSeconds = 0.3f;

// Does nothing when the service manager or its sound manager is absent.
void PlayShowerLoop() {
    if (Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance())
        if (Velmora::Core::SoundManager* sound = service->soundManager.get())
            sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds, "Shower", true);
}

}  // namespace

// The resting rotation and the sorting group are not listed, as Start fills them in.
void Tool::Describe(engine::Schema<Tool>& s) {
    s.Base<engine::Behaviour>();
    s.Field("toolType", &Tool::toolType);
    s.Field("currentProcess", &Tool::currentProcess);
    s.Field("initialPosition", &Tool::initialPosition);
    s.Field("isPicked", &Tool::isPicked);
    s.Field("showerTool", &Tool::showerTool);
}

void Tool::Start() {
    // Taken from the placed object, so this replaces any initialPosition that was set before.
    initialPosition = transform()->position();
    _initialRotation = transform()->rotation();
    _toolSortingOrder = gameObject()->GetComponent<engine::SortingGroup>();
}

void Tool::SetSpray(bool on) {
    // The brush and the detergent have no showerTool, so OnDrop can call this for any tool.
    if (!showerTool) return;
    if (showerTool->showerParticle) showerTool->showerParticle->SetActive(on);
    if (showerTool->destroyer) showerTool->destroyer->SetActive(on);
}

void Tool::OnPick() {
    isPicked = true;
    if (_toolSortingOrder) _toolSortingOrder->sortingOrder = kHeldOrder;
    engine::Transform* t = transform();
    // The tilt is an absolute 25 degrees about z, not added to the present angle, so repeated
    // picks do not build up.
    if (toolType == ToolType::Brush || toolType == ToolType::Detergent)
        engine::tweens::Rotate(t, engine::Vector3(0.0f, 0.0f, kTiltDegrees), kTurnSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetLink(gameObject());
    // The phase is read at the moment of picking: a shower head already in hand when Washing
    // begins stays dry until it is dropped and picked again. A busy channel holds back the sound
    // but not the spray.
    if (currentProcess == CurrentProcess::Washing && showerTool) {
        if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds)) PlayShowerLoop();
        SetSpray(true);
    }
}

void Tool::OnDrop() {
    isPicked = false;
    if (_toolSortingOrder) _toolSortingOrder->sortingOrder = kRestOrder;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    engine::tweens::RotateQuaternion(transform(), _initialRotation, kTurnSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject());
    // Complete counts too, because the last burst can end the phase while the shower is still
    // held; testing Washing alone would leave the spray on after that drop.
    if (currentProcess == CurrentProcess::Washing || currentProcess == CurrentProcess::Complete) SetSpray(false);
}

void Tool::ResetToInitialPosition() {
    engine::tweens::Move(transform(), initialPosition, kHomeSeconds).SetLink(gameObject());
}

void Shower::Describe(engine::Schema<Shower>& s) {
    s.Base<engine::Behaviour>();
    s.Field("destroyer", &Shower::destroyer);
    s.Field("showerParticle", &Shower::showerParticle);
}

void Shower::Start() {
    // Both stay off until OnPick turns them on through SetSpray, so the spray cannot touch a stain
    // before that.
    if (destroyer) destroyer->SetActive(false);
    if (showerParticle) showerParticle->SetActive(false);
}

}  // namespace Velmora::Trickset::CarpetCleaning
