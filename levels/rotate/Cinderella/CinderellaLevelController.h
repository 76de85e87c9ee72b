#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::Cinderella {

/// A clock whose hands only turn clockwise and stay in step (the minute hand twelve times as fast
/// as the hour hand). At eight o'clock the ticking stops, the girl cross-fades into her happy
/// picture with a small bounce and the level completes 1.5 s later.
class CinderellaLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> hourNeedlePivot;
    engine::Ref<engine::Transform> minuteNeedlePivot;
    /// Layers of the hands' colliders (children of the pivots).
    engine::LayerMask needleLayer;
    engine::Ref<engine::SpriteRenderer> cinderellaRenderer;
    /// Her picture after the transformation.
    engine::AssetRef<engine::Sprite> happySprite;
    /// Not read: her starting picture is whatever her renderer shows.
    engine::AssetRef<engine::Sprite> sadSprite;
    /// The clock's ticking loop, on the level's own source.
    engine::Ref<engine::AudioSource> tickingSource;
    engine::AssetRef<engine::AudioClip> transformClip;
    /// Passed to the scheduled completion, seconds.
    float completeDelay = 1.5f;
    /// Cross-fade of the two pictures, seconds.
    float transformationCrossFadeDuration = 0.55f;
    /// Scale punch as a fraction of her scale.
    float transformationScalePunch = 0.08f;
    engine::Ref<engine::Camera> cam;
    /// Pivot of the hand being turned (none while no hand is held).
    engine::Ref<engine::Transform> draggedNeedle;
    engine::Vector3 needleWorldCenter{0.0f, 0.0f, 0.0f};
    /// Clockwise angle of the turned hand after the last accepted move, degrees.
    float lastAcceptedNeedleAngle = 0.0f;
    /// Clockwise travel of the hour hand from twelve o'clock, not wrapped, degrees.
    float totalHourAngle = 0.0f;
    bool isComplete = false;

    /// The hour hand's travel that wins: eight o'clock, degrees.
    static constexpr float kWinHourAngle = 240.0f;

    /// An angle into 0..360 (degrees).
    static float NormalizeClockwiseAngle(float angle);
    /// Sets both hands from totalHourAngle.
    void ApplyClockNeedleAngles();

    static void Describe(engine::Schema<CinderellaLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 PointerWorld() const;
    void Grab(engine::Vector3 world);
    void Turn(engine::Vector3 world);
    void Transform();
    void RunTransition();
    /// The ticking's volume as the level object sets it (0..1).
    float tickVolume_ = 1.0f;
};

}  // namespace Velmora::Trickset::Cinderella
