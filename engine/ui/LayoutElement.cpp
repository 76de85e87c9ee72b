/*
 * Lets a UI element opt out of its parent's layout.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"

namespace engine {

bool LayoutElement::Ignores(const GameObject* go) {
    // All LayoutElements on the object are checked, and one enabled opt-out is enough. `go` must
    // not be null.
    for (const LayoutElement* e : go->GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

void LayoutElement::Describe(Schema<LayoutElement>& s) {
    s.Base<Behaviour>();
    s.Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

}  // namespace engine
