#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MatchStick {

/// A burning match with a fire face: a tap swings it right, left and back, each step fading the
/// flame by a third; when the swing ends with the flame used up the fire goes out and the level
/// completes 0.7 s later. With this counting the first swing already puts it out.
class MatchStickController : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> fireFaceRenderer;
    engine::Ref<engine::SpriteRenderer> flameRenderer;
    /// The face's looks; index 1 is also the extinguished look.
    std::vector<engine::AssetRef<engine::Sprite>> fireSprites;
    /// Degrees.
    static constexpr float ShakeAngle = 30.0f;
    /// Seconds per swing step (the middle step takes twice as long).
    static constexpr float ShakeDuration = 0.2f;
    static constexpr int ShakesToExtinguish = 3;
    /// Seconds between face transitions.
    static constexpr float FireAnimSpeed = 0.5f;
    /// Seconds of each face fade.
    static constexpr float FadeDuration = 1.0f;
    /// Flame steps taken.
    int shakeCount = 0;
    bool isFireOn = true;
    bool isShaking = false;
    float fireAnimTimer = 0.0f;
    int currentSpriteIndex = 0;

    static void Describe(engine::Schema<MatchStickController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void ShakeMatchstick();
    void ReduceFlame(float fadeTime);
    void TransitionToNextSprite();
    void ExtinguishFire();
};

}  // namespace Velmora::Trickset::MatchStick
