#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::FishAquarium {

/// A decorative bubble that rises, wobbling and fading, again and again.
class BubbleFloat : public engine::Behaviour {
public:
    /// World units and seconds of one rise.
    float riseDistance = 1.8f;
    float riseDuration = 2.5f;
    /// Seconds before the first rise.
    float startDelay = 0.0f;
    /// Sideways wobble, world units.
    float wobbleAmount = 0.12f;
    engine::Vector3 startLocalPosition{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    static void Describe(engine::Schema<BubbleFloat>& s);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Rise();
};

}  // namespace Velmora::Trickset::FishAquarium
