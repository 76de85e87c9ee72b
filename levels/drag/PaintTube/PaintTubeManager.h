#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PaintTube {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, paintsqueez = 1)

/// A paint tube squeezed by dragging its holder down: the holder follows the finger slowly, only
/// downward and between two heights; every 0.16 of travel shows the next squeeze frame, and the
/// last completes the level 1.5 s later.
class PaintTubeManager : public engine::Behaviour {
public:
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;
    /// Squeeze steps taken; 0 when the level starts.
    int counter = 0;
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    /// Shows the squeeze frames.
    engine::Ref<engine::SpriteRenderer> painInTube;
    /// The squeeze frames, one per step; their count is the steps that complete the level.
    std::vector<engine::AssetRef<engine::Sprite>> paintSprites;
    /// Scene data, else GameManager's main camera when the level starts.
    engine::Ref<engine::Camera> stepCamera;
    /// Screen pixels within which the pointer counts as still.
    float stationaryThreshold = 0.07f;
    /// Seconds the pointer has been still.
    float stationaryTime = 0.0f;
    /// Seconds of stillness that silence the squeeze.
    float stationaryDuration = 0.5f;
    /// The pointer's screen position (pixels) in the previous dragged frame.
    engine::Vector3 lastMousePosition{0.0f, 0.0f, 0.0f};
    /// The lowest world y the holder reaches.
    float minX = 1.0f;
    /// The highest world y the holder reaches; lowered to the holder's y every dragged frame.
    float maxX = 4.0f;
    /// The tube holder.
    engine::Ref<engine::GameObject> tubeHolder;
    /// The holder's position at the last squeeze step.
    engine::Vector3 previousMovePosition{0.0f, 0.0f, 0.0f};
    /// World units of travel per squeeze step.
    float movementThreshold = 0.16f;

    /// The holder's target position; takes the squeeze steps on the way.
    engine::Vector3 MousePos();

    static void Describe(engine::Schema<PaintTubeManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
    engine::Routine onActivityCompleted();
    /// Logs, naming the field, a holder that cannot travel far enough for every frame.
    void CheckReach() const;
};

}  // namespace Velmora::Trickset::PaintTube
