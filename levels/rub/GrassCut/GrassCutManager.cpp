/*
 * Drives the mower from the primary pointer and plans the solver's route over the grass. A press
 * picks the mower; each held frame then checks for rest, turns it toward the swipe and moves it
 * part of the way to the pointer; release restores the idle state. GrassCollision shares the state
 * here: it reads isCollidedWithGrass, changes moveSpeed and raises grassCounter, which decides
 * Completed. NextMove changes nothing and builds its route afresh from the blades not yet fading.
 */
#include "levels/rub/GrassCut/GrassCutManager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp2D.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/GrassCut/GrassCollision.h"
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"

namespace Velmora::Trickset::GrassCut {

namespace {

using Velmora::Core::AudioSources;

constexpr float kPointerDepth = 10.0f;     // world units: the gameplay camera sits at z = -10
constexpr float kTinySwipe = 0.00001f;     // pixels
constexpr float kFacingFloor = 0.01f;      // squared length of the smoothed direction
constexpr float kRestSpeed = 3.0f;         // follow rate off the grass, per second
constexpr float kRowTolerance = 0.2f;      // world units: blades this close in y share a row
constexpr int kFramesPerBlade = 10;        // the solver's finger: about 5 units a second

const char* const kGrassMachine = "grassMachine";
const char* const kMachineClick = "machineClick";

}  // namespace

// The selection, the step camera, the last pointer position and the swipe vectors are not listed,
// since they are filled in while the level runs.
void GrassCutManager::Describe(engine::Schema<GrassCutManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isDragging", &GrassCutManager::isDragging);
    s.Field("stationaryThreshold", &GrassCutManager::stationaryThreshold);
    s.Field("stationaryTime", &GrassCutManager::stationaryTime);
    s.Field("stationaryDuration", &GrassCutManager::stationaryDuration);
    s.Field("componentsLayer", &GrassCutManager::componentsLayer);
    s.Field("swipeThreshold", &GrassCutManager::swipeThreshold);
    s.Field("moveSpeed", &GrassCutManager::moveSpeed);
    s.Field("rotationSpeed", &GrassCutManager::rotationSpeed);
    s.Field("smoothTime", &GrassCutManager::smoothTime);
    s.Field("grassPart", &GrassCutManager::grassPart);
    s.Field("grassBg", &GrassCutManager::grassBg);
    s.Field("isCollidedWithGrass", &GrassCutManager::isCollidedWithGrass);
    s.Field("grassCounter", &GrassCutManager::grassCounter);
}

void GrassCutManager::Start() { stepCamera = Common::StepCamera(); }

void GrassCutManager::Update() {
    // A name before :: is looked up among namespaces and types only, so this reaches the
    // MoveObject namespace although the class has a method of the same name.
    if (MoveObject::FrameGated()) return;
    MoveObject();
}

void GrassCutManager::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Vector3 screen(pointer.position, 0.0f);
    if (pointer.down)
        if (engine::GameObject* hit = MoveObject::PressPick(stepCamera.get(), pointer.position, componentsLayer)) {
            selection = hit;
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, kMachineClick);
            isDragging = true;
            // Starting from the press position makes the first swipe difference count from here
            // and not from an earlier drag.
            lastMousePosition = screen;
        }
    if (!pointer.held) {
        // At 0.02 seconds a frame and a rate of 5, the direction keeps 90 percent of its length
        // each frame, so an old heading weakens between drags.
        currentSwipeDirection *= 1.0f - std::clamp(engine::Time::deltaTime() * rotationSpeed, 0.0f, 1.0f);
    } else if (isDragging && selection) {
        // The rest check and the swipe below both need the previous position, so lastMousePosition
        // may be overwritten only after them.
        const bool moved = MoveObject::RestStep(
            {lastMousePosition, stationaryTime, stationaryThreshold, stationaryDuration, AudioSources::gameplaySounds},
            screen);
        // The press click plays on the same channel, so the buzz starts only once that channel is
        // free.
        if (moved && !Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, kGrassMachine);
        RotateObject(engine::Vector2(screen - lastMousePosition));
        lastMousePosition = screen;
        engine::Transform* t = selection->transform();
        const engine::Vector3 target = Common::PointerWorld(stepCamera.get(), pointer.position, kPointerDepth);
        // A fraction of the remaining gap: at 0.02 seconds a frame, 6 percent at rate 3 and 5
        // percent at 2.5. The clamp keeps a long frame from overshooting the pointer.
        const float k = std::clamp(engine::Time::deltaTime() * moveSpeed, 0.0f, 1.0f);
        t->SetPosition(t->position() + (target - t->position()) * k);
        isCollidedWithGrass = true;
    }
    if (pointer.up && MoveObject::Release(selection, isDragging, AudioSources::gameplaySounds)) {
        isCollidedWithGrass = false;
        // GrassCollision ignores exits once the flag above is false, so the slower cutting rate
        // would otherwise carry over into the next drag.
        moveSpeed = kRestSpeed;
        if (grassPart && grassPart->activeSelf()) grassPart->SetActive(false);
    }
}

void GrassCutManager::RotateObject(engine::Vector2 d) {
    if (glm::length(d) >= swipeThreshold) {
        const float l = glm::length(d);
        // Flipping y suits the angle below: a swipe of (30, -40) has length 50 and gives (0.6,
        // 0.8), about 37 degrees. The length test avoids dividing by zero if swipeThreshold is set
        // to 0.
        currentSwipeDirection = l > kTinySwipe ? engine::Vector2(d.x / l, -d.y / l) : engine::Vector2(0.0f);
    }
    // Runs for short swipes too, so the heading keeps easing toward the last real swipe;
    // swipeVelocity must persist between calls.
    smoothSwipeDirection = engine::math::SmoothDamp(smoothSwipeDirection, currentSwipeDirection, swipeVelocity,
                                                    smoothTime, engine::Time::deltaTime());
    if (!selection || glm::dot(smoothSwipeDirection, smoothSwipeDirection) <= kFacingFloor) return;
    // 0 degrees faces down the screen, 90 right, 180 up.
    const float degrees = std::atan2(smoothSwipeDirection.x, smoothSwipeDirection.y) * engine::math::Rad2Deg;
    engine::Transform* t = selection->transform();
    t->SetRotation(glm::slerp(t->rotation(), engine::math::AngleZ(degrees),
                              std::clamp(rotationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f)));
}

std::optional<MoveObject::Move> GrassCutManager::NextMove() const {
    if (Completed()) return std::nullopt;
    const GrassCollision* mower = gameObject()->GetComponentInChildren<GrassCollision>();
    if (!mower) return std::nullopt;
    // Rows bottom up, the blades of each left to right; the mower is two rows wide, so every
    // other row of what is still up, back and forth.
    std::map<int, std::vector<engine::GameObject*>> rows;
    for (engine::Transform* t : gameObject()->GetComponentsInChildren<engine::Transform>()) {
        engine::GameObject* blade = t->gameObject();
        if (!blade->CompareTag("CollisionObject") || mower->IsFading(blade)) continue;
        // Rounding groups by the nearest multiple of 0.2: y 0.93 and 1.07 both give row 5. The
        // map's ascending keys supply the bottom-up order.
        rows[static_cast<int>(std::lround(t->position().y / kRowTolerance))].push_back(blade);
    }
    if (rows.empty()) return std::nullopt;
    MoveObject::Move m;
    m.tool = mower->gameObject();
    m.framesPerTarget = kFramesPerBlade;
    bool leftToRight = true;
    int lastRow = 0;
    bool any = false;
    for (auto& [row, blades] : rows) {
        // After row 5, row 10 is 1.0 above and skipped, while row 12 is 1.4 above and taken. The
        // any flag lets the lowest row in whatever its number, as lastRow means nothing until
        // then.
        if (any && (row - lastRow) * kRowTolerance < 1.2f) continue;  // the last row taken reaches it
        std::sort(blades.begin(), blades.end(), [&](auto* a, auto* b) {
            const float ax = a->transform()->position().x, bx = b->transform()->position().x;
            return leftToRight ? ax < bx : ax > bx;
        });
        for (engine::GameObject* b : blades) m.over.emplace_back(b);
        leftToRight = !leftToRight;
        lastRow = row;
        any = true;
    }
    return m;
}

}  // namespace Velmora::Trickset::GrassCut
