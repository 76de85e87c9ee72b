/*
 * Drives one drag along a local x rail, then a lit phase that ends in the win. Update is the
 * switch between them: until isLit it routes the pointer to Press, Hold and Release, afterwards it
 * runs AnimateFire and EmitSmoke, and isComplete stops both. Start has to run before a drag, since
 * Hold limits the arms around armsRestLocalPos and Release sends them back there. Hold calls
 * LightCigarette once the arms are near enough to the tip, and that schedules Win.
 */
#include "levels/drag/CrocodileArms/CrocodileArmsLevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::CrocodileArms {

namespace {
using Velmora::Core::AudioSources;
// Kept squared so that Press can compare dx * dx + dy * dy without a square root.
constexpr float kGrabRadiusSquared = 2.56f;  // a radius of 1.6 world units
constexpr float kFlameFrameSeconds = 0.1f;
constexpr float kSmokeFadeInSeconds = 0.6f;
}  // namespace

// Besides the tunables this registers running state such as isDragging and isLit. Start overwrites
// cam and armsRestLocalPos but leaves the flags and timers as it finds them.
void CrocodileArmsLevelController::Describe(engine::Schema<CrocodileArmsLevelController>& s) {
    using C = CrocodileArmsLevelController;
    s.Base<engine::Behaviour>();
    s.Field("armsRoot", &C::armsRoot);
    s.Field("armsFinalLocalPos", &C::armsFinalLocalPos);
    s.Field("cigaretteTip", &C::cigaretteTip);
    s.Field("fireRenderer1", &C::fireRenderer1);
    s.Field("fireRenderer2", &C::fireRenderer2);
    s.Field("smokeRenderer", &C::smokeRenderer);
    s.Field("lightDistance", &C::lightDistance);
    s.Field("dragSmoothing", &C::dragSmoothing);
    s.Field("returnDuration", &C::returnDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("maxDragDistance", &C::maxDragDistance);
    s.Field("smokeSpawnInterval", &C::smokeSpawnInterval);
    s.Field("smokeRiseDistance", &C::smokeRiseDistance);
    s.Field("smokeRiseDuration", &C::smokeRiseDuration);
    s.Field("smokeStartScale", &C::smokeStartScale);
    s.Field("smokeEndScale", &C::smokeEndScale);
    s.Field("smokeHorizontalJitter", &C::smokeHorizontalJitter);
    s.Field("smokeInitialAlpha", &C::smokeInitialAlpha);
    s.Field("dragLoopSfxName", &C::dragLoopSfxName);
    s.Field("lightSfxName", &C::lightSfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("cam", &C::cam);
    s.Field("isDragging", &C::isDragging);
    s.Field("isLit", &C::isLit);
    s.Field("isComplete", &C::isComplete);
    s.Field("frameTimer", &C::frameTimer);
    s.Field("frameToggle", &C::frameToggle);
    s.Field("armsRestLocalPos", &C::armsRestLocalPos);
    s.Field("dragOffset", &C::dragOffset);
    s.Field("smokeTimer", &C::smokeTimer);
    s.Field("isDragSfxPlaying", &C::isDragSfxPlaying);
}

void CrocodileArmsLevelController::Start() {
    cam = engine::Camera::main();
    // The count is 1, one arms root paired with one tip, so both lambdas ignore their index.
    Rail::CheckPieces(
        *gameObject(), "CrocodileArmsLevelController", 1, [this](size_t) { return bool(armsRoot); },
        [this](size_t) { return bool(cigaretteTip); }, "armsRoot", "cigaretteTip");
    for (engine::SpriteRenderer* fire : {fireRenderer1.get(), fireRenderer2.get()})
        if (fire) fire->gameObject()->SetActive(false);
    // Only the alpha is cleared: LightCigarette fades it up again, and EmitSmoke copies the rest
    // of the colour for its puffs.
    if (smokeRenderer) {
        engine::Color c = smokeRenderer->color;
        c.a = 0.0f;
        smokeRenderer->color = c;
    }
    // Kept in parent space, like armsFinalLocalPos. Hold also takes y and z from it, which is what
    // keeps the arms on one line.
    if (armsRoot) armsRestLocalPos = armsRoot->localPosition();
}

void CrocodileArmsLevelController::Update() {
    // This gate comes before the lit branch, so while it holds, the flame and the puffs pause
    // along with the drag.
    if (isComplete || Common::InputHeldOrOverUI()) return;
    if (isLit) {
        AnimateFire();
        EmitSmoke();
        return;
    }
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Held and up count only while isDragging, so a press that missed the arms does nothing until
    // the next press.
    if (pointer.down) Press(PointerWorld());
    else if (pointer.held && isDragging) Hold(PointerWorld());
    else if (pointer.up && isDragging) Release();
}

void CrocodileArmsLevelController::OnDisable() { StopDragLoop(); }

// Projects the pointer onto the z = 0 plane. The depth is the camera's distance from that plane: a
// camera at z = -10 gives 10. Without a camera the result is the world origin.
engine::Vector3 CrocodileArmsLevelController::PointerWorld() const {
    if (!cam) return engine::Vector3(0.0f);
    const float depth = std::fabs(cam->transform()->position().z);
    engine::Vector3 m = cam->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    m.z = 0.0f;
    return m;
}

void CrocodileArmsLevelController::Press(engine::Vector3 m) {
    if (!armsRoot) return;
    const engine::Vector3 arms = armsRoot->position();
    const float dx = arms.x - m.x, dy = arms.y - m.y;
    if (dx * dx + dy * dy > kGrabRadiusSquared) return;
    isDragging = true;
    // A slide home from an earlier Release may still be running and would pull against Hold.
    engine::tweens::Kill(armsRoot.get());
    // x and y are differences from the pointer, but z is the arms' own world z. With the arms at x
    // = 2 and the press at x = 3 the offset is -1, so a pointer moved to x = 1 asks for x = 0 and
    // the arms don't jump when grabbed.
    dragOffset = engine::Vector3(dx, dy, arms.z);
    StartDragLoop();
}

void CrocodileArmsLevelController::Hold(engine::Vector3 m) {
    if (!armsRoot) return;
    const engine::Vector3 wanted(m.x + dragOffset.x, m.y + dragOffset.y, dragOffset.z);
    const engine::Transform* parent = armsRoot->parent();
    // The rest and end points are in the parent's space, so the wanted world point is converted
    // before it is limited.
    float goalX = parent ? parent->InverseTransformPoint(wanted).x : wanted.x;
    goalX = Rail::ClampBetween(goalX, armsRestLocalPos.x, armsFinalLocalPos.x);
    // Second limit, measured from rest in either direction. With rest at 1, a goal of -4 and a
    // maximum of 4, the difference is -5, so the goal becomes 1 - 4 = -3.
    if (std::fabs(goalX - armsRestLocalPos.x) > maxDragDistance)
        goalX = armsRestLocalPos.x + std::copysign(maxDragDistance, goalX - armsRestLocalPos.x);
    const engine::Vector3 goal(goalX, armsRestLocalPos.y, armsRestLocalPos.z);
    armsRoot->SetLocalPosition(Rail::EaseToward(armsRoot->localPosition(), goal, engine::Time::deltaTime(), dragSmoothing));
    // Measured after the move and from the eased position, not from the goal, so the arms
    // themselves must arrive. The distance is in 3D world space: a difference in z between arms
    // and tip uses up part of lightDistance.
    if (cigaretteTip && glm::distance(armsRoot->position(), cigaretteTip->position()) <= lightDistance) LightCigarette();
}

void CrocodileArmsLevelController::Release() {
    isDragging = false;
    StopDragLoop();
    // LightCigarette clears isDragging, so Release can't follow it and the arms stay where they
    // lit the tip.
    engine::tweens::LocalMove(armsRoot.get(), armsRestLocalPos, returnDuration).SetEase(engine::Ease::OutQuad);
}

void CrocodileArmsLevelController::LightCigarette() {
    isDragging = false;
    isLit = true;
    // The loop is stopped before the light clip starts, so stopping the channel can't cut that
    // clip off.
    StopDragLoop();
    PlayGameplaySfx(lightSfxName);
    // frameToggle starts false, so the first swap turns it true and shows this same picture again.
    // It therefore lasts about 0.2 s before the second picture takes over.
    if (fireRenderer1) fireRenderer1->gameObject()->SetActive(true);
    if (smokeRenderer) engine::tweens::Fade(smokeRenderer.get(), 1.0f, kSmokeFadeInSeconds);
    // The wait belongs to the level object: leaving first wins nothing.
    engine::tweens::DelayedCall(completeDelay, [self = engine::Ref<CrocodileArmsLevelController>(this)] {
        // The component may be gone by the time the delay ends, so the reference is tested first.
        if (self) self->Win();
    }).SetLink(gameObject());
}

void CrocodileArmsLevelController::Win() {
    if (isComplete) return;
    // From here Update returns at once: the flame stays on its current picture and no new puffs
    // start, while those already rising finish on their own tweens.
    isComplete = true;
    Controller::RequestCompletion(*this, onLevelCompleteStarted, kWinDelay, false, completeSfxName);
}

void CrocodileArmsLevelController::AnimateFire() {
    frameTimer += engine::Time::deltaTime();
    if (frameTimer < kFlameFrameSeconds) return;
    frameTimer = 0.0f;
    frameToggle = !frameToggle;
    // The two pictures get opposite states, so one shows at a time. If only one is assigned, the
    // flame blinks.
    if (fireRenderer1) fireRenderer1->gameObject()->SetActive(frameToggle);
    if (fireRenderer2) fireRenderer2->gameObject()->SetActive(!frameToggle);
}

void CrocodileArmsLevelController::EmitSmoke() {
    if (!smokeRenderer || !smokeRenderer->sprite || !cigaretteTip) return;
    smokeTimer += engine::Time::deltaTime();
    if (smokeTimer < smokeSpawnInterval) return;
    // Reset to zero rather than reduced by the interval, so a frame makes at most one puff and
    // leftover time is dropped. With an interval of 0.12 and frames of 0.05 s, puffs come every
    // 0.15 s.
    smokeTimer = 0.0f;
    engine::GameObject* puff = engine::GameObject::Create("SmokePuff");
    if (engine::Transform* parent = smokeRenderer->transform()->parent()) puff->transform()->SetParent(parent, true);
    const engine::Vector3 at = cigaretteTip->position();
    puff->transform()->SetPosition(at);
    // Set after parenting, so the start scale is in the parent's space, as the end scale is.
    puff->transform()->SetLocalScale(engine::Vector3(smokeStartScale, smokeStartScale, 1.0f));
    auto* r = puff->AddComponent<engine::SpriteRenderer>();
    r->sprite = smokeRenderer->sprite;
    r->maskTexture = smokeRenderer->maskTexture;
    r->invertMask = smokeRenderer->invertMask;
    r->sortingLayerName = smokeRenderer->sortingLayerName;
    r->sortingOrder = smokeRenderer->sortingOrder;
    engine::Color c = smokeRenderer->color;
    // The model's own alpha may still be fading in, so each puff gets a fixed starting alpha
    // instead.
    c.a = smokeInitialAlpha;
    r->color = c;
    const float j = engine::Random::Range(-smokeHorizontalJitter, smokeHorizontalJitter);
    engine::Transform* t = puff->transform();
    engine::tweens::Move(t, at + engine::Vector3(j, smokeRiseDistance, 0.0f), smokeRiseDuration).SetEase(engine::Ease::OutSine);
    engine::tweens::Scale(t, smokeEndScale, smokeRiseDuration).SetEase(engine::Ease::OutCubic);
    // Move, scale and fade last equally long, so the end of the fade can remove the puff. At the
    // defaults, 0.65 s of life and one puff per 0.12 s keep about five or six alive.
    engine::tweens::Fade(r, 0.0f, smokeRiseDuration).SetEase(engine::Ease::InCubic).OnComplete([go = engine::Ref<engine::GameObject>(puff)] {
        if (go) engine::Destroy(go.get());
    });
}

void CrocodileArmsLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void CrocodileArmsLevelController::StartDragLoop() {
    if (isDragSfxPlaying) return;
    // The flag is set only when a loop really started, so StopDragLoop leaves the channel alone
    // otherwise.
    if (Rail::PlayLoop(AudioSources::gameplaySounds, dragLoopSfxName)) isDragSfxPlaying = true;
}

void CrocodileArmsLevelController::StopDragLoop() {
    if (!isDragSfxPlaying) return;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    isDragSfxPlaying = false;
}

std::vector<RailSlide> CrocodileArmsLevelController::RemainingSlides() const {
    if (isLit || !armsRoot || !cigaretteTip) return {};
    // Only the world x gap counts because the arms slide sideways: arms at 0 and a tip at -3 give
    // -3.
    const float dx = cigaretteTip->position().x - armsRoot->position().x;
    // The arms ease after the finger: the finger goes on past the tip so they reach it held.
    return {RailSlide{engine::Ref<engine::GameObject>(armsRoot->gameObject()), engine::Vector2(dx, 0.0f), 1.3f, 0.6f}};
}

}  // namespace Velmora::Trickset::CrocodileArms
