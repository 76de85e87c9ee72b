#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PaperBoat {

/// A newspaper sheet bobbing on the water: each tap folds both flaps one stage flatter with a
/// page sound and a bounce; the fifth fold completes the level 0.7 s later. Taps while a fold
/// turns are ignored.
class PaperBoatController : public engine::Behaviour {
public:
    /// Either may be missing; the other still folds.
    engine::Ref<engine::Transform> leftFlap;
    engine::Ref<engine::Transform> rightFlap;
    /// Seconds per fold.
    float flapRotateDuration = 0.3f;
    /// Uniform scale of the bounce on each tap.
    float scaleEffect = 1.1f;
    int currentClickCount = 0;
    /// A fold is turning.
    bool isAnimating = false;
    /// The last stage was reached.
    bool isGameComplete = false;
    /// Flap angle per stage, degrees (the right flap mirrors it).
    std::array<float, 6> flapAngles{50.0f, 40.0f, 30.0f, 20.0f, 10.0f, 0.0f};

    static void Describe(engine::Schema<PaperBoatController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void HandleClick();
    void AnimateBoat(int stage);
    void OnGameComplete();
};

}  // namespace Velmora::Trickset::PaperBoat
