/*
 * Builds tweens from a getter and a setter that capture a Ref rather than the raw pointer, so a
 * tween outliving its renderer reads a fallback value and writes nothing. The raw pointer is
 * passed on only as the tween's target.
 */
#include "engine/render/RenderTweens.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine::tweens {

TweenHandle Fade(SpriteRenderer* renderer, float to, float duration) {
    Ref<SpriteRenderer> r(renderer);
    return To<float>([r] { return r ? r->color.a : 0.0f; }, [r](float a) { if (r) r->color.a = a; }, to, duration)
        .SetTarget(renderer);
}

TweenHandle ColorTo(SpriteRenderer* renderer, Color to, float duration) {
    Ref<SpriteRenderer> r(renderer);
    // The setter replaces all four channels, so a Fade running on the same renderer competes with
    // this for alpha.
    return To<Color>([r] { return r ? r->color : Color::white(); }, [r](Color c) { if (r) r->color = c; }, to,
                     duration)
        .SetTarget(renderer);
}

TweenHandle Offset(SpriteRenderer* renderer, Vector2 to, float duration) {
    Ref<SpriteRenderer> r(renderer);
    return To<Vector2>([r] { return r ? r->uvOffset : Vector2(0.0f); }, [r](Vector2 o) { if (r) r->uvOffset = o; },
                       to, duration)
        .SetTarget(renderer);
}

}  // namespace engine::tweens
