/*
 * Pointer clicks and clicks from code share one gate, so onClick fires only while the button is
 * active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/data/Schema.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Describe(Schema<Button>& s) {
    s.Base<Selectable>();
    s.Field("onClick", &Button::onClick);
    s.Method("Press", &Button::Press);
}

}  // namespace engine
