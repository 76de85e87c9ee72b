/*
 * Opens a packet by a slider dragged sideways. Update polls the pointer through MoveObject(): a
 * press selects the slider and ends the hint wiggle, holding moves it, turns the wrapper or the
 * flap by its x and measures the distance to the marker, and the release acts on the last
 * measurement. Near the marker onActivityCompleted runs; elsewhere SnapBack restores the angles
 * recorded in Start. A release sets GameBase::isInputDisabled, and the end of the snap back clears
 * it.
 */
#include "levels/rub/ChipsOpening/ChipsDragManager.h"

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
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"

namespace Velmora::Trickset::ChipsOpening {

namespace {

using Velmora::Core::AudioSources;
namespace tw = engine::tweens;

constexpr float kOpenDistance = 0.5f;     // world units from the marker that open the packet
constexpr float kPointerDepth = 10.0f;    // world units in front of the step camera
constexpr float kWiggleDelay = 0.25f;     // seconds, unscaled
constexpr float kWiggleAngle = -8.0f;     // degrees about z, relative
constexpr float kWiggleSeconds = 0.5f;
constexpr int kWiggleLoops = 4;
constexpr float kSnapSeconds = 0.25f;     // the slider's way back
constexpr float kUnfoldSeconds = 0.125f;  // each of flap and wrapper on the way back
constexpr float kOpenSeconds = 0.5f;      // the flap turning open
constexpr float kFallDistance = 15.0f;    // world units the opened flap drops
constexpr float kFallSeconds = 1.5f;
constexpr float kCompleteDelay = 1.0f;    // seconds
constexpr int kFramesToTheMarker = 40;    // the solver's drag along the top
const char* const kChipsPack = "chipsPack";
const char* const kChipsSlide = "chipsSlide";

// Progress of x over [from, to], clamped; 0 for an empty range.
float Progress(float x, float from, float to) {
    return to == from ? 0.0f : std::clamp((x - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

void ChipsDragManager::Describe(engine::Schema<ChipsDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("activeRenderer", &ChipsDragManager::activeRenderer);
    s.Field("isDragging", &ChipsDragManager::isDragging);
    s.Field("posX", &ChipsDragManager::posX);
    s.Field("isMoveBack", &ChipsDragManager::isMoveBack);
    s.Field("componentsLayer", &ChipsDragManager::componentsLayer);
    s.Field("stepCamera", &ChipsDragManager::stepCamera);
    s.Field("stationaryThreshold", &ChipsDragManager::stationaryThreshold);
    s.Field("stationaryTime", &ChipsDragManager::stationaryTime);
    s.Field("stationaryDuration", &ChipsDragManager::stationaryDuration);
    s.Field("foldingObject", &ChipsDragManager::foldingObject);
    s.Field("wrappingObject", &ChipsDragManager::wrappingObject);
    s.Field("minX", &ChipsDragManager::minX);
    s.Field("maxX", &ChipsDragManager::maxX);
    s.Field("wrappingMinX", &ChipsDragManager::wrappingMinX);
    s.Field("wrappingMaxX", &ChipsDragManager::wrappingMaxX);
    s.Field("wrappingMinRotation", &ChipsDragManager::wrappingMinRotation);
    s.Field("wrappingMaxRotation", &ChipsDragManager::wrappingMaxRotation);
    s.Field("foldingMinX", &ChipsDragManager::foldingMinX);
    s.Field("foldingMaxX", &ChipsDragManager::foldingMaxX);
    s.Field("foldingMinRotation", &ChipsDragManager::foldingMinRotation);
    s.Field("foldingMaxRotation", &ChipsDragManager::foldingMaxRotation);
    s.Field("movementThreshold", &ChipsDragManager::movementThreshold);
}

void ChipsDragManager::Start() {
    // Update stays idle until this is true, so the methods it calls use the marker, the flap and
    // the wrapper without testing them.
    dataOk_ = CheckData();
    if (!dataOk_) return;
    // Recorded before the wiggle starts, since SnapBack turns both parts to these world angles and
    // must not return them to a half-wiggled pose.
    originalRotation = foldingObject->eulerAngles();
    originalRotation2 = wrappingObject->eulerAngles();
    if (!stepCamera) stepCamera = Common::StepCamera();
    // The lambda holds a bare this, so the link to gameObject() is what ties the waiting call to
    // this object's life. Left alone, the hint lasts 4 loops of 0.5 s, 2 s in all.
    tw::DelayedCall(kWiggleDelay, [this] {
        if (isDragging || selection || !wrappingObject) return;  // pressed before the wiggle began
        boneTweenStart = tw::LocalRotate(wrappingObject.get(), {0.0f, 0.0f, kWiggleAngle}, kWiggleSeconds)
                             .SetRelative()
                             .SetEase(engine::Ease::Flash)
                             .SetLoops(kWiggleLoops, engine::LoopType::Yoyo)
                             .SetLink(gameObject());
    }).SetLink(gameObject());
}

bool ChipsDragManager::CheckData() {
    const char* missing = !activeRenderer  ? "activeRenderer"
                          : !foldingObject  ? "foldingObject"
                          : !wrappingObject ? "wrappingObject"
                                            : nullptr;
    if (missing) {
        engine::LogError("{}: ChipsDragManager has no {}; the packet does not open", gameObject()->name, missing);
        return false;
    }
    // MousePos passes these two to std::clamp, whose behaviour is undefined when the lower bound
    // is above the upper one.
    if (minX > maxX) {
        engine::LogError("{}: ChipsDragManager's minX {} is above its maxX {}; the packet does not open",
                         gameObject()->name, minX, maxX);
        return false;
    }
    const float markerX = activeRenderer->transform()->position().x;
    if (markerX < minX || markerX > maxX) {
        engine::LogError("{}: ChipsDragManager's activeRenderer at x {} lies outside minX..maxX ({}..{}); the packet "
                         "does not open",
                         gameObject()->name, markerX, minX, maxX);
        return false;
    }
    return true;
}

void ChipsDragManager::Update() {
    // In front of :: only namespaces, types and templates are looked up, so MoveObject::FrameGated
    // finds the namespace, while the plain call below finds the member function of the same name.
    if (!dataOk_ || MoveObject::FrameGated()) return;
    MoveObject();
}

void ChipsDragManager::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Vector3 screen(pointer.position, 0.0f);
    if (pointer.down)
        if (engine::GameObject* hit = MoveObject::PressPick(stepCamera.get(), pointer.position, componentsLayer)) {
            selection = hit;
            // SnapBack sends the slider to this x, so it is read before the held branch below
            // moves it, which can happen in this same frame.
            posX = hit->transform()->position().x;
            previousMovePosition = hit->transform()->position();
            lastMousePosition = screen;
            if (boneTweenStart.IsActive()) {
                // Rewinding first returns the wrapper to its angle from before the wiggle; Kill
                // alone would leave it tilted where it happened to be.
                boneTweenStart.Rewind();
                boneTweenStart.Kill();
            }
            isDragging = true;
        }
    if (pointer.held && isDragging && selection) {
        MoveObject::RestStep({lastMousePosition, stationaryTime, stationaryThreshold, stationaryDuration,
                              AudioSources::gameplaySounds},
                             screen);
        lastMousePosition = screen;
        // The order matters: the slider moves, the parts are turned by its new clamped x, and the
        // distance is measured last, so isMoveBack fits the slider's present place at the release.
        selection->transform()->SetPosition(MousePos());
        RotateObjects(selection->transform()->position().x);
        CheckDistance();
    }
    if (pointer.up && selection) {
        isDragging = false;
        // Input stays off while the slider snaps back, or for good once the packet opens.
        if (isMoveBack) {
            onActivityCompleted();
            GameBase::isInputDisabled = true;
        } else {
            // Set before SnapBack, whose slider tween clears it when it ends.
            GameBase::isInputDisabled = true;
            SnapBack();
        }
        // Cleared last, because SnapBack still reads selection.
        selection = nullptr;
    }
}

engine::Vector3 ChipsDragManager::MousePos() {
    engine::Transform* slider = selection->transform();
    const engine::Vector3 at = slider->position();
    // The position is the one set by an earlier frame, so a tick answers travel already made. Each
    // tick pulses, but the crackle starts only on a silent channel, so quick ticks do not restart
    // a sound that is still playing.
    if (glm::distance(at, previousMovePosition) >= movementThreshold) {
        engine::Haptics::Play(engine::HapticType::Soft);
        previousMovePosition = at;
        if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, kChipsPack);
    }
    const engine::Vector3 q =
        Common::PointerWorld(stepCamera.get(), engine::Input::PrimaryPointer().position, kPointerDepth);
    // The slider's x goes straight to the pointer's, without a grab offset: with the range -3..3,
    // a pointer at x 4.2 gives 3. The z comes from this manager's own transform.
    return {std::clamp(q.x, minX, maxX), at.y, transform()->position().z};
}

// By default the two ranges meet at x -1.25, so the wrapper tilts first and the flap follows. At x
// -1.875 the wrapper is halfway, at -4 degrees; at x 0.875 the flap is, at 180 + 0.5 * (150 - 180)
// = 165. Outside its range a part keeps the last angle it was given.
void ChipsDragManager::RotateObjects(float x) {
    if (wrappingMinX <= x && x <= wrappingMaxX) {
        const float t = Progress(x, wrappingMinX, wrappingMaxX);
        wrappingObject->SetLocalEulerAngles(
            {0.0f, 0.0f, wrappingMinRotation + t * (wrappingMaxRotation - wrappingMinRotation)});
    }
    // The lower bound is excluded, so at the shared x the wrapper alone is turned.
    if (foldingMinX < x && x <= foldingMaxX) {
        const float t = Progress(x, foldingMinX, foldingMaxX);
        foldingObject->SetEulerAngles({0.0f, 0.0f, foldingMaxRotation + t * (foldingMinRotation - foldingMaxRotation)});
    }
}

// Leaves z out, as the dragged slider has this manager's z and not the marker's. A drag never
// changes y, so the scene has to place slider and marker less than 0.5 apart in y. At equal y and
// a marker at x 2.8, a slider at 2.4 counts as near and one at 2.2 does not.
void ChipsDragManager::CheckDistance() {
    if (!selection) return;
    const engine::Vector3 a = selection->transform()->position(), b = activeRenderer->transform()->position();
    isMoveBack = glm::distance(engine::Vector2(a.x, a.y), engine::Vector2(b.x, b.y)) < kOpenDistance;
}

// Undoes the drag in reverse, the flap first and then the wrapper. Their two turns of 0.125 s add
// up to the slider's 0.25 s, so the pose is restored at about the time input returns; a change to
// one of these times needs a matching change to the others.
void ChipsDragManager::SnapBack() {
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    engine::GameObject* slider = selection.get();
    tw::MoveX(slider->transform(), posX, kSnapSeconds)
        .OnComplete([] { GameBase::isInputDisabled = false; })
        .SetLink(slider);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, kChipsSlide);
    engine::Transform* wrapper = wrappingObject.get();
    const engine::Vector3 wrapperBack = originalRotation2;
    tw::Rotate(foldingObject.get(), originalRotation, kUnfoldSeconds)
        .OnComplete([wrapper, wrapperBack, owner = gameObject()] {
            tw::Rotate(wrapper, wrapperBack, kUnfoldSeconds).SetLink(owner);
        })
        .SetLink(gameObject());
}

void ChipsDragManager::onActivityCompleted() {
    if (completed_) return;
    // Set at the release, ahead of the animation, so Completed() is true and NextMove ends while
    // the flap is still turning.
    completed_ = true;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    engine::Transform* flap = foldingObject.get();
    tw::Rotate(flap, engine::Vector3(0.0f), kOpenSeconds)
        .OnComplete([flap, owner = gameObject()] {
            tw::LocalMoveY(flap, flap->localPosition().y - kFallDistance, kFallSeconds).SetLink(owner);
        })
        .SetLink(gameObject());
    EventsManager::onDisableUI();
    // The delay runs from the release and ends during the flap's fall, which starts after 0.5 s
    // and takes another 1.5 s.
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

std::optional<MoveObject::Move> ChipsDragManager::NextMove() const {
    if (completed_ || !dataOk_) return std::nullopt;
    engine::GameObject* slider = nullptr;
    // Finds the slider by tag, since selection is empty before a press, whereas a press picks it
    // by componentsLayer. The slider therefore needs both the tag and the layer, and has to sit
    // under this object. Among several tagged children the last one wins.
    for (engine::Transform* t : gameObject()->GetComponentsInChildren<engine::Transform>())
        if (t->gameObject()->CompareTag("CollisionObject")) slider = t->gameObject();
    if (!slider) return std::nullopt;
    MoveObject::Move m;
    m.tool = slider;
    // Held on the marker a while, so the slider is seen to arrive before the release.
    m.over = {activeRenderer, activeRenderer};
    m.framesPerTarget = kFramesToTheMarker;
    return m;
}

}  // namespace Velmora::Trickset::ChipsOpening
