#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteMask;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CoffeeFish {

/// Shows a fraction of a sprite from the bottom up: a sprite mask over it is scaled in height and
/// lowered so its bottom edge stays where the full mask's is.
class SpriteRendererVerticalFill : public engine::Behaviour {
public:
    /// The liquid that is revealed.
    engine::Ref<engine::SpriteRenderer> targetSr;
    engine::Ref<engine::SpriteMask> fillMask;
    /// What is scaled and moved; the mask's own transform when empty.
    engine::Ref<engine::Transform> maskTf;
    /// Shown fraction, 0..1.
    float fillAmount = 1.0f;
    /// Shows 1 minus the fraction.
    bool isReverseFill = false;
    /// The mask's local scale height when full.
    float fullMaskScaleY = 1.0f;
    /// Smallest scale height used while the fraction is above 0.
    float minVisibleScaleY = 0.0001f;
    /// The mask's local position when full.
    engine::Vector3 fullMaskLocalPos{0.0f};
    /// The mask sprite's height in its own units (world units at scale 1).
    float maskHeightUnits = 1.0f;

    float FillAmount() const { return fillAmount; }
    /// Clamps to 0..1, stores and shows it.
    void SetFill(float value);
    /// Takes the mask's present pose and sprite height as the full pose, then shows the fill.
    void CaptureFullMaskScale();

    static void Describe(engine::Schema<SpriteRendererVerticalFill>& s);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CompleteDefaults();
    void Apply();
};

}  // namespace Velmora::Trickset::CoffeeFish
