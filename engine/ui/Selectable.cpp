/*
 * Pointer events and the enable state feed two flags, and UpdateTint turns these, together with
 * IsInteractable, into one colour for the target graphic. Handlers refresh the tint at once, while
 * the per-frame LateUpdate call picks up changes to the public fields, which have no setters to
 * react in.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // Resets to white, so a colour from an earlier state does not linger after the transition is
    // switched off.
    if (transition != Transition::ColorTint || !isActiveAndEnabled()) {
        g->SetTint(Color::white());
        return;
    }
    Color c = colors.normalColor;
    // Order sets priority: a pressed widget usually has the pointer inside too, so pressed must be
    // tested before highlighted.
    if (!IsInteractable()) c = colors.disabledColor;
    else if (pointerDown_) c = colors.pressedColor;
    else if (pointerInside_) c = colors.highlightedColor;
    const float k = colors.colorMultiplier;
    // Alpha is scaled as well: an alpha of 0.5 with a multiplier of 2 gives 1.
    g->SetTint({c.r * k, c.g * k, c.b * k, c.a * k});
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pointerDown_ = true;
    UpdateTint();
}

// Clears the press without asking IsInteractable, so a widget switched off mid-press does not stay
// pressed.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Tracked even while not interactable, so the highlight is right as soon as the widget is
    // switched on.
    pointerInside_ = true;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    // Asks the groups directly, so the flag is right before a layout pass first sets it.
    groupsAllow_ = CanvasGroup::InteractableOf(gameObject());
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    if (Graphic* g = targetGraphic.get()) g->SetTint(Color::white());
}

void ColorBlock::Describe(Schema<ColorBlock>& s) {
    s.Field("normalColor", &ColorBlock::normalColor);
    s.Field("highlightedColor", &ColorBlock::highlightedColor);
    s.Field("pressedColor", &ColorBlock::pressedColor);
    s.Field("disabledColor", &ColorBlock::disabledColor);
    s.Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::Describe(Schema<Selectable>& s) {
    RegisterEnum<Transition>({{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
    s.Base<Behaviour>();
    s.Field("interactable", &Selectable::interactable);
    s.Field("transition", &Selectable::transition);
    s.Field("colors", &Selectable::colors);
    s.Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine
