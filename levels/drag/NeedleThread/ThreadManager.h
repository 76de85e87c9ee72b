#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::NeedleThread {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, threadApply = 1)

/// The end of a thread dragged to a needle's eye: drawn behind the needle while it touches the
/// eye, in front elsewhere; a release on the eye threads it and the level completes 2 s later.
class ThreadManager : public engine::Behaviour {
public:
    /// The picked object's local position at pick time.
    engine::Vector3 originalPosition{0.0f, 0.0f, 0.0f};
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    bool isDragging = false;
    engine::Ref<engine::GameObject> selectedGameObject;
    /// True while the thread touches the eye. Reset when the level starts and once threaded.
    static inline bool isPlacable = false;

    /// GameManager's main camera (no fallback).
    engine::Camera* stepCamera() const;
    /// The pointer's world point with x held to [-5, 3.25].
    engine::Vector3 MousePos() const;

    static void ResetFlags() { isPlacable = false; }
    static void Describe(engine::Schema<ThreadManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
    /// The threading: the end slides through to its place and the level completes 2 s later.
    engine::Routine PourSprinkle();
};

}  // namespace Velmora::Trickset::NeedleThread
