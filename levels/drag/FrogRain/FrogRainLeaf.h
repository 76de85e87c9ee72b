#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::FrogRain {

class FrogRainLevelController;

/// A leaf the frog may take; one of them is the right one.
class FrogRainLeaf : public engine::Behaviour {
public:
    bool isCorrectLeaf = false;
    /// Screen depth used while dragging (world units).
    float dragDepth = 10.0f;
    /// The leaf's copy in the frog's hand.
    engine::Ref<engine::SpriteRenderer> handCopyRenderer;
    engine::Ref<FrogRainLevelController> controller;
    engine::Ref<engine::Camera> gameplayCamera;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 startScale{1.0f};
    engine::Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 pickOffset{0.0f};
    bool isConsumed = false;

    bool IsCorrectLeaf() const { return isCorrectLeaf; }
    bool IsConsumed() const { return isConsumed; }
    /// Takes its start pose, hides the hand copy and grows in from 0.93 of its size.
    void Initialize(FrogRainLevelController* owner, engine::Camera* camera);
    /// Follows the pointer at dragDepth through its camera, at its start z (not once consumed).
    void DragToScreenPoint(engine::Vector2 screen);
    /// Back to its start pose in 0.25 s (not once consumed).
    void ReturnToStart();
    /// Shows the hand copy, fading it in over 0.3 s.
    void ShowHandCopy();
    /// Consumed; shrinks to 0.75 while fading out in `seconds`, then gone; the hand copy fades
    /// out 0.4 s later.
    void RejectAndVanish(float seconds);
    /// Consumed; fades out in 0.3 s and is gone after 0.3 s.
    void ConsumeAsCorrect();
    /// Scene-wired: consumed and moved onto the cover point as an umbrella.
    void PlaceAsCover(engine::Transform* coverPoint);

    static void Describe(engine::Schema<FrogRainLeaf>& s);

protected:
    void OnDisable() override;
};

}  // namespace Velmora::Trickset::FrogRain
