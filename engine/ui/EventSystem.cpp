/*
 * Turns touches, or the mouse when there are none, into enter, exit, press, click and drag calls
 * on UI objects. Each pointer keeps its state in pointers_, keyed by finger id, with -1 for the
 * mouse, so a press can be matched with later moves and the release. Each frame a pointer's
 * position is updated, then ray cast, and the hit drives press handling first, then hover, then
 * drag. Handlers run in the middle of this, so state changes are ordered around the calls, and a
 * disable during processing delays clearing the map.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Presses on the same element within this many unscaled seconds count as one multi-click.
constexpr float kMultiClickSeconds = 0.3f;

// Finds the nearest object that is a or b itself or a parent of both. Null when either is null or
// they share no parent.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = a->transform(); x; x = x->parent())
        for (Transform* y = b->transform(); y; y = y->parent())
            if (x == y) return x->gameObject();
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::find();
    return ui ? ui->eventSystem() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter.get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    UiSystem* ui = UiSystem::find();
    if (!ui) return;
    // Hits from all raycasters are gathered in one list before sorting, so the order holds across
    // canvases.
    for (GraphicRaycaster* r : ui->raycasters()) r->Raycast(data.position, results);
    GraphicRaycaster::Sort(results);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    PointerEventData d;
    d.position = screenPosition;
    std::vector<RaycastResult> out;
    RaycastAll(d, out);
    return out;
}

void EventSystem::Raycast(PointerEventData& d) const {
    std::vector<RaycastResult> hits;
    RaycastAll(d, hits);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

PointerEventData& EventSystem::Data(int id, Vector2 position, bool pressed) {
    auto [it, created] = pointers_.try_emplace(id);
    PointerEventData& d = it->second;
    d.pointerId = id;
    // A new or newly pressed pointer has no movement; otherwise the jump from its last known
    // position would count as a drag.
    d.delta = created || pressed ? Vector2(0.0f) : position - d.position;
    d.position = position;
    return d;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    processing_ = true;
    ProcessPointers();
    processing_ = false;
    // Cleared only after the walk, because ProcessPointers and the handlers it calls hold
    // references into the map.
    if (clearRequested_) pointers_.clear();
    clearRequested_ = false;
}

void EventSystem::ProcessPointers() {
    const int touches = Input::touchCount();
    std::vector<int> seen;
    for (int i = 0; i < touches; ++i) {
        const Touch t = Input::GetTouch(i);
        // Negative ids are left out so that a touch cannot share the mouse's entry at -1.
        if (t.fingerId < 0) continue;
        seen.push_back(t.fingerId);
        const bool pressed = t.phase == TouchPhase::Began;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        PointerEventData& d = Data(t.fingerId, t.position, pressed);
        Raycast(d);
        ProcessPress(d, pressed, released, true);
        if (released) {
            // Must follow ProcessPress, which still uses the entry through d. A touch that begins
            // and ends in one frame gets both its press and its release in that single call.
            pointers_.erase(t.fingerId);
        } else {
            ProcessMove(d);
            ProcessDrag(d);
        }
    }
    // Fingers that vanished without an end phase (the event system was off meanwhile).
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // The mouse entry has a negative key and is kept here, so its last press and click count
        // survive frames with touches.
        if (it->first >= 0 && std::find(seen.begin(), seen.end(), it->first) == seen.end()) it = pointers_.erase(it);
        else ++it;
    }
    if (touches > 0 || !Input::mousePresent()) return;
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    PointerEventData& d = Data(-1, Vector2(Input::mousePosition()), pressed);
    Raycast(d);
    ProcessPress(d, pressed, released, false);
    ProcessMove(d);
    ProcessDrag(d);
}

void EventSystem::ProcessPress(PointerEventData& d, bool pressed, bool released, bool isTouch) {
    using namespace ExecuteEvents;
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        d.eligibleForClick = true;
        d.delta = Vector2(0.0f);
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = d.position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;
        // Hover is brought up to date before the press, so an element gets its enter before its
        // down.
        if (d.pointerEnter.get() != over) HandleEnterExit(d, over);
        GameObject* pressedGo = ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
        GameObject* clickGo = GetEventHandler<IPointerClickHandler>(over);
        // Without a pointer-down handler the click handler's object stands in as the pressed one,
        // so multi-clicks can still be counted on it.
        if (!pressedGo) pressedGo = clickGo;
        const float now = Time::unscaledTime();
        // The gap is measured from the previous press, not the first: presses at 1.0, 1.2 and 1.6
        // seconds on one object give counts 1, 2 and 1.
        if (pressedGo && pressedGo == d.lastPress.get() && now - d.clickTime < kMultiClickSeconds) ++d.clickCount;
        else d.clickCount = 1;
        d.clickTime = now;
        d.pointerPress = pressedGo;
        d.rawPointerPress = over;
        d.pointerClick = clickGo;
        d.pointerDrag = GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = d.pointerDrag.get())
            Execute<IInitializePotentialDragHandler>(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
        GameObject* clickGo = GetEventHandler<IPointerClickHandler>(over);
        // The click handler is looked up again under the release point and must be the object
        // found at the press. Different children of one button therefore still make a click, while
        // sliding off it does not.
        if (d.pointerClick.get() && d.pointerClick.get() == clickGo && d.eligibleForClick)
            Execute<IPointerClickHandler>(clickGo, d, &IPointerClickHandler::OnPointerClick);
        const bool wasDragging = d.dragging && d.pointerDrag.get();
        // Drop goes out before end-drag, and pointerDrag and dragging are reset only after both,
        // so those handlers can still read which object was dragged.
        if (wasDragging) ExecuteHierarchy<IDropHandler>(over, d, &IDropHandler::OnDrop);
        d.eligibleForClick = false;
        d.lastPress = d.pointerPress;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
        d.pointerClick = nullptr;
        if (wasDragging) Execute<IEndDragHandler>(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
        d.dragging = false;
        d.pointerDrag = nullptr;
        if (isTouch) {
            // A lifted finger is over nothing.
            HandleEnterExit(d, nullptr);
        } else if (over != d.pointerEnter.get()) {
            // Leaving through null first sends an exit to all hovered objects, shared parents
            // included, and then enters the new target's chain afresh.
            HandleEnterExit(d, nullptr);
            HandleEnterExit(d, over);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& d) { HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.get()); }

void EventSystem::ProcessDrag(PointerEventData& d) {
    using namespace ExecuteEvents;
    // A still pointer sends no drag events, even in the middle of a drag.
    if (!d.IsPointerMoving() || !d.pointerDrag) return;
    if (!d.dragging) {
        const Vector2 moved = d.position - d.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root: at threshold 10 a move of (6, 8) gives 100 >= 100 and
        // starts the drag. The distance is taken from the press position, so slow movement adds up
        // over frames.
        if (!d.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
            Execute<IBeginDragHandler>(d.pointerDrag.get(), d, &IBeginDragHandler::OnBeginDrag);
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // Once pointerPress is cleared this test stays true on later frames, but Execute does nothing
    // for a null object, so pointer-up is sent once. If press and drag share an object, the press
    // stays eligible for a click.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        // The drag takes over from the press: the pressed element is released, with no click.
        Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* target) {
    using namespace ExecuteEvents;
    if (!target || !d.pointerEnter) {
        // Walks a copy, since handlers receive d and could change its hovered list during the
        // loop.
        const auto hovered = d.hovered;
        for (const auto& h : hovered) Execute<IPointerExitHandler>(h.get(), d, &IPointerExitHandler::OnPointerExit);
        d.hovered.clear();
        if (!target) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.get() == target) return;
    // Parents shared by the old and new element get neither exit nor enter: moving between two
    // buttons of one panel notifies the buttons but not the panel.
    GameObject* common = CommonRoot(d.pointerEnter.get(), target);
    if (GameObject* old = d.pointerEnter.get()) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (common && common->transform() == t) break;
            GameObject* go = t->gameObject();
            Execute<IPointerExitHandler>(go, d, &IPointerExitHandler::OnPointerExit);
            // References whose object is gone are dropped in the same pass.
            std::erase_if(d.hovered, [go](const Ref<GameObject>& h) { return h.get() == go || !h; });
        }
    }
    // Set before the enter calls, so handlers already see the new target. With no common parent
    // the loop below runs up to the root.
    d.pointerEnter = target;
    for (Transform* t = target->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (go == common) break;
        Execute<IPointerEnterHandler>(go, d, &IPointerEnterHandler::OnPointerEnter);
        d.hovered.emplace_back(go);
    }
}

void EventSystem::OnEnable() {
    if (UiSystem* ui = UiSystem::current()) ui->AddEventSystem(this);
}

void EventSystem::OnDisable() {
    if (UiSystem* ui = UiSystem::find()) ui->RemoveEventSystem(this);
    // A handler may switch the event system off while it walks its pointers.
    if (processing_) clearRequested_ = true;
    else pointers_.clear();
}

void EventSystem::Describe(Schema<EventSystem>& s) {
    s.Base<Behaviour>();
    s.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace engine
