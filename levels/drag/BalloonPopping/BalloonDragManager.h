#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "levels/drag/BalloonPopping/SoundFx.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BalloonPopping {

/// A pin dragged across three balloons: each it touches pops at once, the third completes the
/// level 1 s later. Any release sends the pin back in 0.2 s.
class BalloonDragManager : public engine::Behaviour {
public:
    /// Balloons that complete the level.
    static constexpr int kBalloons = 3;

    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;
    /// The picked pin's local x and y at pick time.
    engine::Vector2 lastPosition{0.0f, 0.0f};
    /// The picked pin's world rotation angles at pick time (degrees).
    engine::Vector3 originalRotation{0.0f, 0.0f, 0.0f};
    /// Balloons popped.
    int counter = 0;
    /// The sorting layer the pin's renderer takes at each release.
    std::string lastLayerName;
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    /// Scene data, else GameManager's main camera when the level starts.
    engine::Ref<engine::Camera> stepCamera;

    /// Counts one popped balloon; the third stops input and completes the level 1 s later.
    void CheckPoppedBallons();

    static void Describe(engine::Schema<BalloonDragManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
    engine::Vector3 MousePos() const;
    engine::Routine LevelCompleteRoutine();
};

}  // namespace Velmora::Trickset::BalloonPopping
