/*
 * Stretches a door upward from a fixed bottom edge as the pointer drags it, then plays a timed
 * ending. Dragging changes only targetHeight; Update eases currentHeight toward it and passes the
 * result to ApplyDoorSize, which lays out the door, its hit area, the frame bars and the handle
 * from that one height. Start prepares the sprites before the first layout. When the stretch
 * reaches completeThreshold, CompleteLevel jumps to the full height, blocks input and runs the
 * closing sequence.
 */
#include "levels/drag/DinoDoor/DinoDoorLevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/gl/Image.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::DinoDoor {

namespace {
// Turns cut pixels into world units: 250 pixels make 2.5 units.
constexpr float kPixelsPerUnit = 100.0f;
constexpr float kSmallestBar = 0.001f;  // world units
}  // namespace

// Maps a height to 0..1 between the initial and the completed height: from 2 to 6, a height of 3
// gives 0.25. Equal heights return 0 instead of dividing by zero.
float DinoDoorLevelController::StretchOf(float height) const {
    const float span = completedDoorSize.y - initialDoorSize.y;
    if (span == 0.0f) return 0.0f;
    return std::clamp((height - initialDoorSize.y) / span, 0.0f, 1.0f);
}

void DinoDoorLevelController::Start() {
    cam = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    audioSource = GetComponent<engine::AudioSource>();
    // The source is used for the stretch loop and the one-shots, so it must not start by itself.
    if (audioSource) audioSource->playOnAwake = false;
    SetupSlicedDoorSprite();
    SetupFrameSprites();
    // Equal heights leave Update nothing to ease until a drag changes the target.
    currentHeight = targetHeight = initialDoorSize.y;
    ApplyDoorSize(currentHeight);
    if (openDoorRenderer) openDoorRenderer->gameObject()->SetActive(false);
    if (smileRenderer) smileRenderer->gameObject()->SetActive(false);
    if (seriousMouthRenderer) seriousMouthRenderer->gameObject()->SetActive(true);
}

void DinoDoorLevelController::SetupSlicedDoorSprite() {
    if (!smallDoorTexture || !doorRenderer) return;
    const engine::Sprite& picture = *smallDoorTexture;
    // smallDoorSpriteRect is relative to this picture, which may itself be only a part of its
    // texture.
    const engine::gl::RectInt area = picture.rect();
    const engine::gl::RectInt rect{static_cast<int>(smallDoorSpriteRect.x), static_cast<int>(smallDoorSpriteRect.y),
                           static_cast<int>(smallDoorSpriteRect.z), static_cast<int>(smallDoorSpriteRect.w)};
    const engine::Vector4 b = doorBorderPixels;
    // The door is cut only from inside its picture, with borders that leave a middle to stretch.
    const bool inside = rect.x >= 0 && rect.y >= 0 && !rect.empty() && rect.xMax() <= area.width &&
                        rect.yMax() <= area.height;
    // Opposite borders must add up to less than the cut's size: 40 + 40 fits a width of 100 and
    // leaves 20 to stretch, while 50 + 50 is refused.
    const bool bordersFit = b.x >= 0 && b.y >= 0 && b.z >= 0 && b.w >= 0 && b.x + b.z < rect.width &&
                            b.y + b.w < rect.height;
    // After logging, only the slicing is skipped. Start carries on, and the door is still laid out
    // and can be dragged.
    if (!inside || !bordersFit) {
        engine::LogError(
            "{}: DinoDoorLevelController.smallDoorSpriteRect ({}, {}, {}, {}) with borders ({}, {}, {}, {}) does not fit "
            "its {}x{} picture: the door keeps its own sprite",
            gameObject()->name, rect.x, rect.y, rect.width, rect.height, b.x, b.y, b.z, b.w, area.width, area.height);
        return;
    }
    // Shifts the cut into texture coordinates: a picture at (64, 32) and a cut at (10, 5) give
    // (74, 37).
    const engine::gl::RectInt inTexture{area.x + rect.x, area.y + rect.y, rect.width, rect.height};
    // The pivot is the middle because ApplyDoorSize places the door by its centre.
    doorRenderer->SetSprite(engine::Sprite::Create(picture.texture(), inTexture, {0.5f, 0.5f}, kPixelsPerUnit, b));
    doorRenderer->drawMode = engine::SpriteDrawMode::Sliced;
    doorRenderer->size = initialDoorSize;
}

// The bars share one plain white sprite, so the colour alone gives each frame its look.
void DinoDoorLevelController::SetupFrameSprites() {
    const std::shared_ptr<engine::Sprite> white = engine::Sprite::White();
    SetupBars(outerFrameBars, white, outerFrameColor);
    SetupBars(innerFrameBars, white, innerFrameColor);
}

void DinoDoorLevelController::SetupBars(std::vector<engine::Ref<engine::SpriteRenderer>>& bars,
                                        const std::shared_ptr<engine::Sprite>& sprite, engine::Color color) {
    for (auto& bar : bars) {
        if (!bar) continue;
        bar->SetSprite(sprite);
        // In this mode the size field sets the bar's dimensions, which SetBar relies on.
        bar->drawMode = engine::SpriteDrawMode::Sliced;
        bar->color = color;
    }
}

void DinoDoorLevelController::SetBarsActive(std::vector<engine::Ref<engine::SpriteRenderer>>& bars, bool active) {
    for (auto& bar : bars)
        if (bar) bar->gameObject()->SetActive(active);
}

void DinoDoorLevelController::ApplyDoorSize(float h) {
    const float w = initialDoorSize.x;
    // The centre rises by half of any growth, which keeps the bottom in place: a bottom of -3 and
    // a height of 4 give a centre of -1 and a top of 1.
    const float centerY = doorBottomY + h * 0.5f;
    if (doorRenderer) {
        doorRenderer->size = engine::Vector2(w, h);
        const engine::Vector3 p = doorRenderer->transform()->position();
        doorRenderer->transform()->SetPosition(engine::Vector3(p.x, centerY, p.z));
    }
    // The hit area follows the visible door, so a door that is still moving can be grabbed where
    // it is drawn. The zero offset keeps the shape centred on its transform.
    if (doorHitArea) {
        doorHitArea->SetSize(engine::Vector2(w, h));
        doorHitArea->SetOffset(engine::Vector2(0.0f));
        const engine::Vector3 p = doorHitArea->transform()->position();
        doorHitArea->transform()->SetPosition(engine::Vector3(p.x, centerY, p.z));
    }
    UpdateFrameBars(w, h);
    if (handleRenderer) {
        engine::Transform* handle = handleRenderer->transform();
        const float x = doorRenderer ? doorRenderer->transform()->position().x + handleXOffset : handle->position().x;
        // Slides the handle between its two heights above the door's bottom: from 1 to 3, a
        // stretch of 0.5 puts it 2 units up.
        const float y = doorBottomY + handleStartHeight + StretchOf(h) * (handleEndHeight - handleStartHeight);
        handle->SetPosition(engine::Vector3(x, y, handle->position().z));
    }
}

void DinoDoorLevelController::UpdateFrameBars(float w, float h) {
    const float x = doorRenderer ? doorRenderer->transform()->position().x : 0.0f;
    const float left = x - w * 0.5f, right = x + w * 0.5f, bottom = doorBottomY, top = doorBottomY + h;
    SetFrameRect(outerFrameBars, left, right, bottom, top, outerFrameThickness);
    // The inner frame uses the same rectangle with each side moved inward by the inset, so both
    // frames grow together.
    SetFrameRect(innerFrameBars, left + innerFrameInset.x, right - innerFrameInset.x, bottom + innerFrameInset.y,
                 top - innerFrameInset.y, innerFrameThickness);
}

void DinoDoorLevelController::SetFrameRect(std::vector<engine::Ref<engine::SpriteRenderer>>& bars, float left,
                                           float right, float bottom, float top, float t) {
    // The order is left, right, top, bottom. With fewer than four entries none is placed, and
    // entries past the fourth are ignored.
    if (bars.size() < 4) return;
    const float midX = (left + right) * 0.5f, midY = (bottom + top) * 0.5f;
    // Moving the centre in by half the thickness keeps the bar inside the rectangle: with left at
    // -1 and a thickness of 0.2 the bar covers -1 to -0.8. Each bar runs the full side, so they
    // overlap at the corners.
    SetBar(bars[0].get(), {left + t * 0.5f, midY}, {t, top - bottom});
    SetBar(bars[1].get(), {right - t * 0.5f, midY}, {t, top - bottom});
    SetBar(bars[2].get(), {midX, top - t * 0.5f}, {right - left, t});
    SetBar(bars[3].get(), {midX, bottom + t * 0.5f}, {right - left, t});
}

void DinoDoorLevelController::SetBar(engine::SpriteRenderer* bar, engine::Vector2 center, engine::Vector2 size) {
    if (!bar) return;
    engine::Transform* t = bar->transform();
    t->SetPosition(engine::Vector3(center, t->position().z));
    // With the local scale at 1, size alone decides the bar's dimensions and scaling from the
    // scene doesn't add to it.
    t->SetLocalScale(engine::Vector3(1.0f));
    // Insets can use up a small frame: a height of 0.3 with 0.2 taken from each end gives -0.1,
    // which becomes 0.001.
    bar->size = engine::Vector2(std::max(size.x, kSmallestBar), std::max(size.y, kSmallestBar));
}

engine::Vector3 DinoDoorLevelController::MouseToWorld() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ControllerPlane, transform());
}

void DinoDoorLevelController::Update() {
    // Leaving here also skips the easing below, so the door stands still while the gate holds or
    // the pointer is over the interface.
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) TryStartDrag(MouseToWorld());
    else if (pointer.held && isDragging) UpdateDrag(MouseToWorld());
    else if (pointer.up && isDragging) ReleaseDrag();
    // isComplete is tested again because UpdateDrag may have finished the level in this very
    // frame, with the full height already applied. The tolerance grows with the target, 0.00006 at
    // a height of 6, so easing ends despite float rounding.
    if (isComplete || std::fabs(currentHeight - targetHeight) <= 1e-5f * std::max(1.0f, std::fabs(targetHeight))) return;
    // Covers a share of the remaining gap: a smoothing of 12 and a 0.02 s frame close 24% of it.
    // The cap at 1 keeps a long frame from overshooting the target.
    currentHeight += (targetHeight - currentHeight) * std::clamp(engine::Time::deltaTime() * dragSmoothing, 0.0f, 1.0f);
    ApplyDoorSize(currentHeight);
}

void DinoDoorLevelController::TryStartDrag(engine::Vector3 world) {
    if (!doorHitArea || !doorHitArea->OverlapPoint(engine::Vector2(world))) return;
    isDragging = true;
    // Distance from the pointer to the door's visible top. With the bottom at -3, a height of 2
    // and a press at y = -2, the top is at -1 and the offset is 1. It uses currentHeight, so
    // grabbing a door that is still easing doesn't make it jump.
    dragTopOffset = doorBottomY + currentHeight - world.y;
    PlayStretchLoop();
}

void DinoDoorLevelController::UpdateDrag(engine::Vector3 world) {
    // Continuing that example, a pointer at y = -1 asks for -1 + 1 + 3 = 3. std::clamp requires
    // that completedDoorSize.y is not below initialDoorSize.y.
    targetHeight = std::clamp(world.y + dragTopOffset - doorBottomY, initialDoorSize.y, completedDoorSize.y);
    // The requested height is tested, not the eased one, so the level can complete while the
    // visible door still lags behind the pointer.
    if (StretchOf(targetHeight) >= completeThreshold) CompleteLevel();
}

// Changes only the target; when that goes back to the initial height, Update eases the door down
// over the following frames.
void DinoDoorLevelController::ReleaseDrag() {
    isDragging = false;
    StopStretchLoop();
    if (targetHeight < completedDoorSize.y * completeThreshold) targetHeight = initialDoorSize.y;
}

void DinoDoorLevelController::PlayStretchLoop() { Controller::PlayOwnLoop(audioSource.get(), stretchLoopClip); }

void DinoDoorLevelController::StopStretchLoop() { Controller::StopOwnLoop(audioSource.get()); }

void DinoDoorLevelController::PlayOneShot(const engine::AssetRef<engine::AudioClip>& clip) {
    Common::PlayOnOwnSource(audioSource.get(), clip);
}

// Ends the loop when the component is disabled in the middle of a drag.
void DinoDoorLevelController::OnDisable() { StopStretchLoop(); }

// Runs once, guarded by isComplete. The sequence waits openDelay, swaps the closed door for the
// open one, waits kSmileAfterOpen, swaps the mouths and raises the start events, then waits
// completeDelay before it reports completion.
void DinoDoorLevelController::CompleteLevel() {
    if (isComplete) return;
    isDragging = false;
    isComplete = true;
    StopStretchLoop();
    // A static flag on GameBase, so its effect isn't limited to this object.
    GameBase::isInputDisabled = true;
    // Setting both heights skips the rest of the easing; Update won't finish it, since it returns
    // once isComplete is set.
    currentHeight = targetHeight = completedDoorSize.y;
    ApplyDoorSize(currentHeight);
    const engine::Ref<DinoDoorLevelController> self(this);
    // On game time, as the level has always timed its ending.
    engine::tweens::Sequence()
        .AppendInterval(openDelay)
        .AppendCallback([self] {
            if (!self) return;
            // The frame bars and the handle have renderers of their own, so each is hidden
            // separately from the door.
            if (self->doorRenderer) self->doorRenderer->gameObject()->SetActive(false);
            self->SetBarsActive(self->outerFrameBars, false);
            self->SetBarsActive(self->innerFrameBars, false);
            if (self->handleRenderer) self->handleRenderer->gameObject()->SetActive(false);
            if (self->openDoorRenderer) self->openDoorRenderer->gameObject()->SetActive(true);
            self->PlayOneShot(self->openDoorClip);
        })
        .AppendInterval(kSmileAfterOpen)
        .AppendCallback([self] {
            if (!self) return;
            if (self->seriousMouthRenderer) self->seriousMouthRenderer->gameObject()->SetActive(false);
            if (self->smileRenderer) {
                self->smileRenderer->gameObject()->SetActive(true);
                engine::tweens::PunchScale(self->smileRenderer->transform(), engine::Vector3(0.16f), 0.3f, 6, 0.6f);
            }
            self->PlayOneShot(self->smileClip);
            // Raised together with the smile, completeDelay before the level is reported complete.
            self->onLevelCompleteStarted.Invoke();
            EventsManager::onDisableUI();
        })
        .AppendInterval(completeDelay)
        .OnComplete([] { EventsManager::onLevelComplete(); })
        .SetTarget(this)
        .SetLink(gameObject());
}

engine::GameObject* DinoDoorLevelController::HeldPiece() const {
    return isDragging && doorHitArea ? doorHitArea->gameObject() : nullptr;
}

std::vector<ControllerMove> DinoDoorLevelController::RemainingMoves() const {
    if (isComplete || !doorHitArea) return {};
    // Pulled from the door's middle to where the pull asks for the whole height, held until it opens.
    const engine::Vector3 from = doorHitArea->transform()->position();
    // Grabbing keeps the pointer's distance to the top, so the requested height grows by exactly
    // the pull. From 2 to 6 that is 4.2, asking for 6.2, which UpdateDrag limits to 6; the extra
    // 0.2 makes sure the full height is reached.
    const float pull = completedDoorSize.y - currentHeight + 0.2f;
    ControllerMove move{engine::Ref<engine::GameObject>(doorHitArea->gameObject()), {},
                        from + engine::Vector3(0.0f, pull, 0.0f), false};
    move.holdSeconds = 0.3f;
    return {move};
}

// Running state is registered too. Start sets cam, audioSource and both heights anew, but leaves
// isDragging, isComplete and dragTopOffset as they are.
void DinoDoorLevelController::Describe(engine::Schema<DinoDoorLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("smallDoorTexture", &DinoDoorLevelController::smallDoorTexture);
    s.Field("doorRenderer", &DinoDoorLevelController::doorRenderer);
    s.Field("openDoorRenderer", &DinoDoorLevelController::openDoorRenderer);
    s.Field("handleRenderer", &DinoDoorLevelController::handleRenderer);
    s.Field("doorHitArea", &DinoDoorLevelController::doorHitArea);
    s.Field("outerFrameBars", &DinoDoorLevelController::outerFrameBars);
    s.Field("innerFrameBars", &DinoDoorLevelController::innerFrameBars);
    s.Field("outerFrameThickness", &DinoDoorLevelController::outerFrameThickness);
    s.Field("innerFrameThickness", &DinoDoorLevelController::innerFrameThickness);
    s.Field("innerFrameInset", &DinoDoorLevelController::innerFrameInset);
    s.Field("outerFrameColor", &DinoDoorLevelController::outerFrameColor);
    s.Field("innerFrameColor", &DinoDoorLevelController::innerFrameColor);
    s.Field("seriousMouthRenderer", &DinoDoorLevelController::seriousMouthRenderer);
    s.Field("smileRenderer", &DinoDoorLevelController::smileRenderer);
    s.Field("smallDoorSpriteRect", &DinoDoorLevelController::smallDoorSpriteRect);
    s.Field("doorBorderPixels", &DinoDoorLevelController::doorBorderPixels);
    s.Field("initialDoorSize", &DinoDoorLevelController::initialDoorSize);
    s.Field("completedDoorSize", &DinoDoorLevelController::completedDoorSize);
    s.Field("doorBottomY", &DinoDoorLevelController::doorBottomY);
    s.Field("dragSmoothing", &DinoDoorLevelController::dragSmoothing);
    s.Field("completeThreshold", &DinoDoorLevelController::completeThreshold);
    s.Field("handleXOffset", &DinoDoorLevelController::handleXOffset);
    s.Field("handleStartHeight", &DinoDoorLevelController::handleStartHeight);
    s.Field("handleEndHeight", &DinoDoorLevelController::handleEndHeight);
    s.Field("openDelay", &DinoDoorLevelController::openDelay);
    s.Field("completeDelay", &DinoDoorLevelController::completeDelay);
    s.Field("onLevelCompleteStarted", &DinoDoorLevelController::onLevelCompleteStarted);
    s.Field("stretchLoopClip", &DinoDoorLevelController::stretchLoopClip);
    s.Field("openDoorClip", &DinoDoorLevelController::openDoorClip);
    s.Field("smileClip", &DinoDoorLevelController::smileClip);
    s.Field("cam", &DinoDoorLevelController::cam);
    s.Field("audioSource", &DinoDoorLevelController::audioSource);
    s.Field("isDragging", &DinoDoorLevelController::isDragging);
    s.Field("isComplete", &DinoDoorLevelController::isComplete);
    s.Field("dragTopOffset", &DinoDoorLevelController::dragTopOffset);
    s.Field("currentHeight", &DinoDoorLevelController::currentHeight);
    s.Field("targetHeight", &DinoDoorLevelController::targetHeight);
}

}  // namespace Velmora::Trickset::DinoDoor
