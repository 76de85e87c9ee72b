/*
 * Reveals part of a sprite by resizing and shifting a mask over it. Every change ends in Apply,
 * which works out the mask's pose from the stored full pose and never from the current one, so
 * repeated calls do not add up. The full pose must therefore be known before the first Apply,
 * which is why CompleteDefaults runs ahead of it.
 */
#include "levels/tap/CoffeeFish/SpriteRendererVerticalFill.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::CoffeeFish {

namespace {

// Returns 0 when there is no mask or sprite; callers take that as no measurement and keep the
// height they have.
float SpriteHeight(const engine::SpriteMask* mask) {
    const engine::Sprite* sprite = mask ? mask->sprite.get() : nullptr;
    return sprite ? sprite->size().y : 0.0f;
}

}  // namespace

void SpriteRendererVerticalFill::Describe(engine::Schema<SpriteRendererVerticalFill>& s) {
    using F = SpriteRendererVerticalFill;
    s.Base<engine::Behaviour>();
    s.Field("targetSr", &F::targetSr);
    s.Field("fillMask", &F::fillMask);
    s.Field("maskTf", &F::maskTf);
    s.Field("fillAmount", &F::fillAmount);
    s.Field("isReverseFill", &F::isReverseFill);
    s.Field("fullMaskScaleY", &F::fullMaskScaleY);
    s.Field("minVisibleScaleY", &F::minVisibleScaleY);
    s.Field("fullMaskLocalPos", &F::fullMaskLocalPos);
    s.Field("maskHeightUnits", &F::maskHeightUnits);
}

void SpriteRendererVerticalFill::Awake() {
    CompleteDefaults();
    Apply();
}

void SpriteRendererVerticalFill::OnEnable() {
    CompleteDefaults();
    Apply();
}

void SpriteRendererVerticalFill::CompleteDefaults() {
    if (!maskTf && fillMask) maskTf = fillMask->transform();
    // Measured only when the stored value is not positive, so a second run from OnEnable does not
    // take an already shrunken mask as full. fullMaskLocalPos has no such fallback.
    if (fullMaskScaleY <= 0.0f && maskTf) fullMaskScaleY = std::abs(maskTf->localScale().y);
    if (maskHeightUnits <= 0.0f) {
        const float height = SpriteHeight(fillMask.get());
        if (height > 0.0f) maskHeightUnits = height;
    }
    minVisibleScaleY = std::max(minVisibleScaleY, 0.0f);
}

void SpriteRendererVerticalFill::SetFill(float value) {
    fillAmount = engine::math::Clamp01(value);
    Apply();
}

// Call this only while the mask stands at its full size: Apply rewrites the same transform, so a
// capture at half fill would make that half the new full.
void SpriteRendererVerticalFill::CaptureFullMaskScale() {
    if (maskTf) {
        fullMaskScaleY = std::abs(maskTf->localScale().y);
        fullMaskLocalPos = maskTf->localPosition();
    }
    const float height = SpriteHeight(fillMask.get());
    if (fillMask && height > 0.0f) maskHeightUnits = height;
    Apply();
}

void SpriteRendererVerticalFill::Apply() {
    if (!targetSr || !fillMask || !maskTf) return;
    targetSr->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    const float f = engine::math::Clamp01(isReverseFill ? 1.0f - fillAmount : fillAmount);
    // At 0 the mask is switched off, so the minimum height below cannot leave a sliver showing.
    fillMask->SetEnabled(f > 0.0f);
    engine::Vector3 scale = maskTf->localScale();
    scale.y = f * fullMaskScaleY;
    if (f > 0.0f) scale.y = std::max(scale.y, minVisibleScaleY);
    maskTf->SetLocalScale(scale);
    // The bottom edge stays where the full mask's is.
    engine::Vector3 p = fullMaskLocalPos;
    // Assumes the mask scales about its middle. With scale 2, height 3 and f = 0.25, the full mask
    // is 6 high with its bottom 3 below its position; the centre drops 0.5 * 0.75 * 6 = 2.25, the
    // half height is 0.75, and the bottom is again at 3.
    p.y -= 0.5f * (1.0f - f) * fullMaskScaleY * maskHeightUnits;
    maskTf->SetLocalPosition(p);
}

}  // namespace Velmora::Trickset::CoffeeFish
