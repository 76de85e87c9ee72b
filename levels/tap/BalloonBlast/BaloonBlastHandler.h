#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BalloonBlast {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, inflate = 1, deflate = 2, bubblepop = 3)

/// A boy blowing up a balloon: a held press on the interaction layer sways him and grows the
/// balloon while his puffed head shrinks; a release lets the air out in 0.5 s. At 97 % of its
/// full height the balloon bursts, the boy looks shocked and the level completes 1 s after the
/// burst.
class BaloonBlastHandler : public engine::Behaviour {
public:
    /// A press that started on the interaction layer is held.
    bool BalloonPopping = false;
    engine::LayerMask componentsLayer;
    /// World Euler angles at start (degrees), kept for the record only.
    engine::Vector3 headBoneRotation{0.0f};
    engine::Vector3 bodyBoneRotation{0.0f};
    /// Its local scale is the progress: 1 is full size.
    engine::Ref<engine::GameObject> balloon;
    engine::Ref<engine::GameObject> popBalloon;
    engine::Ref<engine::GameObject> boyShocked;
    std::vector<engine::AssetRef<engine::Sprite>> popSprites;
    engine::Ref<engine::GameObject> headBone;
    /// Its parent carries the boy's normal picture.
    engine::Ref<engine::GameObject> bodyBone;
    /// Fraction of the remaining way to full size per second.
    float scaleSpeed = 1.0f;
    engine::TweenHandle bodyTween;
    engine::TweenHandle headTween;
    engine::TweenHandle bodybackTween;
    engine::TweenHandle headBackTween;
    bool isCompleted = false;

    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<BaloonBlastHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine SetUp();
    void MoveObject();
    void StartSway();
    void StopSway();
    void Deflate();
    void Blow();
    engine::Routine LevelComplete();
    engine::Routine BalloonPopAnimation(engine::SpriteRenderer* spriteToAnimate,
                                        std::vector<engine::AssetRef<engine::Sprite>> animationSprites, float waitTime);

    bool popAnimationDone_ = false;
};

}  // namespace Velmora::Trickset::BalloonBlast
