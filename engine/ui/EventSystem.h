#pragma once
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

template <typename T> class Schema;

/// Turns the input layer's pointers into UI events. Once per frame (right after input is read)
/// the current event system ray casts every touch (or, without touches, the mouse) through the
/// canvases' graphic raycasters and sends pointer enter / exit / down / up / click and
/// initialise-potential-drag / begin-drag / drag / end-drag / drop to the handler interfaces of
/// the element hit or its parents (EventInterfaces.h). A drag that begins on a different element
/// than the press cancels the press: the pressed element gets its pointer-up and no click.
class EventSystem : public Behaviour {
public:
    /// The first enabled event system, or null.
    static EventSystem* current();

    /// Screen pixels the pointer must move while held before a drag begins.
    int pixelDragThreshold = 10;

    /// True when the pointer is over a UI element: the touch with that finger id, or the mouse
    /// for -1. A touch is forgotten in the frame it ends.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// Every UI element under a screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    /// The state of a pointer this frame, or null when it is not tracked.
    const PointerEventData* GetPointerData(int pointerId) const;

    /// One frame of pointer processing (the UI layer calls it for the current event system).
    void Process();

    /// Data fields: pixelDragThreshold.
    static void Describe(Schema<EventSystem>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointers();
    PointerEventData& Data(int id, Vector2 position, bool pressed);
    void ProcessPress(PointerEventData& d, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& d);
    void ProcessDrag(PointerEventData& d);
    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);
    void Raycast(PointerEventData& d) const;

    std::map<int, PointerEventData> pointers_;
    bool processing_ = false;
    bool clearRequested_ = false;
};

}  // namespace engine
