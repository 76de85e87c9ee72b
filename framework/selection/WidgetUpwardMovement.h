#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class RectTransform;
template <typename T> class Schema;
}  // namespace engine

/// Floating decoration: each element in turn drifts up and to a random side while it grows,
/// then jumps back and starts again, for ever.
class WidgetUpwardMovement : public engine::Behaviour {
public:
    /// The elements that float, started `delayBetweenObjects` apart.
    std::vector<engine::Ref<engine::RectTransform>> rectTransforms;
    /// Range of the sideways and the upward distance of one move (canvas units).
    float minDistance = 100.0f;
    float maxDistance = 200.0f;
    /// Seconds of one move.
    float animationDuration = 1.0f;
    /// Seconds between the starts of consecutive elements.
    float delayBetweenObjects = 0.5f;
    /// Scale at the start and at the end of a move.
    engine::Vector3 minScale{0.25f, 0.25f, 1.0f};
    engine::Vector3 maxScale{1.0f, 1.0f, 1.0f};
    engine::Ease easeType = engine::Ease::OutQuad;

    static void Describe(engine::Schema<WidgetUpwardMovement>& s);

protected:
    void Start() override;

private:
    void Move(engine::RectTransform* element, float delay);
};
