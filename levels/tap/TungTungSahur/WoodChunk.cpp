/*
 * Takes a chunk out of play at once and lets its picture shrink away afterwards.
 */
#include "levels/tap/TungTungSahur/WoodChunk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::TungTungSahur {

void WoodChunk::Describe(engine::Schema<WoodChunk>& s) {
    s.Base<engine::Behaviour>();
    s.Field("IsRemoved", &WoodChunk::IsRemoved);
    s.Field("removeDuration", &WoodChunk::removeDuration);
}

void WoodChunk::Remove() {
    if (IsRemoved) return;
    IsRemoved = true;
    // Off before the shrink starts, so the vanishing chunk no longer catches taps meant for what
    // lies behind it.
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    // The callback runs after the shrink, when the object may be gone, so it keeps a Ref to test.
    const engine::Ref<engine::GameObject> object(gameObject());
    engine::tweens::Scale(transform(), 0.0f, removeDuration)
        .SetEase(engine::Ease::InBack)
        .SetLink(gameObject())
        .OnComplete([object] {
            if (object) object->SetActive(false);
        });
}

}  // namespace Velmora::Trickset::TungTungSahur
