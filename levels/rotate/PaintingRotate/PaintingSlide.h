#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::PaintingRotate {

TRICKSET_ENUM(SFX, None = 0, paintingFrame1 = 1, paintingFrame2 = 2, paintingFrameShort = 3)

class PaintingRotateManager;

/// One crooked painting: a sideways drag across it turns it toward level (one way only), a tap
/// swings it level; at 0..1 degrees it stays, clicks and tells the manager.
class PaintingSlide : public engine::Behaviour {
public:
    /// Pointer travel beyond which a press is no longer a tap, pixels.
    static constexpr float ClickMoveThreshold = 10.0f;
    /// Degrees per pixel moved per second of frame time.
    float rotationSpeed = 2.0f;
    /// Limits of the tilt, degrees.
    float minRotationZ = 0.0f;
    float maxRotationZ = 15.0f;
    /// The tap's swing to level, seconds.
    float clickRotateDuration = 0.25f;
    /// True: only rightward motion turns it (counter-clockwise); false: only leftward (clockwise).
    bool allowRightRotation = true;
    bool isDragging = false;
    bool isClick = false;
    bool isClickRotating = false;
    /// Level and finished.
    bool isDisplaced = false;
    /// The turning clip has played in this drag.
    bool playSoundOnce = false;
    /// Pointer x in the previous frame, pixels.
    float lastMouseX = 0.0f;
    /// Pointer at the press, pixels.
    engine::Vector2 pressPosition{0.0f};
    engine::TweenHandle clickTween;
    engine::Ref<PaintingRotateManager> paintingRotateManager;

    static void Describe(engine::Schema<PaintingSlide>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float Tilt() const;
    void Turn(float dx);
    void SwingToLevel();
    void LevelTest(float tilt);
};

}  // namespace Velmora::Trickset::PaintingRotate
