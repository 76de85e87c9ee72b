/*
 * Builds the closing turn of a part as a single tween and maps screen points onto the world plane.
 */
#include "levels/rotate/templates/rotate/RotatorSnap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"

namespace Velmora::Trickset::Rotate {

namespace {
constexpr float kSnapShortcut = 0.01f;  // degrees: nearer than this the snap takes no time
}

engine::TweenHandle StartSnap(engine::Transform* part, float shownAngle, float targetRotation, float seconds,
                              engine::Ease ease, std::function<void(float)> synced, std::function<void()> done) {
    // A part shown at 30 with a target of 30.005 is 0.005 degrees off, so its duration is 0; shown
    // at 29 it takes the full `seconds`.
    const float duration = std::abs(DeltaAngle(shownAngle, targetRotation)) <= kSnapShortcut ? 0.0f : seconds;
    const engine::Vector3 euler = part->eulerAngles();
    // The update callback holds this Ref instead of the raw pointer and tests it before reading
    // the angle. An empty `synced` is passed over there too.
    const engine::Ref<engine::Transform> shown(part);
    return engine::tweens::Rotate(part, engine::Vector3(euler.x, euler.y, targetRotation), duration)
        .SetEase(ease)
        .SetLink(part->gameObject())
        .OnUpdate([shown, synced = std::move(synced)] {
            if (shown && synced) synced(NormalizeAngle(shown->eulerAngles().z));
        })
        .OnComplete(std::move(done));
}

engine::Vector2 ScreenToWorld(const engine::Camera* camera, engine::Vector2 screenPosition) {
    if (!camera) return {0.0f, 0.0f};
    return engine::Vector2(camera->ScreenToWorldPoint(engine::Vector3(screenPosition, 0.0f)));
}

}  // namespace Velmora::Trickset::Rotate
