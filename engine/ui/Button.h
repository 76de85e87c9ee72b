#pragma once
#include "engine/data/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Raises onClick when pressed and released on it while interactable (a drag that takes over
/// the press cancels the click). Listeners come from scene data or code.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised on each click; listeners from scene data or AddListener.
    SceneEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    /// Clicks from code: raises onClick when active and interactable.
    void Press();

    /// Data fields: the Selectable ones and onClick; scene-callable Press.
    static void Describe(Schema<Button>& s);
};

}  // namespace engine
