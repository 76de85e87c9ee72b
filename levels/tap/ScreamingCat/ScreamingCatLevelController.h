#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ScreamingCat {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, catScream = 1, catScreamDone = 2)

/// A cat that screams louder, higher and wider the longer the pointer is held; half a second at
/// the top completes the level. A release lets the scream die down quickly.
class ScreamingCatLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> upperJawBone;
    engine::Ref<engine::Transform> lowerJawBone;
    engine::Ref<engine::Transform> bodyRoot;
    /// Local y of the jaws, closed and fully open.
    float upperJawClosedY = 0.0f;
    float upperJawOpenY = 0.6f;
    float lowerJawClosedY = 0.0f;
    float lowerJawOpenY = -1.3f;
    float bodyMinScale = 1.0f;
    float bodyMaxScale = 1.12f;
    float bodyShakeAmplitude = 0.05f;
    /// Resized only in a sliced or tiled draw mode.
    engine::Ref<engine::SpriteRenderer> mouthRenderer;
    /// Local units.
    engine::Vector2 mouthClosedSize{1.2f, 0.4f};
    engine::Vector2 mouthOpenSize{2.4f, 3.2f};
    engine::Ref<engine::SpriteRenderer> listenerRenderer;
    engine::AssetRef<engine::Sprite> listenerHappy;
    engine::AssetRef<engine::Sprite> listenerSad;
    /// Degrees at full scream.
    float listenerTurnAmount = 18.0f;
    /// Intensity per second.
    float fillSpeed = 0.55f;
    float drainSpeed = 1.4f;
    float completeThreshold = 0.95f;
    /// Seconds at the top.
    float completeHoldDuration = 0.5f;
    /// The level's own looping scream.
    engine::Ref<engine::AudioSource> screamAudio;
    float minPitch = 0.85f;
    float maxPitch = 1.4f;
    float maxVolume = 1.0f;
    /// Seconds: the completion's delay and the scream's fade-out.
    float completeDelay = 1.0f;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    /// 0..1.
    float intensity = 0.0f;
    /// Seconds at the top without a break.
    float matchTimer = 0.0f;
    bool isComplete = false;
    bool isPressing = false;
    engine::Vector3 listenerStartEuler{0.0f};

    static void Describe(engine::Schema<ScreamingCatLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyOpenAmount(float t);
    void TriggerComplete();
    void PlayGameplaySfx(const std::string& name) const;
};

}  // namespace Velmora::Trickset::ScreamingCat
