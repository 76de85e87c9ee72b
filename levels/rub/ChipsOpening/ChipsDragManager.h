#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"
#include "levels/rub/templates/moveobject/MovePlan.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ChipsOpening {

TRICKSET_ENUM(SFX, None = 0, chipsPack = 1, chipsSlide = 2)

/// The chips packet level: the slider along the top, dragged sideways, tilts the wrapper's corner
/// and then folds the flap open; let go near the far end it opens the packet, anywhere else
/// everything snaps back.
class ChipsDragManager : public engine::Behaviour, public MoveObject::MovePlan {
public:
    /// The far-end marker: a release within kOpenDistance of it opens the packet.
    engine::Ref<engine::GameObject> activeRenderer;
    bool isDragging = false;
    /// The slider, once pressed.
    engine::Ref<engine::GameObject> selection;
    /// World x of the slider at the press.
    float posX = 0.0f;
    /// The slider is within kOpenDistance of the marker.
    bool isMoveBack = false;
    /// Layers the press can pick (the slider's).
    engine::LayerMask componentsLayer;
    /// The camera the pointer is read through; the gameplay camera when the data names none.
    engine::Ref<engine::Camera> stepCamera;
    /// World Euler angles of the flap and of the wrapper at start, degrees.
    engine::Vector3 originalRotation{0.0f};
    engine::Vector3 originalRotation2{0.0f};
    /// Pixels of pointer movement per frame that still count as still.
    float stationaryThreshold = 0.07f;
    /// Seconds the pointer has been still.
    float stationaryTime = 0.0f;
    /// Seconds of stillness after which the crackle stops.
    float stationaryDuration = 1.0f;
    /// Pointer screen position of the previous frame, pixels.
    engine::Vector3 lastMousePosition{0.0f};
    /// The top flap.
    engine::Ref<engine::Transform> foldingObject;
    /// The wrapper's corner.
    engine::Ref<engine::Transform> wrappingObject;
    /// World x range of the slider.
    float minX = -3.0f;
    float maxX = 3.0f;
    /// Slider x range over which the wrapper tilts.
    float wrappingMinX = -2.5f;
    float wrappingMaxX = -1.25f;
    /// Wrapper local z angle at the two ends of its range, degrees.
    float wrappingMinRotation = 0.0f;
    float wrappingMaxRotation = -8.0f;
    /// Slider x range over which the flap folds.
    float foldingMinX = -1.25f;
    float foldingMaxX = 3.0f;
    /// Flap world z angle at the end (min) and the start (max) of its range, degrees.
    float foldingMinRotation = 150.0f;
    float foldingMaxRotation = 180.0f;
    /// Slider position at the last tick.
    engine::Vector3 previousMovePosition{0.0f};
    /// World units of slider travel between two ticks.
    float movementThreshold = 0.25f;
    /// The hint wiggle of the wrapper, until the first press.
    engine::TweenHandle boneTweenStart;

    static void Describe(engine::Schema<ChipsDragManager>& s);

    void MoveObject();
    /// The slider's place for this frame's pointer: x clamped to [minX, maxX], y kept; ticks
    /// (a soft pulse and the crackle) once it has travelled movementThreshold.
    engine::Vector3 MousePos();
    void RotateObjects(float xPosition);
    void CheckDistance();
    void onActivityCompleted();

    /// Checks the level data: a missing flap, wrapper or marker, or a marker outside
    /// minX..maxX, is one logged error and the packet then takes no input.
    bool CheckData();

    // The family solver's plan: the slider carried onto the marker and let go there.
    std::optional<MoveObject::Move> NextMove() const override;
    bool Completed() const override { return completed_; }

protected:
    void Start() override;
    void Update() override;

private:
    void SnapBack();

    bool dataOk_ = false;
    bool completed_ = false;
};

}  // namespace Velmora::Trickset::ChipsOpening
