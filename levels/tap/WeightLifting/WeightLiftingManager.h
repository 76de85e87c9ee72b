#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class Text;
template <typename T> class Schema;
}  // namespace engine

/// The lift counter of the weightlifting level: how many lifts are left, shown on its canvas.
class WeightLiftingManager : public engine::Behaviour {
public:
    /// The counter's canvas.
    engine::Ref<engine::Canvas> canvas;
    /// Shows the lifts left.
    engine::Ref<engine::Text> deadLiftCounter;
    /// Lifts left.
    int totalDeadLift = 10;

    /// Writes totalDeadLift into the counter text.
    void CountDeadLift();

    static void Describe(engine::Schema<WeightLiftingManager>& s);

protected:
    void Start() override;
};
