#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/FieldList.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::Sandal {

/// A sandal: its side, whether it is the right one of that side, and its home.
class SandalOption : public engine::Behaviour {
public:
    /// A left-foot sandal (else a right-foot one).
    bool leftSide = false;
    /// The right sandal of its side.
    bool IsCorrect = false;
    /// A tinted copy over the sandal; code drives only its alpha.
    engine::Ref<engine::SpriteRenderer> wrongFlashOverlay;
    /// Deactivated when the sandal is put on.
    std::vector<engine::Ref<engine::GameObject>> objectsToTurnOffOnApply;
    /// Put on: no longer pickable.
    bool IsConsumed = false;
    /// World position and local scale at initialisation.
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 startScale{1.0f};
    bool isInitialized = false;

    void Initialize();
    void EnsureInitialized() {
        if (!isInitialized) Initialize();
    }
    engine::Vector3 GetDragScale(float multiplier) {
        EnsureInitialized();
        return startScale * multiplier;
    }
    engine::Vector3 GetBaseScale() {
        EnsureInitialized();
        return startScale;
    }
    /// Kills its motion; moves home (OutBack) and scales to its start scale (OutQuad) in `duration`.
    void ReturnToStart(float duration);
    /// The overlay's alpha to 0.7 in 0.1 s, then to 0 in 0.2 s.
    void FlashWrong();
    /// Parented to the foot at its origin, drawn one order below the foot on the foot's layer.
    void SnapToFootTarget(engine::Transform* footTarget, engine::SpriteRenderer* footRenderer);
    /// Consumed, its objects turned off, and the landing bounce.
    void PlayCorrectBounce();
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);

    static void Describe(engine::Schema<SandalOption>& s);
};

}  // namespace Velmora::Trickset::Sandal
