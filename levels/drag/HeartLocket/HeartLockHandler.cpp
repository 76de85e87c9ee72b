/*
 * Runs a locket that opens and closes on a tap and a photo that is dragged into it. Start records
 * the rest values that later steps restore. Update routes a press to HandlePointerDown, which
 * picks either the photo or the locket, then moves or releases a photo being dragged. A release
 * near the target of an open locket sets isPicturePlaced, and the next closing through
 * ToggleLocket completes the level.
 */
#include "levels/drag/HeartLocket/HeartLockHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::HeartLocket {

engine::Camera* HeartLockHandler::stepCamera() const { return Common::StepCamera(); }

void HeartLockHandler::Start() {
    if (closedObject) closedCol = closedObject->GetComponent<engine::Collider2D>();
    if (openObject) openCol = openObject->GetComponent<engine::Collider2D>();
    if (locketTf) locketBaseScale = locketTf->localScale();
    if (pictureTf) {
        pictureParent = pictureTf->parent();
        pictureInitialLocalPos = pictureTf->localPosition();
        pictureBaseScale = pictureTf->localScale();
    }
    // Saved once here and not at each grab: a photo caught while gliding home still has the raised
    // drag order, which would then be kept for good.
    if (pictureRenderer) pictureBaseSortingOrder = pictureRenderer->sortingOrder;
    // The locket starts closed and silent, whatever state the scene data holds.
    SetLocketOpen(false, false);
}

void HeartLockHandler::SetLocketOpen(bool open, bool playSfx) {
    isLocketOpen = open;
    if (closedObject) closedObject->SetActive(!open);
    if (openObject) openObject->SetActive(open);
    if (playSfx) PlaySfx(open ? openSfxName : closeSfxName);
}

void HeartLockHandler::Update() {
    if (isLevelComplete || Common::InputHeld()) return;
    if (!stepCamera()) return;  // without the gameplay controller no input is read
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        // A press on the interface ends the frame here, so it neither taps the locket nor grabs
        // the photo.
        if (EventsManager::IsPointerOverUI()) return;
        HandlePointerDown();
    }
    if (pointer.held && isDraggingPicture) DragPicture();
    if (pointer.up && isDraggingPicture) ReleasePicture();
}

engine::Vector3 HeartLockHandler::GetMouseWorldPoint() const {
    const engine::Camera* camera = stepCamera();
    if (!camera) return engine::Vector3(0.0f);
    // The camera's distance to the plane z = 0 serves as the depth: a camera at z -10 gives 10.
    // This fits a camera looking straight along z.
    const float depth = std::abs(camera->transform()->position().z);
    engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    p.z = 0.0f;
    return p;
}

engine::Vector3 HeartLockHandler::GetLocalPoint(engine::Vector3 worldPoint) const {
    // Without a parent, local and world coordinates are the same, so the point passes through.
    return pictureParent ? pictureParent->InverseTransformPoint(worldPoint) : worldPoint;
}

void HeartLockHandler::HandlePointerDown() {
    const engine::Vector3 w = GetMouseWorldPoint();
    // The photo first: it may lie over the locket.
    if (!isPicturePlaced && pictureCol && pictureCol->OverlapPoint(engine::Vector2(w))) {
        BeginDragPicture(w);
        return;
    }
    // The open and closed pictures have their own colliders; the one on show is tested.
    const engine::Collider2D* locket = isLocketOpen ? openCol.get() : closedCol.get();
    if (locket && locket->OverlapPoint(engine::Vector2(w))) ToggleLocket();
}

void HeartLockHandler::BeginDragPicture(engine::Vector3 worldPoint) {
    if (!pictureTf) return;
    isDraggingPicture = true;
    // The glide home must stop before the offset is measured, or the tween would go on moving the
    // photo under the pointer.
    engine::tweens::Kill(pictureTf.get());
    // Taken in the parent's space, where the drag also works: a photo at local x 2 grabbed at 2.3
    // keeps an offset of -0.3 for the whole drag.
    dragOffsetLocal = pictureTf->localPosition() - GetLocalPoint(worldPoint);
    if (pictureRenderer) pictureRenderer->sortingOrder = dragSortingOrder;
}

void HeartLockHandler::DragPicture() {
    if (!pictureTf) return;
    const engine::Vector3 l = GetLocalPoint(GetMouseWorldPoint());
    // The photo's own z is kept, so a drag does not change its depth.
    pictureTf->SetLocalPosition({l.x + dragOffsetLocal.x, l.y + dragOffsetLocal.y, pictureTf->localPosition().z});
}

void HeartLockHandler::ReleasePicture() {
    isDraggingPicture = false;
    if (!pictureTf) return;
    engine::tweens::Kill(pictureTf.get());
    // Three conditions send the photo to its target: the locket is open, a target is set, and the
    // distance, z included, is at most snapDistance. Failing one of them, it goes home.
    if (isLocketOpen && targetTf && glm::distance(pictureTf->position(), targetTf->position()) <= snapDistance) {
        // Set as the glide begins, so closing the locket counts from this moment. With the
        // collider off as well, the photo cannot be grabbed again.
        isPicturePlaced = true;
        if (pictureCol) pictureCol->SetEnabled(false);
        engine::tweens::Move(pictureTf.get(), targetTf->position(), snapDuration).SetEase(snapEase).OnComplete([this] {
            // The raised order lasts until arrival, which keeps the photo in front while it moves.
            RestorePictureSortingOrder();
            PlaySfx(placeSfxName);
            PlayHaptic();
            BouncePicture();
        });
        return;
    }
    // Home is a local position, so it stays right even if the parent has moved since Start.
    engine::tweens::LocalMove(pictureTf.get(), pictureInitialLocalPos, snapDuration).SetEase(snapEase).OnComplete([this] {
        RestorePictureSortingOrder();
    });
}

void HeartLockHandler::ToggleLocket() {
    SetLocketOpen(!isLocketOpen, true);
    PopLocket();
    PlayHaptic();
    // SetLocketOpen has already flipped the flag, so this is true just after a closing tap with
    // the photo inside; an opening tap does not pass.
    if (!isLocketOpen && isPicturePlaced) CompleteLevel();
}

void HeartLockHandler::PopLocket() {
    if (!locketTf) return;
    // A quick second tap can arrive during the last bounce. Stopping it and restoring the base
    // scale keeps the new bounce from starting at a half-stretched size.
    engine::tweens::Kill(locketTf.get());
    locketTf->SetLocalScale(locketBaseScale);
    // The punch is relative to the base scale: a base of 2 with a strength of 0.1 swings by 0.2.
    engine::tweens::PunchScale(locketTf.get(), locketBaseScale * bounceStrength, bounceDuration, bounceVibrato, 1.0f);
}

void HeartLockHandler::BouncePicture() {
    if (!pictureTf) return;
    pictureTf->SetLocalScale(pictureBaseScale);
    engine::tweens::PunchScale(pictureTf.get(), pictureBaseScale * bounceStrength, bounceDuration, bounceVibrato, 1.0f);
}

void HeartLockHandler::RestorePictureSortingOrder() {
    if (pictureRenderer) pictureRenderer->sortingOrder = pictureBaseSortingOrder;
}

void HeartLockHandler::PlayHaptic() { engine::Haptics::Play(engine::HapticType::Medium); }

void HeartLockHandler::PlaySfx(const std::string& sfxName) {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, sfxName);
}

void HeartLockHandler::CompleteLevel() {
    if (isLevelComplete) return;
    // Set before the event is raised, so a listener that leads back here returns at once and the
    // completion is scheduled a single time.
    isLevelComplete = true;
    GameBase::isInputDisabled = true;
    onLevelCompleting.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void HeartLockHandler::Describe(engine::Schema<HeartLockHandler>& s) {
    using H = HeartLockHandler;
    s.Base<engine::Behaviour>();
    s.Field("locketTf", &H::locketTf);
    s.Field("closedObject", &H::closedObject);
    s.Field("openObject", &H::openObject);
    s.Field("pictureTf", &H::pictureTf);
    s.Field("pictureCol", &H::pictureCol);
    s.Field("pictureRenderer", &H::pictureRenderer);
    s.Field("targetTf", &H::targetTf);
    s.Field("snapDistance", &H::snapDistance);
    s.Field("dragSortingOrder", &H::dragSortingOrder);
    s.Field("snapDuration", &H::snapDuration);
    s.Field("snapEase", &H::snapEase);
    s.Field("bounceStrength", &H::bounceStrength);
    s.Field("bounceDuration", &H::bounceDuration);
    s.Field("bounceVibrato", &H::bounceVibrato);
    s.Field("openSfxName", &H::openSfxName);
    s.Field("closeSfxName", &H::closeSfxName);
    s.Field("placeSfxName", &H::placeSfxName);
    s.Field("completeDelay", &H::completeDelay);
    s.Field("onLevelCompleting", &H::onLevelCompleting);
    // From here on the entries are running state rather than settings. Start overwrites the
    // colliders, base values and rest position when their objects are set.
    s.Field("closedCol", &H::closedCol);
    s.Field("openCol", &H::openCol);
    s.Field("locketBaseScale", &H::locketBaseScale);
    s.Field("pictureParent", &H::pictureParent);
    s.Field("pictureInitialLocalPos", &H::pictureInitialLocalPos);
    s.Field("pictureBaseScale", &H::pictureBaseScale);
    s.Field("pictureBaseSortingOrder", &H::pictureBaseSortingOrder);
    s.Field("dragOffsetLocal", &H::dragOffsetLocal);
    s.Field("isLocketOpen", &H::isLocketOpen);
    s.Field("isPicturePlaced", &H::isPicturePlaced);
    s.Field("isDraggingPicture", &H::isDraggingPicture);
    s.Field("isLevelComplete", &H::isLevelComplete);
}

}  // namespace Velmora::Trickset::HeartLocket
