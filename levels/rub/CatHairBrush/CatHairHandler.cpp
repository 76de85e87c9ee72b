/*
 * Carries the pressed brush with the pointer, wobbles its head on sideways strokes and ends the
 * level once enough hairs are gone. It works with the hairs through three static values: a press
 * raises isTouched, a touched hair raises isBrushMoving, and a vanished hair adds to CatCounter
 * before calling LevelComplete. A release sends the brush back to the pose stored at the press.
 * NextMove reads the same scene to plan the solver's path.
 */
#include "levels/rub/CatHairBrush/CatHairHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/events/SessionState.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/CatHairBrush/HairCollider.h"
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"

namespace Velmora::Trickset::CatHairBrush {

namespace {

using Velmora::Core::AudioSources;
namespace tw = engine::tweens;

constexpr float kPointerDepth = 10.0f;    // world units: the gameplay camera sits at z = -10
constexpr float kTurnSeconds = 0.25f;
constexpr float kHomeSeconds = 0.5f;
constexpr float kWobbleDegrees = 7.0f;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kBrushVolume = 0.2f;
constexpr float kVolumeSeconds = 0.1f;
constexpr int kHairsBeforeTheEnd = 8;     // the ninth hair gone completes
constexpr int kFramesPerHair = 24;        // the solver's finger: slow enough for a hair to fade

// Gives null when the service or its sound manager is absent, so callers test the result.
Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

}  // namespace

void CatHairHandler::Describe(engine::Schema<CatHairHandler>& s) {
    // The shared values are static and outlive any single handler, so their reset is registered
    // with the session.
    AddSessionReset(&CatHairHandler::ResetShared);
    s.Base<engine::Behaviour>();
    s.Field("isDragging", &CatHairHandler::isDragging);
    s.Field("componentsLayer", &CatHairHandler::componentsLayer);
    s.Field("hairBrush", &CatHairHandler::hairBrush);
    s.Field("swipeThreshold", &CatHairHandler::swipeThreshold);
    s.Field("completionHairFadeDuration", &CatHairHandler::completionHairFadeDuration);
    s.Field("isCompleting", &CatHairHandler::isCompleting);
}

void CatHairHandler::ResetShared() {
    isBrushMoving = false;
    isTouched = false;
    CatCounter = 0;
}

void CatHairHandler::Start() {
    // A count left from an earlier play would bring the ending too soon.
    CatCounter = 0;
    if (auto* sound = Sound()) sound->SetupAudioSourceVolume(AudioSources::gameplaySounds, kBrushVolume, kVolumeSeconds);
    isBrushMoving = false;
    isTouched = false;
}

void CatHairHandler::OnDisable() {
    // The brushing sound's channel gets its full volume back when the level goes.
    if (auto* sound = Sound()) sound->SetupAudioSourceVolume(AudioSources::gameplaySounds, 1.0f, 0.0f);
    KillWobbles();
}

void CatHairHandler::Update() {
    if (MoveObject::FrameGated()) return;
    MoveObject();
}

void CatHairHandler::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Vector3 screen(pointer.position, 0.0f);
    const engine::Camera* camera = Common::StepCamera();
    if (pointer.down) {
        isTouched = true;
        if (engine::GameObject* hit = MoveObject::PressPick(camera, pointer.position, componentsLayer)) {
            selection = hit;
            engine::Transform* t = hit->transform();
            // The pose has to be stored before the turn below starts, since the release uses it to
            // bring the brush home.
            lastBrushPosition = t->localPosition();
            lastPosition = screen;
            originalRotation = t->eulerAngles();
            tw::Rotate(t, engine::Vector3(0.0f), kTurnSeconds).SetLink(hit);
            isDragging = true;
        }
    }
    if (pointer.held && isDragging && selection) {
        // Needs the previous pointer position, so it runs before lastPosition is overwritten.
        RotateObject(engine::Vector2(screen - lastPosition));
        lastPosition = screen;
        engine::Transform* t = selection->transform();
        t->SetPosition(Common::PointerWorld(camera, pointer.position, kPointerDepth));
        const engine::Vector3 now = t->position();
        // A brush that did not move sideways since the last frame counts as resting. A hair still
        // under it raises the flag again from OnTriggerStay2D.
        if (now.x == spoonLastPosition.x) isBrushMoving = false;
        spoonLastPosition = now;
    }
    if (pointer.up) {
        Common::StopGameplaySfx(AudioSources::gameplaySounds2);
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        if (engine::GameObject* brush = selection.get()) {
            isTouched = isDragging = isBrushMoving = false;
            KillWobbles();
            engine::Transform* t = brush->transform();
            // Ends a turn from the press that may still be running, which would otherwise pull
            // against the way home.
            tw::Kill(t);
            tw::Rotate(t, originalRotation, kTurnSeconds).SetLink(brush);
            tw::LocalMove(t, lastBrushPosition, kHomeSeconds).SetLink(brush);
            selection = nullptr;
        }
    }
}

void CatHairHandler::RotateObject(engine::Vector2 d) {
    // The length decides whether a swipe counts, the sign of x only its side. With the default of
    // 25, (20, 20) is about 28.3 pixels long and wobbles right, (20, 10) is about 22.4 and is
    // ignored, and (0, 40) has no side. An ignored swipe leaves a running wobble alone.
    if (glm::length(d) < swipeThreshold || d.x == 0.0f) return;
    const bool right = d.x > 0.0f;
    engine::TweenHandle& chosen = right ? rightMovement : leftMovement;
    for (engine::TweenHandle* w : {&leftMovement, &rightMovement}) {
        // Rewinding first puts the head back at its starting angle; the new turn is relative, so
        // leftover degrees would add up.
        if (w->IsActive()) w->Rewind().Kill();
        *w = {};
    }
    // Tested after the old wobble is stopped, so a swipe away from the hairs ends the motion and
    // starts none.
    if (!isBrushMoving || !hairBrush) return;
    engine::Transform* head = hairBrush->transform();
    chosen = tw::LocalRotate(head, {0.0f, 0.0f, right ? kWobbleDegrees : -kWobbleDegrees}, kWobbleSeconds,
                             engine::RotateMode::Relative)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetLink(hairBrush.get());
}

void CatHairHandler::KillWobbles() {
    for (engine::TweenHandle* w : {&leftMovement, &rightMovement}) {
        // The wobbles loop without end, so they run until something kills them.
        w->Kill();
        *w = {};
    }
}

void CatHairHandler::LevelComplete() {
    engine::Haptics::Play(engine::HapticType::Soft);
    // The hair has already been counted by the caller: at 8 this returns after the pulse, at 9 it
    // goes on. isCompleting keeps a tenth hair from scheduling a second completion.
    if (CatCounter <= kHairsBeforeTheEnd || isCompleting) return;
    isCompleting = true;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    GameBase::isInputDisabled = true;
    engine::Log::Info("LevelCompleted");
    KillWobbles();
    EventsManager::onDisableUI();
    FadeRemainingHairs();
}

void CatHairHandler::FadeRemainingHairs() {
    // Hidden hairs are asked for too, but FadeOutOnLevelComplete skips the inactive ones.
    for (hairCollider* hair : gameObject()->GetComponentsInChildren<hairCollider>(true))
        hair->FadeOutOnLevelComplete(completionHairFadeDuration);
    // Uses the same duration as the fade, so the completion comes as the last hairs disappear.
    EventsManager::ScheduleLevelComplete(this, completionHairFadeDuration);
}

std::optional<MoveObject::Move> CatHairHandler::NextMove() const {
    if (isCompleting || !hairBrush) return std::nullopt;
    MoveObject::Move m;
    // The brush is the object the press picks: the head's parent.
    engine::Transform* brush = hairBrush->transform()->parent();
    // A head without a parent is taken as the brush itself.
    m.tool = brush ? brush->gameObject() : hairBrush.get();
    m.framesPerTarget = kFramesPerHair;
    // Vanished hairs were deactivated by hairCollider::Update, and unlike FadeRemainingHairs this
    // search does not ask for inactive ones.
    std::vector<hairCollider*> hairs = gameObject()->GetComponentsInChildren<hairCollider>();
    // Left to right, so the finger sweeps along the cat instead of across it.
    std::sort(hairs.begin(), hairs.end(), [](auto* a, auto* b) {
        return a->transform()->position().x < b->transform()->position().x;
    });
    for (hairCollider* hair : hairs) m.over.emplace_back(hair->gameObject());
    // With no hair left there is no move to offer, rather than one without targets.
    if (m.over.empty()) return std::nullopt;
    return m;
}

}  // namespace Velmora::Trickset::CatHairBrush
