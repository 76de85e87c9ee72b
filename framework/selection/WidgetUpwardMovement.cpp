/*
 * Keeps a set of interface elements floating in an endless loop. Start launches one chain per
 * element with a staggered delay, and each finished move resets its element and calls Move again.
 */
#include "framework/selection/WidgetUpwardMovement.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void WidgetUpwardMovement::Start() {
    // With the default 0.5 s step the elements start at 0, 0.5 and 1.0 s; an empty slot is skipped
    // but still uses up its step.
    for (size_t i = 0; i < rectTransforms.size(); ++i)
        if (engine::RectTransform* element = rectTransforms[i].get())
            Move(element, static_cast<float>(i) * delayBetweenObjects);
}

void WidgetUpwardMovement::Move(engine::RectTransform* element, float delay) {
    const engine::Vector2 origin = element->anchoredPosition();
    const bool right = engine::Random::Range(0, 2) == 1;
    const float sideways = engine::Random::Range(minDistance, maxDistance);
    const float upward = engine::Random::Range(minDistance, maxDistance);
    // From origin (0, 0) with sideways 150 and upward 120, the target is (150, 120) or (-150,
    // 120).
    const engine::Vector2 to = origin + engine::Vector2(right ? sideways : -sideways, upward);
    engine::tweens::AnchorPos(element, to, animationDuration).SetEase(easeType).SetDelay(delay).SetLink(gameObject());

    engine::Transform* t = element->transform();
    // Applied at once, not after the delay, so an element waiting for its turn is already small.
    t->SetLocalScale(minScale);
    engine::Ref<WidgetUpwardMovement> self(this);
    engine::Ref<engine::RectTransform> e(element);
    // Uses the same duration and delay as the position tween, so its completion can stand for the
    // end of both.
    engine::tweens::Scale(t, maxScale, animationDuration)
        .SetEase(easeType)
        .SetDelay(delay)
        .SetLink(gameObject())
        .OnComplete([self, e, origin] {
            if (!self || !e) return;
            // Must come before the next Move, which reads its origin from the element; otherwise
            // each round would start where the last one ended and the element would wander off.
            e->SetAnchoredPosition(origin);
            e->transform()->SetLocalScale(self->minScale);
            // No delay this time: rounds last equally long, so the initial stagger carries on.
            self->Move(e.get(), 0.0f);
        });
}

void WidgetUpwardMovement::Describe(engine::Schema<WidgetUpwardMovement>& s) {
    s.Base<engine::Behaviour>();
    s.Field("rectTransforms", &WidgetUpwardMovement::rectTransforms);
    s.Field("minDistance", &WidgetUpwardMovement::minDistance);
    s.Field("maxDistance", &WidgetUpwardMovement::maxDistance);
    s.Field("animationDuration", &WidgetUpwardMovement::animationDuration);
    s.Field("delayBetweenObjects", &WidgetUpwardMovement::delayBetweenObjects);
    s.Field("minScale", &WidgetUpwardMovement::minScale);
    s.Field("maxScale", &WidgetUpwardMovement::maxScale);
    s.Field("easeType", &WidgetUpwardMovement::easeType);
}
