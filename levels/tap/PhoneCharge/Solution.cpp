// Drags the plug along the desk to the phone's port; the snap takes 0.25 s and the completion
// comes 1 s after it.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/interaction/DraggableObject.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PhoneCharge(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* plug = h.ObjectOf("Plug");
    auto* draggable = plug ? plug->GetComponent<DraggableObject>() : nullptr;
    if (!draggable || !draggable->dropTarget) {
        engine::LogError("charging solution: the level has no plug with a drop target");
        return false;
    }
    harness::CompletionWatch watch(h);
    if (!h.drag(plug, draggable->dropTarget->gameObject(), 0.8f)) return false;
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
