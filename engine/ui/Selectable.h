#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;
template <typename T> class Schema;

/// Tints of a selectable's target graphic in each state (multiplied by colorMultiplier).
struct ColorBlock {
    /// Idle, pointer over it, pressed, not interactable.
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Scales every tint.
    float colorMultiplier = 1.0f;

    /// Data fields: every field above.
    static void Describe(Schema<ColorBlock>& s);
};

/// Base of the interactive widgets: the interactable switch (combined with the canvas groups
/// above) and the colour tint of `targetGraphic` (normal, highlighted under the pointer, pressed,
/// disabled), applied at once.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    /// Off: the widget ignores the pointer and shows the disabled tint.
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The graphic tinted; the graphic on the same object when left unset.
    Ref<Graphic> targetGraphic;

    /// `interactable`, and every enabled canvas group above allows interaction (the groups as the
    /// last layout pass found them: at the start of each frame and before drawing).
    bool IsInteractable() const { return interactable && groupsAllow_; }
    /// Set by the layout pass: the canvas groups above allow interaction.
    void SetGroupsAllowInteraction(bool allow) { groupsAllow_ = allow; }
    /// Pressed by a pointer now.
    bool isPointerDown() const { return pointerDown_; }
    /// A pointer is over it now.
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    /// Data fields: interactable, transition, colors, targetGraphic.
    static void Describe(Schema<Selectable>& s);

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the tint right when `interactable` or a group changes.
    void LateUpdate() override { UpdateTint(); }
    void UpdateTint();

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool groupsAllow_ = true;
};

}  // namespace engine
