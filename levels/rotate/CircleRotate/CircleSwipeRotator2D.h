#pragma once
#include <string>

#include "framework/sound/AudioSources.h"
#include "levels/rotate/templates/rotate/SwipeRotator.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CircleRotate {

/// A part turned by a finger swiping around its pivot (its position), as a dial. The shown angle
/// follows the set one smoothly while a turning loop plays; released within `completeWindow` of
/// `targetRotation`, the part snaps there with a stone-sliding sound, stops reacting and raises
/// `onCompleted` once. One finger id (or the mouse) owns each part, so two fingers turn two
/// parts at once.
class CircleSwipeRotator2D : public Rotate::SwipeRotator {
public:
    /// Seconds the shown angle takes to follow the set one.
    float smoothTime = 0.08f;
    /// Channel of the turning loop.
    Velmora::Core::AudioSources rotationAudioSource = Velmora::Core::AudioSources::gameplaySounds2;
    /// Clip of the turning loop (under "Sounds/Gameplay/").
    std::string rotationSfxName = "circleRotate";

    /// Game seconds of the last turning step.
    float lastRotationInputTime = -3.4028235e38f;
    bool isRotationSoundPlaying = false;

    /// Seconds without a turning step after which the loop stops while dragging.
    static constexpr float SoundStopDelay = 0.08f;

    static void Describe(engine::Schema<CircleSwipeRotator2D>& s);
    /// The camera presses are read through: the gameplay camera, else the scene's main one.
    static engine::Camera* InputCamera();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void CompleteRotation() override;

private:
    void HandleInput();
    void TryBeginDrag(engine::Vector2 screenPosition, int fingerId);
    void UpdateDrag(engine::Vector2 screenPosition);
    void EndDrag();
    void UpdateRotationSound();
    void PlayRotationSound();
    void StopRotationSound();
    void StartCompleteAnimation();
};

}  // namespace Velmora::Trickset::CircleRotate
