#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CatHairBrush {

class CatHairHandler;

/// One loose hair: while the brush is on it, it wiggles and fades toward `targetAlpha`; at an
/// alpha of 0.3 it is gone.
class hairCollider : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// The running wiggle, or none.
    engine::TweenHandle boneMoving;
    engine::Ref<CatHairHandler> catHandler;
    /// The hair's first child, which wiggles.
    engine::Ref<engine::Transform> boneTransform;
    /// The hair's own renderer, taken at start.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isFading = false;
    /// Alpha lost per second, before the factor 1.5.
    float fadeSpeed = 1.0f;
    /// Lowest alpha the brushing fade reaches.
    float targetAlpha = 0.0f;

    static void Describe(engine::Schema<hairCollider>& s);

    /// The closing fade: an active hair stops wiggling and fades out over `duration` seconds,
    /// then hides.
    void FadeOutOnLevelComplete(float duration);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::CatHairBrush
