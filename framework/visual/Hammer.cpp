/*
 * Deactivates the owning object through a method the schema lists by name for an animation event.
 */
#include "framework/visual/Hammer.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"

void Hammer::OnHitComplete() { gameObject()->SetActive(false); }

void Hammer::Describe(engine::Schema<Hammer>& s) {
    s.Base<engine::Behaviour>();
    s.Method("OnHitComplete", &Hammer::OnHitComplete);
}
