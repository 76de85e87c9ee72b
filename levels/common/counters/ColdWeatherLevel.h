#pragma once
// The activity counter of the levels assembled from other components: each finished activity
// calls UpdateAndComplete() through a scene event the level object wires; after the third the
// coffee cup can be picked, and with every activity done the level completes.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

class ColdWeatherLevel : public engine::Behaviour {
public:
    /// The number of activities (level data).
    int activityCounter = 0;
    /// Its 2D collider is enabled after the third activity; none in a level without a cup.
    engine::Ref<engine::GameObject> coffeCup;
    /// Activities done.
    int _counter = 0;

    /// The activity at which the cup becomes usable.
    static constexpr int kCupActivity = 3;
    /// Seconds from the last activity to the completion.
    static constexpr float kCompleteDelay = 1.0f;

    /// One activity finished (scene-callable).
    void UpdateAndComplete();
    /// Enables the cup's collider at the third activity.
    void EnableLastCup();

    static void Describe(engine::Schema<ColdWeatherLevel>& s);

protected:
    void Start() override;
};
