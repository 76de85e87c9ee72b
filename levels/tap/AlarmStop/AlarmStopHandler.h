#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::AlarmStop {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, alarmRinging = 1, alarmStop = 2, yawning = 3)

/// A sleeper beside an alarm clock that starts ringing at half volume 1 s after the level
/// starts; one tap on the clock silences it, the sleeper wakes and the level completes 1.2 s
/// later.
class AlarmStopHandler : public engine::Behaviour {
public:
    /// The alarm clock's layers.
    engine::LayerMask componentsLayer;
    /// The scene's animator, with the bool "End".
    engine::Ref<engine::Animator> animator;
    /// The open eyes, hidden at start.
    engine::Ref<engine::GameObject> eyes;

    /// GameManager::instance->mainCamera.
    engine::Camera* stepCamera() const;

    /// The finish: interface off, eyes open after 0.2 s, completion 1 s later.
    engine::Routine LevelCompleted();

    static void Describe(engine::Schema<AlarmStopHandler>& s);

protected:
    void Start() override;
    void Update() override;
    /// The ringing's half volume does not outlive the level.
    void OnDisable() override;

private:
    engine::Routine StartRinging();
    bool stopped_ = false;
};

}  // namespace Velmora::Trickset::AlarmStop
