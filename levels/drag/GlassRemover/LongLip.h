#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "levels/drag/templates/pulltopop/PullToPop.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::GlassRemover {

/// Clip names of the level.
TRICKSET_ENUM(SFX, MouthStretch, MouthPop)

/// The level object: completes once the lip has fallen.
class GlassRemover : public engine::Behaviour {
public:
    /// Input off, the interface hidden, the completion in 1 s.
    void GameComplete();
    static void Describe(engine::Schema<GlassRemover>& s);
};

/// A lip stuck to the glass: grabbed within 2.5 of it, it stretches along its x with the pull
/// (measured from the lip, not from the press) and pops off past maxStretch; an early release
/// puts its scale back at once.
class LongLip : public PullToPop {
public:
    engine::Ref<GlassRemover> manager;
    /// The part whose local x scale shows the stretch.
    engine::Ref<engine::Transform> lip;
    /// Hidden when the lip pops.
    engine::Ref<engine::SpriteRenderer> lipRenderer;
    /// The fall ends at world y = -fallDistance.
    float fallDistance = 25.0f;
    float fallDuration = 0.5f;
    engine::Ease fallEase = engine::Ease::InQuad;
    /// World units of pull beyond which the lip pops.
    float maxStretch = 4.0f;
    /// Scale added per world unit of pull.
    float stretchMultiplier = 1.0f;
    bool _hasFallen = false;
    bool _isDragging = false;
    /// The lip's local scale when the level object starts.
    engine::Vector3 originalScale{1.0f};

    void HandleMouseInput();
    void ResetLip();
    void TriggerFall();

    engine::Vector2 PullDirection() const override;
    float PopPull() const override { return maxStretch; }
    bool HasPopped() const override { return _hasFallen; }

    static void Describe(engine::Schema<LongLip>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::GlassRemover
