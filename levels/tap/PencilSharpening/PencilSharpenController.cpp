/*
 * Slides a pencil into a sharpener while a press is held, then plays a timed finish that ends the
 * level. Update runs MoveObject unless input is held or the pointer is over UI. MoveObject tracks
 * the press in pressedObject and isSharpenMoving and calls MovePencil for one step per frame,
 * scaled by frame time. Once the pencil's local x reaches kFinishedX, finishing_ blocks further
 * steps and the PencilCompleted coroutine swaps the pencils and raises the completion.
 */
#include "levels/tap/PencilSharpening/PencilSharpenController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::PencilSharpening {

namespace {

using Velmora::Core::AudioSources;

constexpr float kPencilInX = -1.2f;    // local x of the pencil all the way in
// Lies 0.01 short of kPencilInX so the test doesn't hang on an exact float match. It expects the
// pencil to come from a lower x; one placed beyond -1.21 would count as in after its first step.
constexpr float kFinishedX = -1.21f;   // from here the pencil counts as in
constexpr float kSinkY = -7.0f;        // local y the sharpener and its mask sink toward
constexpr float kDropY = -25.0f;       // the sharpener's fall at the end (local units)
constexpr float kDropSeconds = 1.5f;
// The three waits, 0.5 + 0.6 + 0.6, make up the 1.7 s that the level's solution checks, so
// changing one means changing the solution too.
constexpr float kDropWait = 0.5f;
const engine::Vector3 kShortPencilSpot{-2.0f, 4.0f, 0.0f};  // world
constexpr float kFlySeconds = 0.5f;
// Runs 0.1 s longer than the flight, so the pulse starts once the short pencil has landed.
constexpr float kFlyWait = 0.6f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseWait = 0.6f;

// Returns null when there is no service manager or no sound manager; MovePencil then moves the
// pencil silently.
Velmora::Core::SoundManager* Sounds() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

// Steps toward the target from either side and lands on it exactly instead of overshooting. With a
// step of 0.5 toward -1.2, -3 becomes -2.5, and -1.4 becomes -1.2.
float Toward(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + std::copysign(maxStep, to - from);
}

}  // namespace

void PencilSharpenController::Describe(engine::Schema<PencilSharpenController>& s) {
    using C = PencilSharpenController;
    s.Base<engine::Behaviour>();
    s.Field("pressedObject", &C::pressedObject);
    s.Field("isSharpenMoving", &C::isSharpenMoving);
    s.Field("ZPos", &C::ZPos);
    s.Field("previousPencilPosition", &C::previousPencilPosition);
    s.Field("movementThreshold", &C::movementThreshold);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("stepCamera", &C::stepCamera);
    s.Field("pencilSharpen", &C::pencilSharpen);
    s.Field("pencil", &C::pencil);
    s.Field("pencilMask", &C::pencilMask);
    s.Field("shortPencil", &C::shortPencil);
    s.Field("pencilSpeed", &C::pencilSpeed);
    s.Field("pencilMaskSpeed", &C::pencilMaskSpeed);
    s.Field("sharpenSpeed", &C::sharpenSpeed);
}

void PencilSharpenController::Start() {
    if (!stepCamera) stepCamera = Common::StepCamera(Common::CameraFallback::MainCamera);
    // The starting point for measuring travel between haptic ticks.
    if (pencil) previousPencilPosition = pencil->transform()->position();
    else engine::LogError("PencilSharpenController on '{}': pencil is not set; the level cannot complete", gameObject()->name);
}

void PencilSharpenController::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void PencilSharpenController::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        if (engine::Collider2D* hit = Common::CameraPick(stepCamera.get(), pointer.position, componentsLayer.value)) {
            pressedObject = hit->gameObject();
            isSharpenMoving = true;
            // Measures travel afresh from this press, which gives its own haptic tick below.
            if (pencil) previousPencilPosition = pencil->transform()->position();
            engine::Haptics::Play(engine::HapticType::Soft);
        }
    }
    // Pauses the slide: the parts keep their positions, and the next press goes on from there.
    if (pointer.up && pressedObject) {
        Common::StopGameplaySfx(AudioSources::gameplaySounds2);
        pressedObject = nullptr;
        isSharpenMoving = false;
    }
    // finishing_ is tested apart from isSharpenMoving, which can stay true when the finish begins
    // under a held press. Without it, further steps would move the sharpener during its fall and
    // start PencilCompleted again.
    if (!isSharpenMoving || finishing_) return;
    MovePencil();
    if (!pencil) return;
    // Refreshed after the step, so the finish is noticed in the same frame. The level's solution
    // also reads ZPos to know when to let go.
    ZPos = pencil->transform()->localPosition().x;
    if (ZPos >= kFinishedX) {
        finishing_ = true;
        GameBase::isInputDisabled = true;
        // Silences the sharpening sound here, since the finish begins without waiting for the
        // release.
        Common::StopGameplaySfx(AudioSources::gameplaySounds2);
        StartCoroutine(PencilCompleted());
    }
}

void PencilSharpenController::MovePencil() {
    if (!pencil) return;
    Velmora::Core::SoundManager* sound = Sounds();
    // Starts the clip just when its channel is silent; otherwise it would restart in every frame
    // of the hold.
    if (sound && !sound->isAudioPlaying(AudioSources::gameplaySounds2))
        sound->PlaySound(AudioSources::gameplaySounds2, Velmora::Core::SoundManagerConst::gameplaySounds, "penSharp", true);
    const float dt = engine::Time::deltaTime();
    engine::Transform* p = pencil->transform();
    engine::Vector3 at = p->localPosition();
    at.x = Toward(at.x, kPencilInX, pencilSpeed * dt);
    p->SetLocalPosition(at);
    const engine::Vector3 world = p->position();
    // Compares world distance, although the slide is in local units, so a scaled parent changes
    // how often the ticks come. Resetting to the current position gives at most one tick per
    // frame, even after a long step.
    if (glm::length(world - previousPencilPosition) >= movementThreshold) {
        engine::Haptics::Play(engine::HapticType::Soft);
        previousPencilPosition = world;
    }
    // Stops at kSinkY, so a part that gets there early waits while the pencil goes on. A missing
    // part is skipped and doesn't hold up the others.
    const auto sink = [dt](engine::GameObject* part, float speed) {
        if (!part) return;
        engine::Vector3 local = part->transform()->localPosition();
        local.y = Toward(local.y, kSinkY, speed * dt);
        part->transform()->SetLocalPosition(local);
    };
    sink(pencilSharpen.get(), sharpenSpeed);
    sink(pencilMask.get(), pencilMaskSpeed);
}

// Runs the finish on a fixed timeline: the fall starts at 0 s, the pencils swap at 0.5 s, the
// pulse starts at 1.1 s and the completion is raised at 1.7 s. Missing parts skip their animation
// but not the waits.
engine::Routine PencilSharpenController::PencilCompleted() {
    if (pencilSharpen) {
        engine::Transform* part = pencilSharpen->transform();
        // The target is relative to the current height because the sharpener's sinking depends on
        // its speed and the pencil's travel. From a local y of -3 it falls to -28.
        engine::tweens::LocalMove(part, part->localPosition() + engine::Vector3(0.0f, kDropY, 0.0f), kDropSeconds)
            .SetLink(pencilSharpen.get());
    }
    co_await engine::WaitForSeconds(kDropWait);
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    // Hidden in the same step that shows the short pencil, so the two aren't seen together.
    if (pencil) pencil->SetActive(false);
    if (shortPencil) {
        shortPencil->SetActive(true);
        engine::Transform* s = shortPencil->transform();
        engine::tweens::Rotate(s, engine::Vector3(0.0f), kFlySeconds).SetLink(shortPencil.get());
        engine::tweens::Move(s, kShortPencilSpot, kFlySeconds).SetLink(shortPencil.get());
    }
    co_await engine::WaitForSeconds(kFlyWait);
    if (shortPencil)
        engine::tweens::Scale(shortPencil->transform(), kPulseScale, kPulseSeconds)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetLink(shortPencil.get());
    // Turns the UI off before the last wait, so it is already disabled while the pulse plays.
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kPulseWait);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::PencilSharpening
