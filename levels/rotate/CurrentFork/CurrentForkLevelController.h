#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::CurrentFork {

/// A bear's arm swung about its shoulder, holding a fork: when the fork's tip reaches the wall
/// socket the bear gets a shock (shocked picture, current and spark flickering, the bear shaking,
/// the socket jolting), the arm swings back and the level completes.
class CurrentForkLevelController : public engine::Behaviour {
public:
    /// The arm's pivot; its local z angle is the arm angle.
    engine::Ref<engine::Transform> armPivot;
    /// Where a press grabs the arm.
    engine::Ref<engine::Collider2D> armHitArea;
    engine::Ref<engine::Transform> forkTip;
    /// The socket's contact area.
    engine::Ref<engine::Collider2D> socketTarget;
    /// Arm angle range, degrees.
    float minArmAngle = -22.0f;
    float maxArmAngle = 78.0f;
    /// Arm angle snapped to on contact, degrees.
    float contactSnapAngle = -8.0f;
    /// Tip-to-socket-centre distance that counts as contact, world units.
    float contactDistance = 0.35f;
    engine::Ref<engine::SpriteRenderer> calmBearRenderer;
    engine::Ref<engine::SpriteRenderer> electricBearRenderer;
    engine::Ref<engine::SpriteRenderer> currentRenderer;
    engine::Ref<engine::SpriteRenderer> sparkRenderer;
    /// What jolts (the socket) and what shakes (the bear).
    engine::Ref<engine::Transform> socketRoot;
    engine::Ref<engine::Transform> shockRoot;
    /// Seconds: snap to the contact angle, the shock, the swing back, completion clip to completion.
    float snapDuration = 0.14f;
    float shockDuration = 0.75f;
    float handResetDuration = 0.28f;
    float completeDelay = 0.35f;
    engine::AssetRef<engine::AudioClip> dragClip;
    engine::AssetRef<engine::AudioClip> socketClip;
    engine::AssetRef<engine::AudioClip> shockClip;
    engine::AssetRef<engine::AudioClip> completeClip;
    /// Least time between two creaks while dragging, seconds.
    float dragClipInterval = 0.22f;
    engine::Ref<engine::Camera> gameplayCamera;
    /// The controller's own source.
    engine::Ref<engine::AudioSource> audioSource;
    bool isDragging = false;
    bool isComplete = false;
    /// Arm angle minus pointer angle at the grab, degrees.
    float dragAngleOffset = 0.0f;
    /// Level time of the last creak, seconds.
    float lastDragClipTime = -999.0f;
    engine::Quaternion armInitialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    /// Shows or hides a present renderer and sets its alpha, keeping its colour.
    static void SetRendererActive(engine::SpriteRenderer* renderer, bool active, float alpha);
    /// Angles above 180 lose 360 (degrees).
    static float NormalizeAngle(float angle);
    /// Direction from the arm's pivot to a world point, degrees.
    float PointerAngle(engine::Vector3 world) const;
    engine::Vector3 MouseToWorld() const;
    /// The arm's angle now, degrees (-180..180].
    float ArmAngle() const;

    static void Describe(engine::Schema<CurrentForkLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayClip(const engine::AssetRef<engine::AudioClip>& clip, float volume);
    void BeginDrag(engine::Vector3 world);
    void Drag(engine::Vector3 world);
    bool TipTouchesSocket() const;
    void Shock();
    void StartShockVisuals();
    void StopShockVisuals();
    void KillOwnTweens();
};

}  // namespace Velmora::Trickset::CurrentFork
