#pragma once
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioClip;
class Canvas;
class GameObject;
class RectTransform;
class Rigidbody2D;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BearSink {

/// Clip names of the level.
TRICKSET_ENUM(SFX, bearTap = 0)

/// A teddy sinking in water: each tap anywhere pushes it up with a squeak and springs its ears
/// up; sinking, its ears flop. Reaching the goal at the top it pops out with a splash and the
/// level completes 3 s later. Clouds drift across the sky on the level's own canvas.
class BearSinkHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> rb2D;
    /// The idle bob of the bear's picture.
    engine::TweenHandle bearTween;
    /// The splash, on the handler's own audio source.
    engine::AssetRef<engine::AudioClip> audioSource;
    /// Upward force of a tap (newtons, one fixed step).
    float forceAmount = 10.0f;
    engine::Ref<engine::Canvas> stepCanvas;
    engine::Ref<engine::Transform> ear1;
    engine::Ref<engine::Transform> ear2;
    engine::Ref<engine::Transform> bearSprite;
    engine::Ref<engine::Transform> bearMask;
    engine::Ref<engine::GameObject> waterDroplets;
    std::vector<engine::Ref<engine::RectTransform>> clouds;
    /// Seconds for a cloud to cross.
    float cloudMoveDuration = 18.0f;
    /// Spread of crossing times between clouds (seconds).
    float cloudDurationVariation = 3.0f;
    /// How far beyond the canvas edges a cloud starts and ends (canvas units).
    float cloudEdgePadding = 50.0f;
    /// Vertical float of each cloud (canvas units).
    float cloudFloatDistance = 12.0f;
    /// Base seconds of one vertical float.
    float cloudFloatDuration = 2.5f;
    bool isMovingUpward = false;
    bool isMovingDownward = false;

    void checkMovement();
    void AddUpwardForce();
    void StartCloudMovement();
    /// The goal reached: the splash, the pop out of the water, then the completion; once.
    void onActivityCompleted();
    engine::Routine levelCompleted();

    static void Describe(engine::Schema<BearSinkHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void RotateEars(float ear1Degrees, float ear2Degrees);
    bool completing_ = false;
};

}  // namespace Velmora::Trickset::BearSink
