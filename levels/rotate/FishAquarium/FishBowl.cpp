/*
 * Turns a sideways drag into the tilt of a jar and, past a set angle, into a pour that can't be
 * undone. Update routes the pointer to Press, Hold or Release and then lets the water follow;
 * these share currentRotationZ, the signed tilt in degrees. Pour sets hasPoured, which shuts
 * Update off for good, and hands over to tweens and to the fish, whose water entry calls back to
 * remove the jar. Initialize has to run first, since without the collider no press takes hold.
 */
#include "levels/rotate/FishAquarium/FishBowl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/rotate/FishAquarium/AquariumFish.h"
#include "levels/rotate/FishAquarium/FishAquariumLevelManager.h"

namespace Velmora::Trickset::FishAquarium {

namespace {
constexpr float kDegreesPerUnit = -40.0f;  // times rotationSensitivity
constexpr float kFollowRate = 12.0f;        // per second: how fast the jar follows the drag
constexpr float kBackSeconds = 0.4f;        // the jar swinging back upright
// Slightly longer than kBackSeconds, so the tilt is zeroed only after the swing has ended.
constexpr float kBackSettled = 0.42f;       // seconds after which its tilt counts as upright
constexpr float kPaleBy = 0.7f;             // water alpha lost at the pour angle
constexpr float kLidTurn = 60.0f;           // degrees
constexpr float kLidRise = 1.5f;            // world units
// Jar bubbles: the gap between two starting, their rise (world units, seconds), their alpha.
constexpr float kBubbleStagger = 0.7f;
constexpr float kBubbleRise = 0.5f;
constexpr float kBubbleRiseSeconds = 1.2f;
constexpr float kBubbleAlpha = 0.8f;
}  // namespace

void FishBowl::Initialize(FishAquariumLevelManager* owner) {
    manager = engine::Ref<FishAquariumLevelManager>(owner);
    gameCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    bowlCollider = GetComponent<engine::Collider2D>();
    // An empty entry is skipped here because BubbleLoop uses its bubble unchecked; it still takes
    // up an index, so later bubbles keep their stagger.
    for (int i = 0; i < static_cast<int>(bubbles.size()); ++i)
        if (bubbles[static_cast<size_t>(i)]) StartCoroutine(BubbleLoop(i));
}

engine::Routine FishBowl::BubbleLoop(int index) {
    engine::Transform* bubble = bubbles[static_cast<size_t>(index)].get();
    auto* picture = bubble->gameObject()->GetComponent<engine::SpriteRenderer>();
    // Read once, before any tween moves the bubble, so each round returns to the same spot.
    const engine::Vector3 start = bubble->localPosition();
    // Index 0 starts at once, index 2 after 1.4 seconds.
    co_await engine::WaitForSeconds(static_cast<float>(index) * kBubbleStagger);
    for (;;) {
        engine::tweens::LocalMoveY(bubble, start.y + kBubbleRise, kBubbleRiseSeconds).SetEase(engine::Ease::InOutSine);
        if (picture) engine::tweens::Fade(picture, 0.0f, kBubbleRiseSeconds);
        co_await engine::WaitForSeconds(kBubbleRiseSeconds);
        // Moved back while faded out, so the jump down isn't seen; the bubble then waits at the
        // bottom, visible, for the next round.
        bubble->SetLocalPosition(start);
        if (picture) picture->SetAlpha(kBubbleAlpha);
        co_await engine::WaitForSeconds(engine::Random::Range(0.3f, 1.5f));
    }
}

engine::Vector3 FishBowl::PointerWorld() const {
    return Controller::PointerWorld(gameCamera.get(), Controller::PointerPlane::ControllerPlane, transform());
}

void FishBowl::Update() {
    if (hasPoured || !bowlRoot || Controller::Gated(false) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) Press(PointerWorld());
    else if (pointer.held && isDragging) Hold(PointerWorld());
    else if (pointer.up && isDragging) Release();
    // Hold or Release may have poured just now; levelling the water then would set its alpha
    // against the fade that Pour started.
    if (!hasPoured) LevelWater();
}

void FishBowl::Press(engine::Vector3 world) {
    if (!bowlCollider || !bowlCollider->OverlapPoint(engine::Vector2(world))) return;
    isDragging = true;
    hasDragMoved = false;
    dragStartMousePos = world;
    dragStartAngle = currentRotationZ;
    // Stops a swing back to upright and its delayed reset, which would otherwise zero the tilt in
    // the middle of the new drag.
    engine::tweens::Kill(bowlRoot.get());
}

void FishBowl::Hold(engine::Vector3 world) {
    const float dx = world.x - dragStartMousePos.x;
    // Only sideways movement counts; a purely vertical one still passes for a tap in Release.
    if (dx != 0.0f) hasDragMoved = true;
    // Measured from the grab, not from the last frame. With a sensitivity of 1.8, dragging 0.625
    // units left from upright gives -0.625 * 1.8 * -40 = 45 degrees; dragging right tilts the
    // other way.
    const float target =
        std::clamp(dragStartAngle + dx * rotationSensitivity * kDegreesPerUnit, -maxRotation, maxRotation);
    // Closes a share of the gap each frame, a fifth at 60 frames per second. The clamp to 1 stops
    // a long frame from overshooting the target.
    currentRotationZ += (target - currentRotationZ) * std::clamp(engine::Time::deltaTime() * kFollowRate, 0.0f, 1.0f);
    bowlRoot->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, currentRotationZ));
    // Tests the tilt reached, not the target, so a quick flick pours only if it is held until the
    // jar has caught up.
    if (std::fabs(currentRotationZ) >= pourThreshold) Pour();
}

void FishBowl::Release() {
    isDragging = false;
    if (rotateOnClick && !hasDragMoved) {
        // Gives Pour a positive tilt to read its side from; a tapped jar therefore turns over the
        // positive way.
        currentRotationZ = pourThreshold;
        Pour();
        return;
    }
    const engine::Ref<FishBowl> self(this);
    engine::tweens::LocalRotate(bowlRoot.get(), engine::Vector3(0.0f), kBackSeconds).SetEase(engine::Ease::OutBack);
    // On the jar, so a new grab (which kills the jar's tweens) keeps its tilt.
    engine::tweens::Sequence()
        .AppendInterval(kBackSettled)
        .AppendCallback([self] {
            if (self) self->currentRotationZ = 0.0f;
        })
        .SetTarget(bowlRoot.get())
        .SetLink(bowlRoot->gameObject());
}

void FishBowl::LevelWater() {
    if (!waterRenderer) return;
    const float step = std::clamp(engine::Time::deltaTime() * waterSloshSpeed, 0.0f, 1.0f);
    // Aims at the opposite of the jar's tilt, so the two angles cancel out and the surface stays
    // level; DeltaAngle takes the shorter way round.
    currentWaterLocalAngle += engine::math::DeltaAngle(currentWaterLocalAngle, -currentRotationZ) * step;
    waterRenderer->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, currentWaterLocalAngle));
    // Fully opaque when upright, 0.65 at half the pour angle and 0.3 from the pour angle on.
    waterRenderer->SetAlpha(1.0f - kPaleBy * std::clamp(std::fabs(currentRotationZ) / pourThreshold, 0.0f, 1.0f));
}

void FishBowl::Pour() {
    if (hasPoured) return;
    // Set before the fish, sound and tweens are started, so the pour happens once.
    hasPoured = true;
    isDragging = false;
    PlaySfx(pourSfxName);
    engine::tweens::Kill(bowlRoot.get());
    // The lid and the jar both turn towards the side the jar was tipped to; zero counts as
    // positive.
    const float side = currentRotationZ >= 0.0f ? 1.0f : -1.0f;
    const engine::Ref<FishBowl> self(this);
    // The jar is removed only through this callback; without a fish it stays, turned over. The
    // lambda checks its reference because the call comes later, when this object may be gone.
    if (aquariumFish)
        aquariumFish->LeaveBowl([self] {
            if (self) self->RemoveBowl();
        });
    if (jarTop) {
        engine::tweens::LocalRotate(jarTop.get(), engine::Vector3(0.0f, 0.0f, kLidTurn * side), 0.3f)
            .SetEase(engine::Ease::OutBack);
        engine::tweens::LocalMoveY(jarTop.get(), jarTop->localPosition().y + kLidRise, 0.5f)
            .SetEase(engine::Ease::OutQuad);
    }
    if (jarTopRenderer) engine::tweens::Fade(jarTopRenderer.get(), 0.0f, 0.5f);
    // Relative, so a jar still upright (a tap) turns over to the side asked for, not the nearer one.
    const float tilt = engine::math::DeltaAngle(0.0f, bowlRoot->localEulerAngles().z);
    // Turns by what is left of the half turn: from 50 degrees by 130, from -50 by -130, from
    // upright by 180. DeltaAngle makes the tilt signed, so an angle read as 310 counts as -50.
    engine::tweens::LocalRotate(bowlRoot.get(), engine::Vector3(0.0f, 0.0f, 180.0f * side - tilt), pourDuration,
                                engine::RotateMode::Relative)
        .SetEase(engine::Ease::OutCubic);
    engine::tweens::LocalMove(bowlRoot.get(), bowlPourFinalPosition, pourDuration).SetEase(engine::Ease::OutCubic);
    if (waterRenderer)
        engine::tweens::Fade(waterRenderer.get(), 0.0f, pourDuration * 0.6f).SetEase(engine::Ease::InCubic);
}

void FishBowl::RemoveBowl() {
    if (!bowlRoot) return;
    engine::GameObject* jar = bowlRoot->gameObject();
    // Switched off first, so the jar disappears without depending on when Destroy takes effect.
    jar->SetActive(false);
    engine::Destroy(jar);
}

void FishBowl::OnDestroy() {
    // Each reference is checked because RemoveBowl may already have destroyed the jar.
    if (bowlRoot) engine::tweens::Kill(bowlRoot.get());
    if (jarTop) engine::tweens::Kill(jarTop.get());
    if (jarTopRenderer) engine::tweens::Kill(jarTopRenderer.get());
    if (waterRenderer) engine::tweens::Kill(waterRenderer.get());
}

void FishBowl::Describe(engine::Schema<FishBowl>& s) {
    s.Base<engine::Behaviour>();
    s.Field("bowlRoot", &FishBowl::bowlRoot);
    s.Field("waterRenderer", &FishBowl::waterRenderer);
    s.Field("aquariumFish", &FishBowl::aquariumFish);
    s.Field("jarTopRenderer", &FishBowl::jarTopRenderer);
    s.Field("jarTop", &FishBowl::jarTop);
    s.Field("bubbles", &FishBowl::bubbles);
    s.Field("rotationSensitivity", &FishBowl::rotationSensitivity);
    s.Field("pourThreshold", &FishBowl::pourThreshold);
    s.Field("maxRotation", &FishBowl::maxRotation);
    s.Field("rotateOnClick", &FishBowl::rotateOnClick);
    s.Field("pourDuration", &FishBowl::pourDuration);
    s.Field("bowlPourFinalPosition", &FishBowl::bowlPourFinalPosition);
    s.Field("pourSfxName", &FishBowl::pourSfxName);
    s.Field("waterSloshSpeed", &FishBowl::waterSloshSpeed);
    s.Field("manager", &FishBowl::manager);
    s.Field("gameCamera", &FishBowl::gameCamera);
    s.Field("bowlCollider", &FishBowl::bowlCollider);
    s.Field("isDragging", &FishBowl::isDragging);
    s.Field("hasDragMoved", &FishBowl::hasDragMoved);
    s.Field("hasPoured", &FishBowl::hasPoured);
    s.Field("dragStartMousePos", &FishBowl::dragStartMousePos);
    s.Field("dragStartAngle", &FishBowl::dragStartAngle);
    s.Field("currentRotationZ", &FishBowl::currentRotationZ);
    s.Field("currentWaterLocalAngle", &FishBowl::currentWaterLocalAngle);
}

}  // namespace Velmora::Trickset::FishAquarium
