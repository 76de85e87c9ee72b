#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class GameObject;
class TextMesh;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Futsal {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, ballKick = 1, balllNet = 2)

/// Keep the ball up: the kicker slides along the bottom under the finger, each landing on it
/// bounces the ball and counts; the eighth wins, a ball dropped below restarts the level.
class FutsalManager : public engine::Behaviour {
public:
    bool isDragging = false;
    /// Shows the bounces so far.
    engine::Ref<engine::TextMesh> ScoreText;
    /// The object being moved.
    engine::Ref<engine::GameObject> selectedObject;
    int ballCounter = 0;
    /// Layers a press may take up.
    engine::LayerMask componentsLayer;
    /// Horizontal limits of the kicker, world units (the screen's edges once started).
    float minX = -6.0f;
    float maxX = 4.0f;
    /// Doubled in scale at the win.
    engine::Ref<engine::GameObject> bg;
    /// The win is under way (no miss may follow).
    bool hasWon = false;
    /// The reload after a miss, once.
    engine::TweenHandle pendingReload;

    engine::Camera* stepCamera() const;
    /// One more bounce, shown; the eighth starts the win.
    void UpdateScore();
    /// The ball fell below: the level restarts 0.5 s later, once.
    void Miss();

    static void Describe(engine::Schema<FutsalManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine WinRoutine();
};

}  // namespace Velmora::Trickset::Futsal
